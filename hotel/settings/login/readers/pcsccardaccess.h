#pragma once
// TPcscCardAccess: a chip-card reader through pcsc-lite (the pcscd service). The reader is
// the named one, or the first the service lists. The UID is read with the PC/SC GET DATA
// command (FF CA 00 00 00) and memory with READ BINARY of storage cards (FF B0), which the
// PC/SC readers' drivers map onto the memory cards the installation writes.
#include "hotel/settings/login/readers/chipcardaccess.h"
#include <QString>
#include <cstdint>

namespace variz {

class TPcscCardAccess : public IChipCardAccess
{
public:
    explicit TPcscCardAccess(QString readerName = {});
    ~TPcscCardAccess() override;

    void Apri() override;
    void Chiudi() override;
    bool CartaPresente() override;
    bool ConnettiCarta() override;
    QByteArray LeggiUid() override;
    QByteArray LeggiMemoria(int start, int length) override;
    void DisconnettiCarta() override;

private:
    QString lettore();
    QByteArray trasmetti(const QByteArray& apdu);

    QString m_readerName;
    intptr_t m_context = 0;   // SCARDCONTEXT
    intptr_t m_card = 0;      // SCARDHANDLE
    unsigned long m_protocol = 0;
    bool m_hasContext = false;
    bool m_hasCard = false;
};

} // namespace variz
