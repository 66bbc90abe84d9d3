#include "hotel/settings/params/parametri.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/db/dbhelpers.h"
#include "common/db/transaction.h"
#include "common/text/textsplit.h"
#include "hotel/settings/params/elencostampanti.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/parametriloader.h"
#include "hotel/settings/params/printersystem.h"
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <mutex>

namespace variz {

namespace {

std::mutex& hooksMutex()
{
    static std::mutex m;
    return m;
}

TParametriHooks& hooksSlot()
{
    static TParametriHooks hooks;
    return hooks;
}

TParametri* g_parametri = nullptr;

std::shared_ptr<TBuildingAutomationManager>& buildingAutomationSlot()
{
    static std::shared_ptr<TBuildingAutomationManager> manager;
    return manager;
}

int localIdPostaz()
{
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback())
            continue;
        if (const auto id = IdPostazFromAddress(a.toString()))
            return *id;
    }
    return int(QRandomGenerator::global()->bounded(2147483647u));
}

// A value as an integer; 0 for no row, null or a value that is not one.
int intOrZero(const Variant& v)
{
    if (v.isNullOrUnassigned())
        return 0;
    try {
        return v.toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

const TParametriHooks& ParametriHooks()
{
    std::lock_guard lock(hooksMutex());
    return hooksSlot();
}

void SetParametriHooks(TParametriHooks hooks)
{
    std::lock_guard lock(hooksMutex());
    hooksSlot() = std::move(hooks);
}

std::shared_ptr<TBuildingAutomationManager> BuildingAutomation()
{
    std::lock_guard lock(hooksMutex());
    return buildingAutomationSlot();
}

void SetBuildingAutomation(std::shared_ptr<TBuildingAutomationManager> manager)
{
    std::lock_guard lock(hooksMutex());
    buildingAutomationSlot() = std::move(manager);
}

TParametri* Parametri()
{
    return g_parametri;
}

void SetParametri(TParametri* parametri)
{
    g_parametri = parametri;
}

std::optional<int> IdPostazFromAddress(const QString& address)
{
    const QStringList parts = address.split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    uint32_t value = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const uint n = part.toUInt(&ok);
        if (!ok || n > 255)
            return std::nullopt;
        value = (value << 8) | n;
    }
    return int(value);
}

TParametri::TParametri(TParametriContext context) : m_ctx(std::move(context))
{
    if (!m_ctx.azienda)
        throw Exception(QStringLiteral("Impostazioni dell'azienda non disponibili."));
    id_postaz = m_ctx.hasIdPostaz ? m_ctx.idPostaz : localIdPostaz();
    if (const auto& create = ParametriHooks().createTassaSoggiorno)
        TassaSoggiorno = create(*m_ctx.azienda);
    Refresh();
    Getmargini_stamp(stampanti[sVari]);
}

TParametri::~TParametri()
{
    if (g_parametri == this)
        g_parametri = nullptr;
}

void TParametri::Refresh()
{
    TParametriLoader(*this).Run();
}

int TParametri::GetFasciaNumeroFromTime(TDateTime orario) const
{
    try {
        const TFormatSettings& fs = TFormatSettings::Italian();
        const QString bands[3][2] = {{h_centroricavo1_orainizio, h_centroricavo1_orafine},
                                     {h_centroricavo2_orainizio, h_centroricavo2_orafine},
                                     {h_centroricavo3_orainizio, h_centroricavo3_orafine}};
        const TDateTime t = TimeOf(orario);
        int result = -1;
        for (int i = 0; i < 3; ++i) {
            TDateTime from = 0, to = 0;
            if (!TryStrToTime(bands[i][0], from, fs) || !TryStrToTime(bands[i][1], to, fs))
                continue;
            if (from <= t && t <= to)
                result = i + 1;
        }
        return result;
    } catch (...) {
        return 0;
    }
}

void TParametri::ReadECRLineValues(int& nMaxChr, int& nMaxDesc) const
{
    if (!collegamenti[8].attivo) {
        nMaxChr = 40;
        nMaxDesc = 27;
        return;
    }
    const TPostazione& ws = m_ctx.azienda->Postazione();
    auto charDescr = [&](int def) { return ws.GetIntParam(QStringLiteral("7Ext_Rc_CharDescr"), def); };
    auto charLinea = [&](int def) { return ws.GetIntParam(QStringLiteral("7Ext_Rc_CharLinea"), def); };
    switch (regcassa_tipo) {
    case 0: case 11: case 20:
        nMaxChr = 32; nMaxDesc = 22; return;
    case 1:
        nMaxChr = charLinea(30); nMaxDesc = charDescr(20); return;
    case 3: case 5: case 7: case 14: case 17: case 21:
        nMaxDesc = charDescr(20); nMaxChr = nMaxDesc + 12; return;
    case 4: case 12: case 13: case 19:
        nMaxChr = 32; nMaxDesc = 20; return;
    case 8:
        nMaxDesc = charDescr(30); nMaxChr = nMaxDesc + 12; return;
    case 9:
        nMaxChr = ws.GetIntParam(QStringLiteral("7Ext_Rc_EpsonFPMaxChr"), 40); nMaxDesc = charDescr(20); return;
    case 10:
        nMaxChr = 24; nMaxDesc = 14; return;
    case 16:
        nMaxChr = charLinea(27); nMaxDesc = nMaxChr - 12; return;
    case 18:
        nMaxDesc = charDescr(15); nMaxChr = nMaxDesc + 12; return;
    default:
        throw Exception(QStringLiteral("Il registratore di cassa specificato non supporta la stampa richiesta."));
    }
}

QString TParametri::GetFormatoDocumenti(bool isRistorante, bool isProforma, bool isFatturaAgenzia,
                                        bool isModGrafPerGiorno) const
{
    return formato_documenti[8 * isRistorante + 4 * isProforma + 2 * isFatturaAgenzia + isModGrafPerGiorno];
}

QString TParametri::GetReportDocumenti(bool isRistorante, bool isProforma, bool isFatturaAgenzia,
                                       bool isModGrafPerGiorno) const
{
    return report_documenti[8 * isRistorante + 4 * isProforma + 2 * isFatturaAgenzia + isModGrafPerGiorno];
}

QString TParametri::ElaboraParamExport(const QString& key, TTipoExport tipoExport) const
{
    try {
        const TParametriAzienda& az = *m_ctx.azienda;
        QString text = az.GetStringParam(QStringLiteral("H_ExportMultiTraf2000"), QString());
        switch (tipoExport) {
        case TTipoExport::teLemco: text += az.GetStringParam(QStringLiteral("H_ExportMultiTraf2000LEMCO"), QString()); break;
        case TTipoExport::teSeac: text += az.GetStringParam(QStringLiteral("H_ExportMultiTraf2000SEAC"), QString()); break;
        case TTipoExport::teExpCont20: text += az.GetStringParam(QStringLiteral("H_ExportMultiTraf2000EXPCONT20"), QString()); break;
        case TTipoExport::teNessuno: break;
        }
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
            const QStringList parts = SplitQuotedString(line, u'=');
            // A line without "=" has no value: it never matches.
            if (parts.size() >= 2 && parts[0] == key)
                return parts[1];
        }
    } catch (...) {
    }
    return {};
}

void TParametri::LoadListiniATempoTavoli(const QString& content)
{
    listiniATempo_Tavoli.clear();
    for (const QString& line : content.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (line.trimmed().isEmpty())
            continue;
        const QStringList parts = SplitQuotedString(line, u',');
        if (parts.size() < 2)
            continue;
        const int listino = StrToInt(parts[0].trimmed());
        QStringList& tables = listiniATempo_Tavoli[listino];
        const QString table = parts[1].trimmed();
        bool present = false;
        for (const QString& t : tables)
            present = present || t.compare(table, Qt::CaseInsensitive) == 0;
        if (!present) {
            tables.append(table);
            std::sort(tables.begin(), tables.end(), [](const QString& a, const QString& b) {
                return a.compare(b, Qt::CaseInsensitive) < 0;
            });
        }
    }
}

int TParametri::GetIdCentroRicavo(int piatto, int listino) const
{
    if (!m_ctx.companyConn)
        return 0;
    Connection& conn = *m_ctx.companyConn;
    auto lookup = [&](const QString& column) {
        try {
            // The column is one of three fixed names; the codes are bound.
            const Variant v = SQLValueConn(conn,
                QStringLiteral("SELECT ") + column +
                    QStringLiteral(" FROM LISTINIPIATTI WHERE CODICEPIATTO = :PIATTO AND CODICELISTINO = :LISTINO"),
                SqlParamMap{{QStringLiteral("PIATTO"), Variant(piatto)}, {QStringLiteral("LISTINO"), Variant(listino)}});
            int result = intOrZero(v);
            if (result == 0) {
                const Variant d = SQLValueConn(conn,
                    QStringLiteral("SELECT IDCENTRORICAVO FROM DESCLISTPIATTI WHERE CODICE = :LISTINO"),
                    SqlParamMap{{QStringLiteral("LISTINO"), Variant(listino)}});
                result = intOrZero(d);
            }
            return result;
        } catch (const std::exception&) {
            return 0;
        }
    };
    const QString general = QStringLiteral("IDCENTRORICAVO");
    QString column = general;
    switch (GetFasciaNumeroFromTime(Time())) {
    case 2: column = QStringLiteral("IDCENTRORICAVO2"); break;
    case 3: column = QStringLiteral("IDCENTRORICAVO3"); break;
    default: break;
    }
    int result = lookup(column);
    if (result < 1 && column != general)
        result = lookup(general);
    return result;
}

bool TParametri::GetCustomerPrivacy(ProgressReporter* progress)
{
    const auto& fetch = ParametriHooks().fetchCustomerPrivacy;
    if (!fetch || !m_ctx.companyConn)
        return false;
    const QString caption = QStringLiteral("Aggiornamento clienti");
    struct Finish
    {
        ProgressReporter* p;
        ~Finish() { if (p) p->finish(); }
    } finish{progress};
    try {
        if (progress) {
            progress->start(caption, 0);
            progress->step(0, QStringLiteral("Download aggiornamento clienti in corso..."));
        }
        const std::optional<std::vector<TCustomerPrivacy>> customers = fetch(*this);
        if (!customers)
            return false;
        const int total = int(customers->size());
        if (progress)
            progress->start(caption, total);
        // All consents or none: a download that fails half-way leaves CLIENTI as it was and
        // is simply asked again.
        Connection& conn = *m_ctx.companyConn;
        Transaction tr(conn);
        tr.start();
        try {
            int done = 0;
            for (const TCustomerPrivacy& c : *customers) {
                if (c.customerType == 1) {
                    ExecSQLTrans(conn,
                        QStringLiteral("UPDATE CLIENTI SET FLGPRIVACY = :PRIVACY, MARKETING = :MARKETING, "
                                       "TERZEPARTI = :TERZEPARTI WHERE ID_NBR = :ID"),
                        SqlParamMap{{QStringLiteral("PRIVACY"), Variant(c.privacyAccepted ? 1 : 0)},
                                    {QStringLiteral("MARKETING"), Variant(QString(c.marketingAccepted ? u'S' : u' '))},
                                    {QStringLiteral("TERZEPARTI"), Variant(QString(c.thirdPartiesAccepted ? u'S' : u' '))},
                                    {QStringLiteral("ID"), Variant(c.synchId)}},
                        &tr, m_ctx.azienda->TentativiSQL());
                }
                ++done;
                if (progress)
                    progress->step(done, QStringLiteral("Aggiornamento clienti in corso... (%1/%2)").arg(done).arg(total));
            }
            tr.commit();
        } catch (...) {
            tr.rollback();
            throw;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TParametri::scegli_stampante(const QRect& controlOnScreen, TStampante s, bool forzaPredefinita,
                                  IPrinterSystem& printers, IPrinterChooser& chooser)
{
    const QStringList installed = ElencoStampanti();
    TPrinterChoiceState state{installed, stampanti, richiedi_stampanti, Fm};
    return ScegliStampante(state, controlOnScreen, int(s), forzaPredefinita, printers, chooser,
                           m_ctx.azienda->p_ConfStampanti.get());
}

void TParametri::Getmargini_stamp(const QString& s)
{
    variz::Getmargini_stamp(m_ctx.azienda->p_ConfStampanti.get(), s, Fm);
}

void TParametri::Setmargini_stamp(const QString& s)
{
    if (s.isEmpty())
        return;
    TConfStampante* found = nullptr;
    if (TConfStampanti* conf = m_ctx.azienda->p_ConfStampanti.get()) {
        for (const auto& candidate : conf->p_PrintList)
            if (!found && candidate->p_Nome.compare(s, Qt::CaseInsensitive) == 0)
                found = candidate.get();
    }
    if (!found)
        throw Exception(QStringLiteral("La stampante %1 non è stata trovata fra quelle disponibili per questa postazione")
                            .arg(s));
    TConfStampante& printer = *found;
    const std::pair<const char16_t*, float> margins[] = {
        {u"MARGINE_SINISTRO", Fm.sinistro}, {u"MARGINE_DESTRO", Fm.destro},
        {u"MARGINE_SUPERIORE", Fm.superiore}, {u"MARGINE_INFERIORE", Fm.inferiore},
        {u"MARGINE_INTEST", Fm.supfatt}};
    // The table keeps whole numbers: the database is written first, memory follows it.
    if (m_ctx.configConn) {
        SqlParamMap params{{QStringLiteral("POSTAZIONE"), Variant(m_ctx.azienda->Postazione().p_Host)},
                           {QStringLiteral("NOME"), Variant(printer.p_Nome)}};
        QString sql = QStringLiteral("UPDATE STAMPANTI SET ");
        for (int i = 0; i < 5; ++i) {
            const QString column = QString::fromUtf16(margins[i].first);
            sql += (i ? QStringLiteral(", ") : QString()) + column + QStringLiteral(" = :") + column;
            params.insert(column, Variant(int(std::lround(margins[i].second))));
        }
        sql += QStringLiteral(" WHERE POSTAZIONE = :POSTAZIONE AND NOME = :NOME");
        ExecSQLConn(*m_ctx.configConn, sql, params, m_ctx.azienda->TentativiSQL());
    }
    for (const auto& [column, value] : margins)
        printer.SetValues(QString::fromUtf16(column), QString::number(std::lround(value)));
}

QString TParametri::Getcod_stamp(const QString& s, TCodiceStampante c) const
{
    return TPrinterControlCodes::Get(s, c);
}

void TParametri::Setcod_stamp(const QString& s, TCodiceStampante c, const QString& value)
{
    TPrinterControlCodes::Set(s, c, value);
}

} // namespace variz
