#pragma once
// Helpers of the settings-object tests: a company store built in memory from two lists of
// settings, with a destination "Cucina" (5) and bindings for the destinations "DEST" and
// "si", and a settings object loaded from it for an edition.
#include "hotel/settings/params/catalogue.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include <QTemporaryDir>
#include <memory>

namespace variz::test {

inline int PrgVersionOf(const QString& edition)
{
    if (edition == u"Variz") return 1;
    if (edition == u"Orlevo") return 2;
    if (edition == u"Rezu") return 3;
    if (edition == u"Dirodo") return 4;
    return 5;
}

inline TAbbinamento Binding(const QString& dest)
{
    TAbbinamento b;
    b.p_Destinazione = dest;
    b.p_Stampante = QStringLiteral("PRN-") + dest;
    b.p_FormatoCartaReport = QStringLiteral("PAPER-") + dest;
    b.p_ReportRF = QStringLiteral("RF-") + dest;
    b.p_ReportProforme = QStringLiteral("PRO-") + dest;
    b.p_ReportFattureAgenzie = QStringLiteral("AG-") + dest;
    b.p_ReportAsporto = QStringLiteral("ASP-") + dest;
    b.p_ReportSchedine = QStringLiteral("SCH-") + dest;
    return b;
}

class InMemorySettings
{
public:
    InMemorySettings(const TParamList& company, const TParamList& workstation)
        : azienda(std::make_unique<TParametriAzienda>(QStringLiteral("AZIENDA"), company, workstation,
                                                      QStringLiteral("POSTAZIONE1")))
    {
        azienda->p_Destinazioni = std::make_unique<TDestinazione>(QStringList{QStringLiteral("5=Cucina")});
        azienda->p_Abbinamenti = std::make_unique<TConfigAbbinamenti>(
            QStringLiteral("POSTAZIONE1"), std::vector<TAbbinamento>{Binding(QStringLiteral("DEST")),
                                                                     Binding(QStringLiteral("si"))});
    }

    std::unique_ptr<TParametri> load(const QString& edition) const
    {
        TParametriContext c;
        c.applicationName = edition;
        c.prgVersion = PrgVersionOf(edition);
        c.utente = QStringLiteral("ADMIN");
        c.azienda = azienda.get();
        c.programFolder = folder.path();
        c.hasIdPostaz = true;
        c.idPostaz = 7;
        return std::make_unique<TParametri>(std::move(c));
    }

    QTemporaryDir folder;
    std::unique_ptr<TParametriAzienda> azienda;
};

} // namespace variz::test
