#pragma once
// IStampaDocumento: what printing a document means for this program - the dispatch to the
// register protocols and the report layouts. The program registers its implementation at
// start-up (tests register their own); TFattura::Print goes through it.
//
// Stampa raises on a failed print. For a receipt it fills the register's numbers
// (fiscalReceiptNumber, ZReportNumber, fiscalReceiptDate) when the register gives them.
#include "common/core/errors.h"

namespace variz {

class TFattura;

// The print certainly did not happen (the register refused the document). Any other
// failure of a register print leaves its outcome unknown.
class EStampaNonEseguita : public Exception
{
public:
    using Exception::Exception;
};

class IStampaDocumento
{
public:
    virtual ~IStampaDocumento() = default;
    virtual void Stampa(TFattura& documento) = 0;
    // Whether the document is printed on a fiscal register (its rows carry the register's
    // numbers, so it goes through the print journal).
    virtual bool SuRegistratore(const TFattura& documento) const = 0;
};

// The registered implementation; raises when there is none.
IStampaDocumento& StampaDocumento();
void SetStampaDocumento(IStampaDocumento* stampa);

} // namespace variz
