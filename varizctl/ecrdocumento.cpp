#include "varizctl/ecrdocumento.h"
#include "common/core/errors.h"
#include "hotel/fiscal/documents/documentojson.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/scritturadocumento.h"
#include <QFile>

namespace varizctl {

std::optional<variz::TECRDocumento> EcrKind(const QString& name)
{
    if (name == u"receipt")
        return variz::TECRDocumento::Scontrino;
    if (name == u"prebill")
        return variz::TECRDocumento::Proforma;
    if (name == u"invoice")
        return variz::TECRDocumento::Fattura;
    if (name == u"fiscal-invoice")
        return variz::TECRDocumento::FatturaFiscale;
    return std::nullopt;
}

void ReadEcrDocument(const QString& path, variz::TFattura1& documento)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw variz::Exception(QStringLiteral("Impossibile leggere il file %1: %2").arg(path, f.errorString()));
    variz::TScritturaDocumento scrittura;
    try {
        variz::DocumentoFromJson(QString::fromUtf8(f.readAll()), documento, scrittura);
    } catch (const variz::Exception& e) {
        throw variz::Exception(QStringLiteral("%1: %2").arg(path, e.message()));
    }
}

QStringList DispatchEcr(variz::TECRDocumento kind, variz::TFattura1& documento, const variz::TImpostazioniECR& imp,
                        bool soloComandi, variz::Connection* azienda)
{
    const variz::TTabellaStampaECR& tabella = variz::TabellaStampaECR();
    switch (kind) {
    case variz::TECRDocumento::Scontrino:
        return variz::StampaScontrinoECR(tabella, azienda, documento, imp, soloComandi);
    case variz::TECRDocumento::Proforma:
        return variz::StampaProformaECR(tabella, documento, imp, soloComandi);
    case variz::TECRDocumento::Fattura:
        return variz::StampaFatturaECR(tabella, azienda, documento, 1, imp, soloComandi);
    case variz::TECRDocumento::FatturaFiscale:
        return variz::StampaFatturaFiscaleECR(tabella, azienda, documento, 1, imp, soloComandi);
    }
    return {};
}

} // namespace varizctl
