#pragma once
// ICarichiProduzione: the notification hub's workload operation for take-away and delivery
// orders (production and delivery workloads of a period). The hub's client comes with the
// table-bookings feature, which registers its factory at start-up; tests register fakes.
#include "common/core/datetime.h"
#include <QString>
#include <functional>
#include <memory>

namespace variz {

class ICarichiProduzione
{
public:
    virtual ~ICarichiProduzione() = default;
    // Workload types: 1 production, 2 delivery. True when the hub accepted it; on a refusal
    // Response() holds the hub's answer (empty when none came).
    virtual bool AddWorkLoad(int quantita, TDateTime dal, TDateTime al, int tipo, bool overflow) = 0;
    virtual QString Response() const = 0;
};

// Makes the client of the production service (produzione true) or of the test service, with
// the hub's access key.
using CarichiProduzioneFactory = std::function<std::unique_ptr<ICarichiProduzione>(bool produzione, const QString& accessKey)>;
void SetCarichiProduzioneFactory(CarichiProduzioneFactory factory);
const CarichiProduzioneFactory& GetCarichiProduzioneFactory();

} // namespace variz
