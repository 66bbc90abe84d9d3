#include "hotel/settings/params/configabbinamenti.h"
#include "common/db/cursor.h"

namespace variz {

namespace {

QString text(Cursor& c, const char* name)
{
    return c.field(QString::fromLatin1(name)).toString();
}

// The flag columns are small integers; a text "S"/"si" or a boolean column reads the same.
bool flag(Cursor& c, const char* name)
{
    const Variant v = c.field(QString::fromLatin1(name));
    switch (v.type()) {
    case Variant::Type::Bool:
        return v.toBool();
    case Variant::Type::Int:
        return v.toInt64() != 0;
    case Variant::Type::Text: {
        const QString t = v.toString().trimmed();
        return t.compare(QLatin1String("S"), Qt::CaseInsensitive) == 0
               || t.compare(QLatin1String("si"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1");
    }
    default:
        return false;
    }
}

} // namespace

TConfigAbbinamenti::TConfigAbbinamenti(const QString& postazione, Connection& ibConn, Transaction* transaction)
    : p_Postazione(postazione)
{
    Cursor c(ibConn, QStringLiteral("SELECT * FROM ABBINAMENTI WHERE POSTAZIONE = :POSTAZIONE"), transaction);
    c.setParam(QStringLiteral("POSTAZIONE"), postazione);
    c.open();
    for (; !c.eof(); c.next()) {
        TAbbinamento a;
        a.p_Destinazione = text(c, "DESTINAZIONE");
        a.p_Stampante = text(c, "STAMPANTE");
        a.p_FormatoCartaReport = text(c, "FORMATO_CARTA_REPORT");
        a.p_ReportRF = text(c, "REPORT_RF");
        a.p_ReportProforme = text(c, "REPORT_PROFORME");
        a.p_ReportFattureAgenzie = text(c, "REPORT_FATTURE_AGENZIE");
        a.p_ReportComande = text(c, "REPORT_COMANDE");
        a.p_ReportMessaggi = text(c, "REPORT_MESSAGGI");
        a.p_ReportScontrini = text(c, "REPORT_SCONTRINI");
        a.p_ReportAsporto = text(c, "REPORT_ASPORTO");
        a.p_ReportSchedine = text(c, "REPORT_SCHEDINE");
        a.p_ComandaGlobale = flag(c, "COMANDA_GLOBALE");
        a.p_EscludiDaComGlob = flag(c, "ESCLUDI_DA_COMGLOB");
        a.p_TipoDispositivo = text(c, "TIPO_DISPOSITIVO");
        a.p_KitchenMonitor = text(c, "KITCHEN_MONITOR");
        a.p_ESCPOSPrinter = text(c, "ESCPOS_PRINTER");
        p_ListaAbbinamenti.push_back(std::move(a));
    }
}

const TAbbinamento* TConfigAbbinamenti::find(const QString& dest) const
{
    for (auto it = p_ListaAbbinamenti.rbegin(); it != p_ListaAbbinamenti.rend(); ++it)
        if (it->p_Destinazione == dest)
            return &*it;
    return nullptr;
}

QString TConfigAbbinamenti::GetPrintFromDest(const QString& dest) const
{
    const TAbbinamento* a = find(dest);
    return a ? a->p_Stampante : QString();
}

QString TConfigAbbinamenti::GetTipoDispFromDest(const QString& dest) const
{
    const TAbbinamento* a = find(dest);
    return a ? a->p_TipoDispositivo : QString();
}

QString TConfigAbbinamenti::GetKitchenMonitorFromDest(const QString& dest) const
{
    const TAbbinamento* a = find(dest);
    return a ? a->p_KitchenMonitor : QString();
}

QString TConfigAbbinamenti::GetESCPOSPrinterFromDest(const QString& dest) const
{
    const TAbbinamento* a = find(dest);
    return a ? a->p_ESCPOSPrinter : QString();
}

bool TConfigAbbinamenti::GetComandaGlobale(const QString& dest) const
{
    const TAbbinamento* a = find(dest);
    return a && a->p_ComandaGlobale;
}

bool TConfigAbbinamenti::GetEscludiDaComGlob(const QString& dest) const
{
    const TAbbinamento* a = find(dest);
    return a && a->p_EscludiDaComGlob;
}

QString TConfigAbbinamenti::GetPaperParam(const QString& dest, const QString& paperDef) const
{
    const TAbbinamento* a = find(dest);
    return a ? a->p_FormatoCartaReport : paperDef;
}

QString TConfigAbbinamenti::GetReportParam(const QString& dest, int reportType, const QString& reportDef) const
{
    const TAbbinamento* a = find(dest);
    if (!a)
        return reportDef;
    QString layout;
    switch (reportType) {
    case rRF: layout = a->p_ReportRF; break;
    case rProforme: layout = a->p_ReportProforme; break;
    case rFattAgenzie: layout = a->p_ReportFattureAgenzie; break;
    case rComande: layout = a->p_ReportComande; break;
    case rMessaggi: layout = a->p_ReportMessaggi; break;
    case rScontrini: layout = a->p_ReportScontrini; break;
    case rAsporto: layout = a->p_ReportAsporto; break;
    case rSchedine: layout = a->p_ReportSchedine; break;
    default: break;
    }
    return layout.isEmpty() ? reportDef : layout;
}

QString TConfigAbbinamenti::GetDestFromPrinter(const QString& nomeStampante) const
{
    QString result;
    for (const TAbbinamento& a : p_ListaAbbinamenti) {
        if (a.p_Stampante == nomeStampante || a.p_KitchenMonitor == nomeStampante
            || a.p_ESCPOSPrinter == nomeStampante) {
            if (!result.isEmpty())
                result += QLatin1String(", ");
            result += u' ' + a.p_Destinazione;
        }
    }
    return result;
}

QString TConfigAbbinamenti::GetDestParamName(int index, bool richiedere)
{
    struct Keys
    {
        const char* dest;
        const char* ask;
    };
    static const Keys keys[StampanteCount] = {
        {"H_Stampe_FattureRicevute", "H_Stampe_RichiedereFattureRicevute"},
        {"H_Stampe_Schedine", "H_Stampe_RichiedereSchedine"},
        {"H_Stampe_Proforme", "H_Stampe_RichiedereProforme"},
        {"H_Stampe_Menu", "H_Stampe_RichiedereMenu"},
        {"H_Stampe_FattureAgenzie", "H_Stampe_RichiedereFattureAgenzie"},
        {"H_Stampe_Scontrini", "H_Stampe_RichiedereScontrini"},
        {"R_Stampe_FattureRicevute", "R_Stampe_RichiedereFatture"},
        {"R_Stampe_Proforme", "R_Stampe_RichiedereProforme"},
        {"R_Stampe_Tabulati", "R_Stampe_RichiedereTabulati"},
        {"R_Stampe_ListaPiatti", "R_Stampe_ListaPiatti"},
        {"R_Stampe_ConsegneAsporto", "R_Stampe_ConsegneAsporto"},
        {"B_Stampe_FattureRicevute", "B_Stampe_RichiedereFatture"},
        {"B_Stampe_Proforme", "B_Stampe_RichiedereProforme"},
        {"B_Stampe_Tabulati", "B_Stampe_RichiedereTabulati"},
        {"S_Stampe_FattureRicevute", "S_Stampe_FattureRicevute"},
    };
    if (index < 0 || index >= StampanteCount)
        return {};
    return QString::fromLatin1(richiedere ? keys[index].ask : keys[index].dest);
}

QString TConfigAbbinamenti::GetCheckDestParamName(int index)
{
    static const char* const keys[] = {
        "H_Stampe_RichiedereFatture", "H_Stampe_RichiedereSchedine", "H_Stampe_RichiedereProforme",
        "H_Stampe_RichiedereMenu", "H_Stampe_RichiedereFattureAgenzie", "H_Stampe_RichiedereScontrini",
        "", "R_Stampe_RichiedereFatture", "R_Stampe_RichiedereProforme", "R_Stampe_RichiedereTabulati",
        "R_Stampe_Allineamento",
    };
    if (index < 0 || index >= int(std::size(keys)))
        return {};
    return QString::fromLatin1(keys[index]);
}

} // namespace variz
