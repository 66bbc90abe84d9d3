#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/appsmenustyle.h"
#include "common/core/codepage.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/settings/params/nomepostazione.h"
#include <QHostAddress>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QStringDecoder>

namespace variz {

namespace {

TParametriAzienda* g_store = nullptr;

const QString kAzienda = QStringLiteral("AZIENDA");
const QString kPostazione = QStringLiteral("POSTAZIONE");
const QString kChiave = QStringLiteral("CHIAVE");
const QString kChiaveU = QStringLiteral("CHIAVEU");
const QString kValore = QStringLiteral("VALORE");

// The condition of a generic row access on one column: null, or equal to the text.
QString columnCondition(const QString& column, const Variant& value, const QString& param)
{
    if (value.isNullOrUnassigned())
        return column + QStringLiteral(" IS NULL");
    return column + QStringLiteral(" = :") + param;
}

void bindColumn(Statement& st, const Variant& value, const QString& param)
{
    if (!value.isNullOrUnassigned())
        st.setParam(param, value.toString());
}

// The condition and parameters of a generic row access: the key without regard to case,
// the company and the workstation each null or equal.
QString genericRowCondition(const Variant& azienda, const Variant& postazione)
{
    return QStringLiteral("UPPER(ID_PARAMETRO) = :CHIAVEU AND ")
           + columnCondition(QStringLiteral("ID_AZIENDA"), azienda, kAzienda) + QStringLiteral(" AND ")
           + columnCondition(QStringLiteral("ID_POSTAZIONE"), postazione, kPostazione);
}

void bindGenericRow(Statement& st, const QString& param, const Variant& azienda, const Variant& postazione)
{
    st.setParam(kChiaveU, param.toUpper());
    bindColumn(st, azienda, kAzienda);
    bindColumn(st, postazione, kPostazione);
}

QString decodeText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return DecodeCodePage(bytes, CodePage::Windows1252);
}

// The company-level rows and the workstation's rows (of the company, then those for every
// company) with one statement. A key stored both for the company and for every company on
// the workstation: the company's row comes first, so it wins. Each condition names both
// columns, so that each is one lookup in the index of company and workstation.
void readSettingsRows(Connection& conn, Transaction& tr, const QString& azienda, const QString& host,
                      TParamList& company, TParamList& workstation)
{
    Cursor c(conn, QStringLiteral(
        "SELECT ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO FROM PARAMETRI\n"
        "WHERE (ID_AZIENDA = :AZIENDA AND ID_POSTAZIONE IS NULL)\n"
        "   OR (ID_AZIENDA = :AZIENDA AND ID_POSTAZIONE = :POSTAZIONE)\n"
        "   OR (ID_AZIENDA IS NULL AND ID_POSTAZIONE = :POSTAZIONE)"), &tr);
    c.setParam(kAzienda, azienda);
    c.setParam(kPostazione, host);
    std::vector<std::pair<QString, QString>> everyCompany;
    for (c.open(); !c.eof(); c.next()) {
        QString key = c.field(2).toString();
        QString value = c.field(3).toString();
        if (c.isNull(1))
            company.Append(key, value);
        else if (!c.isNull(0))
            workstation.Append(key, value);
        else
            everyCompany.emplace_back(std::move(key), std::move(value));
    }
    for (const auto& [key, value] : everyCompany)
        workstation.Append(key, value);
}

QStringList splitLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
}

} // namespace

TParametriAzienda* ParametriAzienda()
{
    return g_store;
}

void SetParametriAzienda(TParametriAzienda* store)
{
    g_store = store;
}

TParametriAzienda::TParametriAzienda(const QString& nomeAzienda, Connection& ibConn, const Options& options)
    : p_Azienda(nomeAzienda), p_ibConn(&ibConn)
{
    const QString host = options.postazione.isEmpty() ? NomePostazione() : options.postazione;
    p_ConfigAzienda = std::make_unique<TConfigAzienda>(&ibConn, nomeAzienda);
    // Everything is read in one read-only transaction: one view of the settings, and no
    // commit after each statement.
    Transaction tr(ibConn);
    tr.setReadOnly(true);
    tr.start();
    p_ConfStampanti = std::make_unique<TConfStampanti>(ibConn, host, &tr);

    {
        Cursor c(ibConn, QStringLiteral("SELECT * FROM AZIENDE WHERE NOME = :AZIENDA"), &tr);
        c.setParam(kAzienda, nomeAzienda);
        c.open();
        // Without its company the store has no workstation part, which nearly every caller
        // needs: creation fails rather than hand out a store that breaks later.
        if (c.eof())
            throw Exception(QStringLiteral("L'Azienda specificata è inesistente"));
        p_ConfigAzienda->LoadFromRow(c);
    }
    TParamList workstation;
    readSettingsRows(ibConn, tr, nomeAzienda, host, p_ListaParametri, workstation);
    if (p_ListaParametri.IsEmpty() && !options.allowEmpty)
        throw Exception(QStringLiteral("L'Azienda specificata non possiede parametri validi."));
    p_Destinazioni = std::make_unique<TDestinazione>(ibConn, &tr);
    p_Abbinamenti = std::make_unique<TConfigAbbinamenti>(host, ibConn, &tr);
    if (workstation.IsEmpty() && !options.allowEmpty)
        throw Exception(QStringLiteral("La postazione corrente non possiede parametri validi"));
    p_Postazione = std::make_unique<TPostazione>(host, nomeAzienda, &ibConn, workstation);
    m_locks = std::make_unique<TNamedLocks>(ibConn, nomeAzienda, host, [this] { return TentativiSQL(); });
    if (options.releaseLocks)
        m_locks->ReleaseDeadSessionLocks(&tr);
    tr.commit();
}

TParametriAzienda::TParametriAzienda(const QString& nomeAzienda, const TParamList& company,
                                     const TParamList& workstation, const QString& postazione)
    : p_ConfStampanti(std::make_unique<TConfStampanti>()),
      p_Azienda(nomeAzienda),
      p_Destinazioni(std::make_unique<TDestinazione>(QStringList())),
      p_ConfigAzienda(std::make_unique<TConfigAzienda>(nullptr, nomeAzienda)),
      p_ListaParametri(company),
      p_Abbinamenti(std::make_unique<TConfigAbbinamenti>(
          postazione.isEmpty() ? NomePostazione() : postazione, std::vector<TAbbinamento>())),
      p_Postazione(std::make_unique<TPostazione>(postazione.isEmpty() ? NomePostazione() : postazione,
                                                 nomeAzienda, nullptr, workstation))
{
}

TParametriAzienda::~TParametriAzienda()
{
    if (g_store == this)
        g_store = nullptr;
}

Connection& TParametriAzienda::conn() const
{
    if (!p_ibConn)
        throw Exception(QStringLiteral("Connessione al database di configurazione non disponibile"));
    return *p_ibConn;
}

TNamedLocks& TParametriAzienda::NamedLocks() const
{
    if (!m_locks)
        throw Exception(QStringLiteral("Connessione al database di configurazione non disponibile"));
    return *m_locks;
}

void TParametriAzienda::WriteParameter(const QString& param, const QString& value)
{
    if (param.isEmpty())
        return;
    Statement st(conn(), QStringLiteral(
        "UPDATE PARAMETRI SET VAL_PARAMETRO = :VALORE\n"
        "WHERE UPPER(ID_PARAMETRO) = :CHIAVEU AND ID_AZIENDA = :AZIENDA AND ID_POSTAZIONE = :POSTAZIONE"));
    st.setParam(kValore, value.isEmpty() ? Variant::null() : Variant(value));
    st.setParam(kChiaveU, param.toUpper());
    st.setParam(kAzienda, p_Azienda);
    st.setParam(kPostazione, p_Postazione->p_Host);
    st.execute();
}

namespace {

// Updates the row of the key (found without regard to case, as the unique index and the
// getters see keys) or inserts it. A row inserted meanwhile by someone else is updated.
void writeRow(Connection& conn, const QString& azienda, const Variant& postazione,
              const QString& param, const QString& value, Transaction* tr = nullptr)
{
    const bool noWs = postazione.isNullOrUnassigned();
    Statement update(conn, QStringLiteral(
        "UPDATE PARAMETRI SET VAL_PARAMETRO = :VALORE\n"
        "WHERE UPPER(ID_PARAMETRO) = :CHIAVEU AND ID_AZIENDA = :AZIENDA AND ")
        + columnCondition(QStringLiteral("ID_POSTAZIONE"), postazione, kPostazione), tr);
    update.setParam(kValore, value);
    update.setParam(kChiaveU, param.toUpper());
    update.setParam(kAzienda, azienda);
    bindColumn(update, postazione, kPostazione);

    Statement insert(conn, QStringLiteral(
        "INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO)\n"
        "VALUES (:AZIENDA, :POSTAZIONE, :CHIAVE, :VALORE)"), tr);
    insert.setParam(kAzienda, azienda);
    insert.setParam(kPostazione, noWs ? Variant::null() : Variant(postazione.toString()));
    insert.setParam(kChiave, param);
    insert.setParam(kValore, value);

    update.execute();
    if (update.rowsAffected() > 0)
        return;
    try {
        insert.execute();
    } catch (const EDatabaseError& e) {
        if (!e.isUniqueViolation())
            throw;
        update.execute();
    }
}

} // namespace

void TParametriAzienda::WriteParamPostazione(const QString& param, const QString& value)
{
    if (param.isEmpty())
        return;
    writeRow(conn(), p_Azienda, p_Postazione->p_Host, param, value);
}

void TParametriAzienda::WriteParamPostazione(const QString& postazione, const QString& param, const QString& value,
                                             Transaction& tr)
{
    if (!param.isEmpty())
        writeRow(conn(), p_Azienda, postazione, param, value, &tr);
}

void TParametriAzienda::WriteParamAzienda(const QString& param, const QString& value)
{
    if (param.isEmpty())
        return;
    writeRow(conn(), p_Azienda, Variant::null(), param, value);
}

void TParametriAzienda::WriteParamsAzienda(const std::vector<std::pair<QString, QString>>& values)
{
    Transaction tr(conn());
    tr.start();
    try {
        WriteParamsAzienda(values, tr);
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
}

void TParametriAzienda::WriteParamsAzienda(const std::vector<std::pair<QString, QString>>& values, Transaction& tr)
{
    for (const auto& [param, value] : values)
        if (!param.isEmpty())
            writeRow(conn(), p_Azienda, Variant::null(), param, value, &tr);
}

QString TParametriAzienda::GetGenericParam(const QString& param, const Variant& azienda,
                                           const Variant& postazione) const
{
    Cursor c(conn(), QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ")
                         + genericRowCondition(azienda, postazione));
    bindGenericRow(c, param, azienda, postazione);
    c.open();
    if (c.eof())
        throw Exception(QStringLiteral("Non esiste alcun valore per il parametro specificato.[%1]").arg(param));
    return c.field(0).toString();
}

bool TParametriAzienda::ParamExists(const QString& param, const Variant& azienda, const Variant& postazione) const
{
    Cursor c(conn(), QStringLiteral("SELECT FIRST 1 1 FROM PARAMETRI WHERE ")
                         + genericRowCondition(azienda, postazione));
    bindGenericRow(c, param, azienda, postazione);
    c.open();
    return !c.eof();
}

bool TParametriAzienda::WriteGenericParam(const QString& paramId, const QString& paramVal,
                                          const Variant& azienda, const Variant& postazione)
{
    try {
        Statement st(conn(), QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = :VALORE WHERE ")
                                 + genericRowCondition(azienda, postazione));
        st.setParam(kValore, paramVal);
        bindGenericRow(st, paramId, azienda, postazione);
        st.execute();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QString TParametriAzienda::GetPrefix(int index)
{
    static const char* const prefixes[] = {
        "0Ext_Cen", "1Ext_Pen", "9Ext_BuildAut", "2Ext_Palm", "3Ext_Ba", "4Ext_Pos", "5Ext_Kube",
        "6Ext_Ip", "7Ext_Rc", "8Ext_Card", "10Ext_CAcc", "12Ext_Get", "13Ext_Tot",
    };
    if (index < 0 || index >= int(std::size(prefixes)))
        return {};
    return QString::fromLatin1(prefixes[index]);
}

QString TParametriAzienda::GetPrefixTrattamenti(int index)
{
    static const char* const codes[] = {"PC", "MP", "BB", "PN", "AP"};
    if (index < 1 || index > 5)
        return {};
    return QString::fromLatin1(codes[index - 1]);
}

ArrayOfString TParametriAzienda::TranslateStringaColonna() const
{
    return TranslateStringaColonna(p_ListaParametri.Value(QStringLiteral("Stampe_Fattura2_Colonna")));
}

ArrayOfString TParametriAzienda::TranslateStringaColonna(const QString& value)
{
    // Entries past the fifteenth have no column to describe and are ignored.
    ArrayOfString result(15);
    qsizetype pos = 0;
    for (int entry = 0; entry < 15 && pos < value.size(); ++entry) {
        const char16_t code = value.at(pos).unicode();
        if (code == 255) {
            pos += 1;
        } else {
            result[entry] = QString::number(code);
            pos += 2;
        }
    }
    return result;
}

std::optional<QString> TParametriAzienda::LookSettingDefault(const QString& key)
{
    static const struct
    {
        const char* key;
        const char* value;
    } defaults[] = {
        {"P_AppStyle", "Windows"},
        {"P_StartScreen", "0"},
        {"P_Lingua", "1"},
        {"H_ToolbarStyle", "6"},
        {"H_ToolbarStyleBorderColor", "-16777205"},
        {"H_ToolbarStyleRolloverColor", "16249843"},
        {"H_MenuStyle", "6"},
        {"H_MenuStyleFromColor", "536870911"},
        {"H_MenuStyleToColor", "536870911"},
        {"H_BackgroundImage", ""},
    };
    for (const auto& d : defaults)
        if (key.compare(QLatin1String(d.key), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(d.value);
    return std::nullopt;
}

void TParametriAzienda::InizializzaMenuStyle()
{
    p_appsmenustyle = std::make_unique<TAppsMenuStyle>(*this);
    p_appsmenustyle->LoadParametri();
}

void TParametriAzienda::LoadAppStyleParametri()
{
    const QString style = QStringLiteral("P_AppStyle"), start = QStringLiteral("P_StartScreen");
    p_AppStyle = Postazione().GetStringParam(style, LookSettingDefault(style).value_or(QString()));
    p_StartScreen = Postazione().GetIntParam(start, LookSettingDefault(start).value_or(QString()).toInt());
}

void TParametriAzienda::SaveAppStyleParametri()
{
    WriteParamPostazione(QStringLiteral("P_AppStyle"), p_AppStyle);
    WriteParamPostazione(QStringLiteral("P_StartScreen"), QString::number(p_StartScreen));
}

void TParametriAzienda::LoadLinguaParametri()
{
    const QString key = QStringLiteral("P_Lingua");
    p_Lingua = Postazione().GetIntParam(key, LookSettingDefault(key).value_or(QString()).toInt());
}

void TParametriAzienda::SaveLinguaParametri()
{
    WriteParamPostazione(QStringLiteral("P_Lingua"), QString::number(p_Lingua));
}

int TParametriAzienda::TranslateTriStateVar(const QString& value, int def)
{
    if (value == QLatin1String("si"))
        return 1;
    if (value == QLatin1String("no"))
        return 0;
    if (value == QLatin1String("grayed"))
        return 2;
    return def;
}

int TParametriAzienda::getNumeroPostazioni(Transaction* transaction) const
{
    return conn().selectValue(QStringLiteral("SELECT COUNT(HOST) FROM POSTAZIONI"), {}, transaction).toInt();
}

int TParametriAzienda::GetIdRete()
{
    try {
        for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
            if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback())
                continue;
            const QStringList parts = a.toString().split(u'.');
            if (parts.size() != 4)
                return 0;
            bool ok = false;
            const int last = parts[3].toInt(&ok);
            return ok ? last : 0;
        }
    } catch (const std::exception&) {
    }
    return 0;
}

int TParametriAzienda::GeneraIdTavolo()
{
    return -int(QRandomGenerator::global()->bounded(1, 32768));
}

bool TParametriAzienda::isAnUsedMag(int codMag) const
{
    const Variant found = SQLValueConn(conn(), QStringLiteral(
        "SELECT FIRST 1 1 FROM PARAMETRI WHERE UPPER(ID_PARAMETRO) = 'HR_MAGSCARICO' AND VAL_PARAMETRO = :VALORE"),
        SqlParamMap{{kValore, QString::number(codMag)}});
    return !found.isNullOrUnassigned();
}

ArrayOfString TParametriAzienda::readHiddenList(const QString& fileName) const
{
    try {
        const Variant content = SQLValueConn(conn(), QStringLiteral(
            "SELECT CONTENUTO FROM DBFILESYSTEM\n"
            "WHERE ID_AZIENDA = :AZIENDA AND ID_POSTAZIONE = :POSTAZIONE AND NOME = :NOME AND LINGUA = 1"),
            SqlParamMap{{kAzienda, p_Azienda}, {kPostazione, p_Postazione->p_Host}, {QStringLiteral("NOME"), fileName}});
        if (content.isUnassigned())
            return ArrayOfString{QString()};
        const QStringList lines = splitLines(decodeText(content.toBytes()));
        return lines.isEmpty() ? ArrayOfString{QString()} : lines;
    } catch (const Exception& e) {
        throw Exception(QStringLiteral("Errore durante il recupero del file %1 :\r\n%2").arg(fileName, e.message()));
    }
}

ArrayOfString TParametriAzienda::GetNascondiCat() const
{
    return readHiddenList(QStringLiteral("NascondiCat.txt"));
}

ArrayOfString TParametriAzienda::GetNascondiTav() const
{
    return readHiddenList(QStringLiteral("NascondiTav.txt"));
}

bool TParametriAzienda::IsDestKitchenMonitor(int nDest) const
{
    const QString dest = p_Destinazioni->GetDescFromId(nDest);
    if (dest.isEmpty())
        return false;
    return !p_Abbinamenti->GetKitchenMonitorFromDest(dest).trimmed().isEmpty();
}

bool TParametriAzienda::LockParameter(TProgrParams param)
{
    return NamedLocks().LockParameter(param);
}

bool TParametriAzienda::TryLockParameter(TProgrParams param, int timeOutMs)
{
    return NamedLocks().TryLockParameter(param, timeOutMs);
}

void TParametriAzienda::UnLockParameter(TProgrParams param)
{
    NamedLocks().UnLockParameter(param);
}

} // namespace variz
