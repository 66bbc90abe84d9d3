#include "hotel/settings/params/parametriloader.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbfilesystem.h"
#include "common/db/dbhelpers.h"
#include "common/db/transaction.h"
#include "common/log/filelogger.h"
#include "common/text/codificatesto.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/settings/params/secretcodec.h"
#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

namespace variz {

namespace {

const QString kSyncAttivo = QStringLiteral("HR_NimbaraSyncArchivi_Attivo");
const QString kSi = QStringLiteral("si");

// The company's keys that the load looks up on every workstation (the cloud-hub accounts a
// workstation may share with the one that holds them, the archive synchronisation and its
// server's settings, the immediate-bill tables, the hotel-link address), by their prefixes.
const char16_t* const kCompanyWidePrefixes[] = {u"HR_Nimbara", u"R_TavContoImmed", u"HR_ZNH_WSDLURL"};

// The files kept in the database that the load reads: the company's, and the workstation's
// own (or the shared copy).
const QString kDynavoFile = QStringLiteral("DynavoImpExpConnectionString.cfg");
const QString kTimedPriceListsFile = QStringLiteral("ListinoATempoTavoli.txt");
const QString kNotificationHubFile = QStringLiteral("NotificationHubToken.cfg");
const QString kKitchenMonitorsFile = QStringLiteral("KitchenMonitorList.cfg");

// The entries that each step reads by the catalogue, in catalogue order.
const QList<const TCatalogueEntry*>& stepEntries(const QString& step)
{
    static const QHash<QString, QList<const TCatalogueEntry*>> bySteps = [] {
        QHash<QString, QList<const TCatalogueEntry*>> h;
        for (const TCatalogueEntry& e : SettingsCatalogue())
            if (!e.custom && e.target && (e.level == TCatLevel::Company || e.level == TCatLevel::Workstation))
                h[e.Step()].append(&e);
        return h;
    }();
    static const QList<const TCatalogueEntry*> none;
    const auto it = bySteps.constFind(step);
    return it == bySteps.cend() ? none : *it;
}

int toInt(const QString& text, int def)
{
    bool ok = false;
    const int v = text.toInt(&ok, 0);
    return ok ? v : def;
}

// Defaults of the catalogue: numbers with a dot, dates as yyyy-mm-dd, times as days. (Read
// by hand: the date parser of Qt costs more than the rest of the load together.)
TDateTime dateDefault(const QString& text)
{
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        const QStringView t(text);
        bool okYear = false, okMonth = false, okDay = false;
        const int year = t.left(4).toInt(&okYear);
        const int month = t.mid(5, 2).toInt(&okMonth);
        const int day = t.mid(8, 2).toInt(&okDay);
        if (okYear && okMonth && okDay && QDate::isValid(year, month, day))
            return EncodeDate(year, month, day);
    }
    return text.toDouble();
}

template <typename T>
T& at(const TCatalogueEntry& e, TParametri& p)
{
    return *static_cast<T*>(e.target(p));
}

QString joinFolder(const QString& base, const QString& name)
{
    if (base.endsWith(u'/') || base.endsWith(u'\\'))
        return base + name;
    return base + u'/' + name;
}

} // namespace

TParametriLoader::TParametriLoader(TParametri& params)
    : p(params), ctx(params.m_ctx), az(*params.m_ctx.azienda), fs(TFormatSettings::Italian())
{
    azName = az.p_ConfigAzienda ? az.ConfigAzienda().p_Nome : az.p_Azienda;
    retries = az.GetIntParam(QStringLiteral("HR_TentativiSQL"), -1);
}

// A load that fails leaves its read transaction to be rolled back here.
TParametriLoader::~TParametriLoader() = default;

const TParamList& TParametriLoader::list(TCatLevel level) const
{
    return level == TCatLevel::Workstation ? az.Postazione().p_PostazioneParamList
                                           : az.p_ListaParametri;
}

const TCatalogueEntry& TParametriLoader::entry(const QString& key, TCatLevel level) const
{
    const TCatalogueEntry* e = FindCatalogueEntry(key, level);
    if (!e)
        throw Exception(QStringLiteral("Chiave %1 assente dal catalogo delle impostazioni.").arg(key));
    return *e;
}

QString TParametriLoader::companyText(const QString& key) const
{
    return StoredText(entry(key, TCatLevel::Company));
}

QString TParametriLoader::StoredText(const TCatalogueEntry& e) const
{
    const QString raw = list(e.level).GetStringParam(e.Key(), QString());
    if (e.secret && !SecretCodec::IsSealed(raw)) {
        // Read this once in its legacy form; the load stores it sealed at its end.
        if (const std::optional<QString> clear = OpenLegacySecret(e, raw)) {
            const bool seen = std::any_of(legacySecrets.begin(), legacySecrets.end(), [&](const TLegacySecretRow& r) {
                return r.key.compare(e.Key(), Qt::CaseInsensitive) == 0 && r.postazione.isNull() == (e.level != TCatLevel::Workstation);
            });
            if (!seen) {
                const bool ws = e.level == TCatLevel::Workstation;
                legacySecrets.push_back({Variant(azName), ws ? Variant(az.Postazione().p_Host) : Variant::null(),
                                         ws, e.Key(), raw, *clear});
            }
            return *clear;
        }
    }
    return ClearSettingValue(e, raw);
}

bool TParametriLoader::condition(const QString& when) const
{
    if (when.isEmpty()) return true;
    if (when == u"hotel") return p.hotel_enabled;
    if (when == u"ristbeautybeach") return p.rist_enabled || p.beauty_enabled || p.beach_enabled;
    if (when == u"prg3") return ctx.prgVersion == 3;
    if (when == u"beautyaccount") return ctx.prgVersion != 4 && p.beauty_enabled;
    if (when == u"beachaccount") return ctx.prgVersion != 5 && p.beach_enabled;
    if (when == u"beautynotrist") return p.beauty_enabled && !p.rist_enabled;
    if (when == u"beachnothotel") return p.beach_enabled && !p.hotel_enabled;
    if (when == u"sync") return p.nimbaraSyncArchivi_Attivo;
    if (when == u"secondario") return p.nimbaraSyncArchivi_Attivo && p.nimbaraSecondario_Attivo;
    if (when == u"viva") return p.posVivaWallet_Attivo;
    throw Exception(QStringLiteral("Condizione sconosciuta nel catalogo: %1").arg(when));
}

void TParametriLoader::apply(const TCatalogueEntry& e)
{
    const TParamList& l = list(e.level);
    const QString key = e.Key();
    const QString def = e.Default();
    switch (e.type) {
    case TCatType::Bool:
        at<bool>(e, p) = l.GetBoolParam(key, def == u"true");
        return;
    case TCatType::Int:
        at<int>(e, p) = l.GetIntParam(key, toInt(def, 0));
        return;
    case TCatType::Enum:
        at<TExportCitrine>(e, p) = TExportCitrine(l.GetIntParam(key, toInt(def, 0)));
        return;
    case TCatType::Byte:
        at<uint8_t>(e, p) = uint8_t(l.GetIntParam(key, toInt(def, 255)) & 0xFF);
        return;
    case TCatType::TriState:
        at<int>(e, p) = TParametriAzienda::TranslateTriStateVar(l.GetStringParam(key, QString()),
                                                                 toInt(def, 0));
        return;
    case TCatType::Text: {
        const QString text = StoredText(e);
        at<QString>(e, p) = text.isEmpty() ? def : text;
        return;
    }
    case TCatType::Single:
    case TCatType::Double: {
        const QString text = StoredText(e);
        double v = def.toDouble();
        if (!text.isEmpty() && !TryStrToFloat(text, v, fs))
            v = def.toDouble();
        if (e.type == TCatType::Single)
            at<float>(e, p) = float(v);
        else
            at<double>(e, p) = v;
        return;
    }
    case TCatType::Currency: {
        // Amounts are guarded: an empty text takes the default, one that does not convert 0.
        const QString text = StoredText(e);
        Currency v = Currency::parse(def).value_or(Currency());
        if (!text.isEmpty() && !TryStrToCurr(text, v, fs))
            v = Currency();
        at<Currency>(e, p) = v;
        return;
    }
    case TCatType::Time:
    case TCatType::Date:
    case TCatType::DateTime: {
        const QString text = StoredText(e);
        TDateTime v = dateDefault(def);
        bool ok = true;
        if (!text.isEmpty()) {
            ok = e.type == TCatType::Time ? TryStrToTime(text, v, fs)
               : e.type == TCatType::Date ? TryStrToDate(text, v, fs)
                                          : TryStrToDateTime(text, v, fs);
        }
        at<TDateTime>(e, p) = ok ? v : dateDefault(def);
        return;
    }
    case TCatType::Printer:
        at<QString>(e, p) = az.Abbinamenti().GetPrintFromDest(l.GetStringParam(key, QString()));
        return;
    case TCatType::Report:
        at<QString>(e, p) = az.Abbinamenti().GetReportParam(l.GetStringParam(key, QString()),
                                                            e.reportKind, def);
        return;
    case TCatType::Paper:
        at<QString>(e, p) = az.Abbinamenti().GetPaperParam(l.GetStringParam(key, QString()), def);
        return;
    case TCatType::DestId: {
        const QString name = l.GetStringParam(key, QString());
        at<int>(e, p) = name.isEmpty() ? 0 : az.Destinazioni().GetIdFromDesc(name);
        return;
    }
    case TCatType::Other:
        break;
    }
    throw Exception(QStringLiteral("Tipo non gestito per la chiave %1").arg(key));
}

void TParametriLoader::loadStep(const QString& step)
{
    for (const TCatalogueEntry* e : stepEntries(step))
        if (condition(e->When()))
            apply(*e);
}

void TParametriLoader::readRows()
{
    if (!ctx.configConn)
        return;
    readTr = std::make_unique<Transaction>(*ctx.configConn);
    readTr->setReadOnly(true);
    readTr->start();
    QStringList prefixes;
    for (const char16_t* prefix : kCompanyWidePrefixes)
        prefixes << QString::fromUtf16(prefix);
    rows.Read(*ctx.configConn, readTr.get(), azName, prefixes);
    TDBFileSystem files(*ctx.configConn, readTr.get());
    companyFiles = files.ReadDBFiles({kDynavoFile, kTimedPriceListsFile, kNotificationHubFile}, Variant(azName),
                                     Variant::null(), false);
    stationFiles = files.ReadDBFiles({kKitchenMonitorsFile}, Variant(azName), Variant(az.Postazione().p_Host), true);
}

std::optional<QString> TParametriLoader::installationValue(const QString& key) const
{
    return rows.InstallationValue(key);
}

void TParametriLoader::writeInstallationValue(const QString& key, const QString& value, bool insert) const
{
    if (!ctx.configConn)
        return;
    const QString sql = insert
        ? QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) "
                         "VALUES (NULL, NULL, :KEY, :VAL)")
        : QStringLiteral("UPDATE PARAMETRI SET VAL_PARAMETRO = :VAL WHERE ID_AZIENDA IS NULL AND "
                         "ID_POSTAZIONE IS NULL AND ID_PARAMETRO = :KEY");
    ExecSQLConn(*ctx.configConn, sql,
                SqlParamMap{{QStringLiteral("KEY"), Variant(key)}, {QStringLiteral("VAL"), Variant(value)}},
                retries);
}

bool TParametriLoader::companyRowExists(const QString& key, const QString& value) const
{
    return rows.CompanyRowExists(key, value);
}

std::optional<QString> TParametriLoader::readFile(const QString& name, bool perWorkstation) const
{
    const QMap<QString, QByteArray>& files = perWorkstation ? stationFiles : companyFiles;
    const auto it = files.constFind(name);
    if (it == files.cend())
        return std::nullopt;
    const QString text = QString::fromUtf8(*it);
    return text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))).join(QStringLiteral("\r\n"));
}

QString TParametriLoader::programFolder() const
{
    return ctx.programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : ctx.programFolder;
}

void TParametriLoader::prepareFolders(QString& folder, QString& sent, QString& refused,
                                      const QString& def) const
{
    if (folder.isEmpty())
        folder = joinFolder(programFolder(), def);
    // A folder that cannot be made is found out by the exchange code when it uses it.
    mkpath(folder);
    sent = joinFolder(folder, QStringLiteral("Inviati"));
    refused = joinFolder(folder, QStringLiteral("Rifiutati"));
    mkpath(sent);
    mkpath(refused);
}

std::shared_ptr<TTokenManager> TParametriLoader::tokenManager(TTokenManager::Kind kind, const QString& user,
                                                              const QString& password, bool test) const
{
    const auto& create = ParametriHooks().createTokenManager;
    return create ? create(kind, user, password, test) : nullptr;
}

bool TParametriLoader::sharedNimbaraTokenManager(const QString& prefix, std::shared_ptr<TTokenManager>& slot)
{
    if (!ctx.configConn)
        return false;
    auto value = [&](const QString& suffix) { return rows.CompanyValue(prefix + suffix); };
    const QString user = value(QStringLiteral("Username"));
    QString password = value(QStringLiteral("Password"));
    if (SecretCodec::IsSealed(password)) {
        const SecretCodec* codec = ProgramSecretCodec();
        password = codec ? codec->Open(password, prefix + QStringLiteral("Password")).value_or(QString()) : QString();
    }
    const bool test = toInt(value(QStringLiteral("URLServizio")), 0) == 0;
    slot = tokenManager(TTokenManager::Kind::Nimbara, user, password, test);
    return true;
}

void TParametriLoader::Run()
{
    editionFlags();
    readRows();
    supportContacts();
    installationId();
    p.utente = ctx.utente;
    loadStep(QStringLiteral("5"));
    loadStep(QStringLiteral("6"));
    invoiceColumns();

    for (auto& c : p.collegamenti)
        c.lingueAbilitate.clear();
    p.collegamenti[12].lingueAbilitate.resize(9);
    loadStep(QStringLiteral("7"));
    if (p.collegamenti[2].attivo && !BuildingAutomation() && ParametriHooks().createBuildingAutomation)
        SetBuildingAutomation(ParametriHooks().createBuildingAutomation());

    loadStep(QStringLiteral("9"));
    loadStep(QStringLiteral("10"));
    if (p.storicoaddebiti == 0)
        p.storicoaddebiti = 2;
    loadStep(QStringLiteral("11"));
    loadStep(QStringLiteral("12"));
    loadStep(QStringLiteral("13"));
    p.tipo_modello = 0;

    loadStep(QStringLiteral("14"));
    p.desc_nomeutente = QStringLiteral("Oper.");
    p.tipofatturebeach = 4;
    p.codArrotondamento = az.GetIntParam(QStringLiteral("R_CodArr"), p.codsconto);

    loadStep(QStringLiteral("15"));
    if (p.importArtPrestAltroGestAttivo) {
        if (p.importArtPrestAltroGestDir.isEmpty())
            p.importArtPrestAltroGestDir = joinFolder(programFolder(), QStringLiteral("ImportAltroGest"));
        mkpath(p.importArtPrestAltroGestDir);
        p.importArtPrestAltroGestDir_ImgArticoli = joinFolder(p.importArtPrestAltroGestDir, QStringLiteral("IMG_ARTICOLI"));
        p.importArtPrestAltroGestDir_ImgGrumerc = joinFolder(p.importArtPrestAltroGestDir, QStringLiteral("IMG_GRUMERC"));
        p.importArtPrestAltroGestDir_ImgSgrumerc = joinFolder(p.importArtPrestAltroGestDir, QStringLiteral("IMG_SGRUMERC"));
        mkpath(p.importArtPrestAltroGestDir_ImgArticoli);
        mkpath(p.importArtPrestAltroGestDir_ImgGrumerc);
        mkpath(p.importArtPrestAltroGestDir_ImgSgrumerc);
    }
    p.impExpDynavoConnString = readFile(kDynavoFile, false).value_or(QString());

    loadStep(QStringLiteral("16"));
    p.vo_NonStpCRiep_CSepAuto = az.GetBoolParam(QStringLiteral("R_NonStpCRiepCSeparato"), p.vo_TipoCRiep_CSepAuto > 0);
    p.vo_codtav_conto_immed = toInt(p.vo_tav_conto_immed, -1);
    p.vo_codtav_conto_immed2 = toInt(p.vo_tav_conto_immed2, -1);
    p.kitchenMonitorList = readFile(kKitchenMonitorsFile, true).value_or(QString())
                               .remove(QStringLiteral("\r\n"));
    if (const auto listini = readFile(kTimedPriceListsFile, false)) {
        p.LoadListiniATempoTavoli(*listini);
        p.listiniATempo_Tavoli_Check = true;
    } else {
        p.listiniATempo_Tavoli_Check = false;
    }

    loadStep(QStringLiteral("17"));
    loadStep(QStringLiteral("18"));
    loadStep(QStringLiteral("19"));
    p.is_olivetti_mode = az.GetIntParam(QStringLiteral("R_Filter"), 0) == 1;
    loadStep(QStringLiteral("20"));
    p.colore_eventi = 65535;
    loadStep(QStringLiteral("21"));
    loadStep(QStringLiteral("22"));
    loadStep(QStringLiteral("23"));
    loadStep(QStringLiteral("24"));
    loadStep(QStringLiteral("25"));
    if (!p.posVivaWallet_Attivo) {
        p.posVivaWallet_ISVClientId.clear();
        p.posVivaWallet_ISVClientSecret.clear();
        p.posVivaWallet_ISVPercent = 0;
    }
    loadStep(QStringLiteral("26"));
    if (p.glory_NessunTimeOut)
        p.glory_TimeOut = 0;
    if (p.gloryDashboard_Attivo)
        p.usa_trayicon = true;
    loadStep(QStringLiteral("27"));
    p.CodAttIVA = p.ElaboraParamExport(QStringLiteral("CAttIVA"), TTipoExport::teLemco);
    p.CentroCosto = p.ElaboraParamExport(QStringLiteral("CCos"), TTipoExport::teLemco);
    p.codUfficioSeac = p.ElaboraParamExport(QStringLiteral("SeacUfficio"), TTipoExport::teSeac);
    p.lineaSeac = p.ElaboraParamExport(QStringLiteral("SeacLinea"), TTipoExport::teSeac);
    p.codDittaSeac = p.ElaboraParamExport(QStringLiteral("CMulti"), TTipoExport::teNessuno);
    p.codAttivitaSeac = p.ElaboraParamExport(QStringLiteral("SeacAttivita"), TTipoExport::teSeac);
    p.codDittaExpCont20 = p.ElaboraParamExport(QStringLiteral("CExpCont20Ditta"), TTipoExport::teExpCont20);
    loadStep(QStringLiteral("28"));
    // The feature logs go under the workstation's log folder (empty: the user's state folder).
    TFileLogger::SetLogRoot(p.cartellaLog);
    cloudStep();
    if (readTr)
        readTr->commit();
    resealLegacySecrets();
}

bool TParametriLoader::mkpath(const QString& folder) const
{
    return ctx.readOnly || QDir().mkpath(folder);
}

void TParametriLoader::resealLegacySecrets()
{
    const SecretCodec* codec = ProgramSecretCodec();
    if (legacySecrets.empty() || ctx.readOnly || !codec || !ctx.configConn)
        return;
    try {
        SealLegacySecretRows(*ctx.configConn, *codec, legacySecrets, retries);
    } catch (const Exception&) {
        // The values read are right; the rows stay in their old form and the next load
        // tries again (a lock conflict with a workstation that writes them, say).
        legacySecrets.clear();
        return;
    }
    // The store's lists hold what the table holds now, so that a later load in this run
    // does not find them legacy again.
    for (const TLegacySecretRow& r : legacySecrets) {
        TParamList& l = r.orEveryCompany ? az.Postazione().p_PostazioneParamList : az.p_ListaParametri;
        if (l.Value(r.key) == r.stored)
            l.SetValue(r.key, codec->Seal(r.clear, r.key));
    }
    legacySecrets.clear();
}

void TParametriLoader::editionFlags()
{
    struct Edition { const char16_t* name; bool hotel, rist; };
    static const Edition editions[] = {{u"Rezu", true, true}, {u"Orlevo", false, true},
                                       {u"Variz", true, false}, {u"Dirodo", false, false},
                                       {u"Beach", false, false}};
    for (const Edition& e : editions) {
        if (ctx.applicationName == QStringView(e.name)) {
            p.hotel_enabled = e.hotel;
            p.rist_enabled = e.rist;
            p.beauty_enabled = true;
            p.beach_enabled = true;
            return;
        }
    }
    throw Exception(QStringLiteral("Application_Name sconosciuto!"));
}

void TParametriLoader::supportContacts()
{
    // Installations are not marked as supported directly by the maker here: the support
    // address is read, never filled in, and no contacts page is written.
    p.zentrivoAcademyTeleassistenza = installationValue(QStringLiteral("ZA_Teleassistenza")).value_or(QString());
    p.zentrivoAcademyMessaggio = installationValue(QStringLiteral("ZA_Messaggio")).value_or(QString());
    p.zentrivoAcademyRss_ORLEVO_Enabled = ctx.prgVersion == 2 || p.rist_enabled;
    p.zentrivoAcademyRss_LDG_Enabled = companyRowExists(QStringLiteral("HR_Nimbara_Attivo"), kSi);
    p.zentrivoAcademyRss_NBR_Enabled = companyRowExists(kSyncAttivo, kSi);
    p.zentrivoAcademyRss_KSQ_Enabled = companyRowExists(QStringLiteral("HR_ZNH_WSDLURL"), QString());
}

void TParametriLoader::installationId()
{
    const std::optional<QString> stored = installationValue(QStringLiteral("OrlevoInstallationId"));
    p.orlevoInstallationId = stored.value_or(QString());
    if (!p.orlevoInstallationId.isEmpty() || !ctx.configConn || ctx.readOnly)
        return;
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // A row that exists with an empty value is updated rather than inserted a second time.
    writeInstallationValue(QStringLiteral("OrlevoInstallationId"), id, !stored.has_value());
    p.orlevoInstallationId = id;
}

void TParametriLoader::invoiceColumns()
{
    const QStringList cols = az.TranslateStringaColonna();
    for (int i = 0; i < 15; ++i)
        p.fattura2_colonna[i] = toInt(i < cols.size() ? cols[i] : QString(), 8 * i + 1);
}

int TParametriLoader::companyPosition() const
{
    if (!ctx.configConn)
        return -1;
    try {
        Cursor c(*ctx.configConn, QStringLiteral("SELECT NOME FROM AZIENDE ORDER BY NOME"), readTr.get());
        c.open();
        for (int pos = 1; !c.eof(); ++pos, c.next())
            if (c.currentValue(0).toString() == azName)
                return pos;
    } catch (const Exception&) {
    }
    return -1;
}

void TParametriLoader::cloudStep()
{
    using Kind = TTokenManager::Kind;
    // 29.1 file cloud
    {
        Transaction* tr = az.p_ibConn == ctx.configConn ? readTr.get() : nullptr;
        const bool single = ctx.configConn && az.getNumeroPostazioni(tr) == 1;
        p.zentroCloud_IPAddress = az.GetStringParam(QStringLiteral("HR_ZentroCloud_IPAddress"),
                                                    single ? QStringLiteral("127.0.0.1") : QString());
        p.zentroCloud_NrAzienda = companyPosition();
    }
    // 29.2 cloud account
    loadStep(QStringLiteral("29.2"));
    if (p.cloud_Attivo)
        prepareFolders(p.cloud_CartellaFiles, p.cloud_CartellaFilesInviati, p.cloud_CartellaFilesRifiutati,
                       QStringLiteral("Cloud"));
    // 29.3 main cloud-hub account
    loadStep(QStringLiteral("29.3"));
    if (p.nimbara_Attivo) {
        prepareFolders(p.nimbara_CartellaFiles, p.nimbara_CartellaFilesInviati, p.nimbara_CartellaFilesRifiutati,
                       QStringLiteral("Cloud"));
        p.nimbara_TokenManager = tokenManager(Kind::Nimbara, p.nimbara_UserName, p.nimbara_Password,
                                              p.nimbara_URLServizioIndex == 0);
    }
    p.nimbara_DelProformeDate = 0;
    // 29.4 restaurant account
    if (condition(QStringLiteral("prg3"))) {
        loadStep(QStringLiteral("29.4"));
        if (p.nimbaraRist_Attivo) {
            prepareFolders(p.nimbaraRist_CartellaFiles, p.nimbaraRist_CartellaFilesInviati,
                           p.nimbaraRist_CartellaFilesRifiutati, QStringLiteral("CloudRist"));
            p.nimbaraRist_TokenManager = tokenManager(Kind::Nimbara, p.nimbaraRist_UserName,
                                                      p.nimbaraRist_Password, p.nimbaraRist_URLServizioIndex == 0);
        } else if (companyRowExists(QStringLiteral("HR_NimbaraRist_Attivo"), kSi)) {
            sharedNimbaraTokenManager(QStringLiteral("HR_NimbaraRist_"), p.nimbaraRist_TokenManager);
        }
    }
    // 29.5 beauty account
    if (condition(QStringLiteral("beautyaccount"))) {
        loadStep(QStringLiteral("29.5"));
        if (p.nimbaraBeauty_Attivo) {
            prepareFolders(p.nimbaraBeauty_CartellaFiles, p.nimbaraBeauty_CartellaFilesInviati,
                           p.nimbaraBeauty_CartellaFilesRifiutati, QStringLiteral("CloudBeauty"));
            p.nimbaraBeauty_TokenManager = tokenManager(Kind::Nimbara, p.nimbaraBeauty_UserName,
                                                        p.nimbaraBeauty_Password, p.nimbaraBeauty_URLServizioIndex == 0);
        } else if (companyRowExists(QStringLiteral("HR_NimbaraBeauty_Attivo"), kSi)) {
            sharedNimbaraTokenManager(QStringLiteral("HR_NimbaraBeauty_"), p.nimbaraBeauty_TokenManager);
        }
    }
    // 29.6 beach account: its own default folder, so that its files never mix with the
    // beauty account's.
    if (condition(QStringLiteral("beachaccount"))) {
        loadStep(QStringLiteral("29.6"));
        if (p.nimbaraBeach_Attivo) {
            prepareFolders(p.nimbaraBeach_CartellaFiles, p.nimbaraBeach_CartellaFilesInviati,
                           p.nimbaraBeach_CartellaFilesRifiutati, QStringLiteral("CloudBeach"));
            p.nimbaraBeach_TokenManager = tokenManager(Kind::Nimbara, p.nimbaraBeach_UserName,
                                                       p.nimbaraBeach_Password, p.nimbaraBeach_URLServizioIndex == 0);
        } else if (companyRowExists(QStringLiteral("HR_NimbaraBeach_Attivo"), kSi)) {
            sharedNimbaraTokenManager(QStringLiteral("HR_NimbaraBeach_"), p.nimbaraBeach_TokenManager);
        }
    }
    // 29.7 archive synchronisation
    p.nimbaraSyncArchivi_Dimensions1Id = 1;
    p.nimbaraSyncArchivi_Dimensions2Id = 1;
    loadStep(QStringLiteral("29.7"));
    if (p.nimbaraSyncArchivi_Attivo) {
        p.nimbaraSyncArchivi_PostazioneServer = serverStation();
        p.nimbaraSyncArchivi_NBRWebView = true;
        if (!ctx.readOnly)
            loadSequenceColours();
        if (p.nimbaraSecondario_Attivo) {
            prepareFolders(p.nimbaraSecondario_CartellaFiles, p.nimbaraSecondario_CartellaFilesInviati,
                           p.nimbaraSecondario_CartellaFilesRifiutati, QStringLiteral("CloudRist"));
            p.nimbaraSecondario_TokenManager = tokenManager(Kind::Nimbara, p.nimbaraSecondario_UserName,
                p.nimbaraSecondario_Password, p.nimbaraSecondario_URLServizioIndex == 0);
        }
    } else if (companyRowExists(kSyncAttivo, kSi)) {
        if (sharedNimbaraTokenManager(QStringLiteral("HR_Nimbara_"), p.nimbara_TokenManager)) {
            p.nimbaraSyncArchivi_NBRWebView = true;
            archiveServerSettings();
        }
    } else if (!p.nimbara_Attivo && companyRowExists(QStringLiteral("HR_Nimbara_Attivo"), kSi)) {
        sharedNimbaraTokenManager(QStringLiteral("HR_Nimbara_"), p.nimbara_TokenManager);
    }
    // 29.8 workstation lists
    workstationLists();
    // 29.9 synchronisations and web button pads
    loadStep(QStringLiteral("29.9"));
    if (p.pulsantieraWebSec_Attivo)
        p.pulsantieraWebSec_TokenManager = tokenManager(Kind::Nimbara, p.pulsantieraWebSec_Username,
            p.pulsantieraWebSec_Password, p.pulsantieraWebSec_UrlServizio == 0);
    // 29.10 payment service, electronic invoice
    loadStep(QStringLiteral("29.10"));
    p.fattElett_DescFatturaCortesia.replace(QChar(0x2019), u' ');
    // 29.11 telematic register
    loadStep(QStringLiteral("29.11"));
    if (p.regTelematico_DataAttivazione == 1 || p.regTelematico_DataAttivazione == 2) {
        const TDateTime def = p.regTelematico_DataAttivazione == 1 ? EncodeDate(2019, 7, 1) : EncodeDate(2020, 1, 1);
        const QString text = az.GetStringParam(QStringLiteral("HR_RegTelematico_DataUtilizzo"), QString());
        TDateTime v = def;
        if (!text.isEmpty() && !TryStrToDate(text, v, fs))
            v = def;
        p.regTelematico_DataUtilizzo = v;
    }
    if (p.regTelematico_TracciatoCorr70)
        p.pagatocardsospeso = true;
    // 29.12 the outside restaurant-booking platform is switched off
    p.impExpPienissimoEndPoint.clear();
    p.impExpPienissimoAttivo = false;
    p.impExpPienissimoImpPrenotazAttivo = false;
    p.impExpPienissimoCodiceStruttura = 0;
    p.impExpPienissimoImpPrenotazClientePrenotazione = 0;
    p.impExpPienissimoImpPrenotazIntervalloMin = 0;
    // 29.13 table booking
    loadStep(QStringLiteral("29.13"));
    if (p.tablora_Attivo && ParametriHooks().resolveTabloraUser) {
        const bool test = p.tablora_UrlServizioIndex == 0;
        if (const auto user = ParametriHooks().resolveTabloraUser(p.tablora_Username, p.tablora_Password,
                                                                  p.tablora_NomeStruttura, test, retries))
            p.tablora_TokenManager = tokenManager(Kind::Tablora, *user, p.tablora_Password, test);
    }
    // 29.14 QR ordering, notifications, delivery
    loadStep(QStringLiteral("29.14"));
    p.notificationHub_APIKey = readFile(kNotificationHubFile, false).value_or(QString());
    // 29.15 digital receipts (the built-in texts are the catalogue defaults of empty values)
    loadStep(QStringLiteral("29.15"));
    // 29.16 credit check, item translation, delivery platform, beach-booking portal
    loadStep(QStringLiteral("29.16"));
    if (p.deliverect_Attivo)
        p.deliverect_TokenManager = tokenManager(Kind::Deliverect, QString(), QString(),
                                                 p.deliverect_UrlServizioIndex == 0);
    if (p.sabbiora_Attivo)
        p.sabbiora_TokenManager = tokenManager(Kind::Sabbiora, companyText(QStringLiteral("R_SabbioraClientId")),
                                               companyText(QStringLiteral("R_SabbioraClientSecret")), false);
}

QString TParametriLoader::serverStation() const
{
    // Several workstations marked as the server: the first by name, so that every load and
    // every workstation picks the same one.
    return rows.Stations(kSyncAttivo, kSi).value(0, QStringLiteral("-1"));
}

void TParametriLoader::archiveServerSettings()
{
    if (!ctx.configConn)
        return;
    p.nimbaraSyncArchivi_PostazioneServer = serverStation();
    const QString& server = p.nimbaraSyncArchivi_PostazioneServer;
    for (const TCatalogueEntry& e : SettingsCatalogue()) {
        if (e.level != TCatLevel::ArchiveServer)
            continue;
        if (e.type == TCatType::Bool) {
            at<bool>(e, p) = rows.StationRowExists(server, e.Key(), kSi);
            continue;
        }
        const QString text = rows.StationValue(server, e.Key());
        if (e.type == TCatType::Int)
            at<int>(e, p) = toInt(text, toInt(e.Default(), 0));
        else
            at<QString>(e, p) = text.isEmpty() ? e.Default() : text;
    }
}

bool TParametriLoader::loadSequenceColours()
{
    const auto& fetch = ParametriHooks().fetchSequenceColours;
    if (!fetch)
        return false;
    try {
        const auto answer = fetch(p);
        if (!answer)
            return false;
        // The colour settings as the answer leaves them, written together: all of them or, on a
        // failure, none (and the store's list keeps the colours it had).
        std::vector<std::pair<QString, QString>> values;
        auto set = [&](const QString& key, const QString& value) {
            for (auto& v : values) {
                if (v.first == key) {
                    v.second = value;
                    return;
                }
            }
            values.emplace_back(key, value);
        };
        set(QStringLiteral("R_ColoriSequenza"), QStringLiteral("no"));
        for (int i = 0; i < 10; ++i)
            set(QStringLiteral("R_ColoreSequenza%1").arg(i), QString());
        for (const auto& [name, value] : *answer) {
            if (name == u"SetSequenceColours") {
                set(QStringLiteral("R_ColoriSequenza"), value == u"1" ? QStringLiteral("si") : QStringLiteral("no"));
            } else if (name == u"SequenceColours" && !value.isEmpty() && value != u"[]") {
                QString v = value;
                v.remove(u'"').remove(u'#').remove(u'[').remove(u']');
                const QStringList parts = v.split(u',');
                for (int i = 0; i < parts.size() && i < 10; ++i)
                    set(QStringLiteral("R_ColoreSequenza%1").arg(i),
                        parts[i].trimmed() == u"null" ? QString() : parts[i].trimmed());
            }
        }
        if (ctx.configConn)
            az.WriteParamsAzienda(values);
        for (const auto& [key, value] : values)
            az.SetParam(key, value);
        return true;
    } catch (...) {
        return false;
    }
}

void TParametriLoader::workstationLists()
{
    if (!ctx.configConn)
        return;
    // Each load adds to the lists of the loads before it.
    auto stations = [&](const QString& key, QStringList& out) {
        for (const QString& s : rows.Stations(key, kSi))
            if (!out.contains(s))
                out.append(s);
        out.sort();
    };
    if (p.nimbaraSyncArchivi_ScaricoMagazzinoDiff)
        stations(QStringLiteral("HR_NimbaraSyncArchivi_ScaricoMagazzinoDiff"),
                 p.nimbaraSyncArchivi_ScaricoMagazzinoDiffPostazioni);
    if (!p.nimbaraSyncArchivi_CouponScarico)
        return;
    stations(QStringLiteral("HR_NimbaraSyncArchivi_CouponScaricoSoloCI"),
             p.nimbaraSyncArchivi_CouponScaricoSoloCIPostazioni);
    auto& tables = p.nimbaraSyncArchivi_TavContoImmed;
    for (const QString& key : {QStringLiteral("R_TavContoImmed"), QStringLiteral("R_TavContoImmed2")}) {
        for (const QString& value : rows.CompanyValues(key)) {
            bool ok = false;
            const int table = value.trimmed().toInt(&ok);
            if (ok && !tables.contains(table))
                tables.append(table);
        }
    }
    std::sort(tables.begin(), tables.end());
}

} // namespace variz
