// The settings load on company and workstation lists held in memory: conversions under
// different process locales, derived values, conditions of the editions, the objects it
// creates and its failures.
#include "parametrifixture.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "hotel/settings/params/secretcodec.h"
#include <gtest/gtest.h>
#include <QDir>
#include <QLocale>
#include <clocale>

namespace variz {
namespace {

using test::InMemorySettings;

TParamList List(std::initializer_list<std::pair<const char*, QString>> rows)
{
    TParamList l;
    for (const auto& [k, v] : rows)
        l.Append(QString::fromLatin1(k), v);
    return l;
}

std::unique_ptr<TParametri> Load(const TParamList& company, const TParamList& workstation,
                                 const QString& edition = QStringLiteral("Rezu"))
{
    static std::vector<std::unique_ptr<InMemorySettings>> keep; // the store outlives the object
    keep.push_back(std::make_unique<InMemorySettings>(company, workstation));
    return keep.back()->load(edition);
}

struct ParseCase
{
    const char* text;
    Currency tassa;        // H_TassaSoggiorno (company, amount: 0 when it does not convert)
    float altezza;         // Etichette_Altezza (workstation, label size: default 26.19)
};

const ParseCase kParseCases[] = {
    {"1,5", Currency::fromRaw(15000), 1.5f},
    {"1.5", Currency(), 26.19f},           // a dot that cannot group thousands is refused
    {"1.234,5", Currency::fromRaw(12345000), 1234.5f},
    {"abc", Currency(), 26.19f},
    {"", Currency(), 26.19f},
};

struct BoolCase
{
    const char* text;
    bool sfondo; // HR_Sfondo, default true
};

const BoolCase kBoolCases[] = {{"si", true}, {"Si", false}, {"SI", false}, {"no", false}, {"", true}};

void checkParsing()
{
    for (const ParseCase& c : kParseCases) {
        auto p = Load(List({{"H_TassaSoggiorno", QString::fromLatin1(c.text)}}),
                      List({{"Etichette_Altezza", QString::fromLatin1(c.text)}}));
        EXPECT_EQ(p->tassa_soggiorno, c.tassa) << c.text;
        EXPECT_FLOAT_EQ(p->etichette_altezza, c.altezza) << c.text;
    }
    for (const BoolCase& c : kBoolCases) {
        auto p = Load(List({{"HR_Sfondo", QString::fromLatin1(c.text)}}), {});
        EXPECT_EQ(p->sfondo, c.sfondo) << c.text;
    }
    auto p = Load(List({{"HR_LimiteOraRegAddGiornoPrec", QStringLiteral("10:30")}}),
                  List({{"CM_DataMaxPrevisione", QStringLiteral("15/03/2021")},
                        {"11Ext_Bil_LastSynchDate", QStringLiteral("02/01/2024 08:15")}}));
    EXPECT_DOUBLE_EQ(p->hr_LimiteOraRegAddGiornoPrec, EncodeTime(10, 30, 0));
    EXPECT_DOUBLE_EQ(p->cm_data_max_previsione, EncodeDate(2021, 3, 15));
    EXPECT_DOUBLE_EQ(p->ext11LastSynchDate, EncodeDate(2024, 1, 2) + EncodeTime(8, 15, 0));
    auto bad = Load({}, List({{"CM_DataMaxPrevisione", QStringLiteral("2021-03-15")}}));
    EXPECT_DOUBLE_EQ(bad->cm_data_max_previsione, EncodeDate(100, 1, 1));
}

TEST(ParametriLoad, ValuesReadTheSameUnderEveryProcessLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const QLocale savedQt;
    // The C library locale and Qt's default locale both changed: where a de_DE or en_US
    // locale is not installed, C.UTF-8 still runs with Qt's default set to German.
    const std::pair<const char*, QLocale> locales[] = {
        {"C", QLocale::c()},
        {"C.UTF-8", QLocale(QLocale::German, QLocale::Germany)},
        {"de_DE.UTF-8", QLocale(QLocale::German, QLocale::Germany)},
        {"en_US.UTF-8", QLocale(QLocale::English, QLocale::UnitedStates)},
    };
    int tried = 0;
    for (const auto& [name, qt] : locales) {
        if (!std::setlocale(LC_ALL, name))
            continue;
        QLocale::setDefault(qt);
        SCOPED_TRACE(name);
        checkParsing();
        ++tried;
    }
    std::setlocale(LC_ALL, saved.c_str());
    QLocale::setDefault(savedQt);
    EXPECT_GE(tried, 2);
}

TEST(ParametriLoad, DerivedValues)
{
    struct Case { const char* key; QString value; bool company; std::function<void(const TParametri&)> check; };
    const Case cases[] = {
        {"H_StoricoAddebiti", QString(), true, [](const TParametri& p) { EXPECT_EQ(p.storicoaddebiti, 2); }},
        {"H_StoricoAddebiti", "no", true, [](const TParametri& p) { EXPECT_EQ(p.storicoaddebiti, 2); }},
        {"H_StoricoAddebiti", "si", true, [](const TParametri& p) { EXPECT_EQ(p.storicoaddebiti, 1); }},
        {"H_StoricoPresenze", "grayed", true, [](const TParametri& p) { EXPECT_EQ(p.storicopresenze, 2); }},
        {"H_StoricoPresenze", "boh", true, [](const TParametri& p) { EXPECT_EQ(p.storicopresenze, 1); }},
        {"R_TavContoImmed", "12", false, [](const TParametri& p) { EXPECT_EQ(p.vo_codtav_conto_immed, 12); }},
        {"R_TavContoImmed", "T12", false, [](const TParametri& p) { EXPECT_EQ(p.vo_codtav_conto_immed, -1); }},
        {"R_CodSconto", "44", false, [](const TParametri& p) { EXPECT_EQ(p.codArrotondamento, 44); }},
        {"R_TipoCRiepCSeparato", "2", true, [](const TParametri& p) { EXPECT_TRUE(p.vo_NonStpCRiep_CSepAuto); }},
        {"R_TipoCRiepCSeparato", "-1", true, [](const TParametri& p) { EXPECT_FALSE(p.vo_NonStpCRiep_CSepAuto); }},
        {"R_ArrCSeparato", "x", true, [](const TParametri& p) { EXPECT_EQ(p.vo_Arr_CSepAuto, Currency()); }},
        {"R_SogliaTaxFreeGlobalBlue", QString(), true, [](const TParametri& p) { EXPECT_EQ(p.sogliaTaxFree, Currency::fromRaw(1549400)); }},
        {"R_SogliaTaxFreeGlobalBlue", "x", true, [](const TParametri& p) { EXPECT_EQ(p.sogliaTaxFree, Currency()); }},
        {"Stampe_Fattura2_Colonna", QString(), true, [](const TParametri& p) { EXPECT_EQ(p.fattura2_colonna[3], 25); EXPECT_EQ(p.fattura2_colonna[14], 113); }},
        {"R_Filter", "1", true, [](const TParametri& p) { EXPECT_TRUE(p.is_olivetti_mode); EXPECT_EQ(p.colore_eventi, 65535); }},
        {"HR_Glory_NessunTimeOut", "si", false, [](const TParametri& p) { EXPECT_EQ(p.glory_TimeOut, 0); }},
        {"HR_GloryDashboard_Attivo", "si", false, [](const TParametri& p) { EXPECT_TRUE(p.usa_trayicon); }},
        {"HR_RegTelematico_DataAttivazione", "2", true, [](const TParametri& p) { EXPECT_DOUBLE_EQ(p.regTelematico_DataUtilizzo, EncodeDate(2020, 1, 1)); }},
        {"HR_RegTelematico_DataAttivazione", "1", true, [](const TParametri& p) { EXPECT_DOUBLE_EQ(p.regTelematico_DataUtilizzo, EncodeDate(2019, 7, 1)); }},
        {"HR_RegTelematico_DataAttivazione", "0", true, [](const TParametri& p) { EXPECT_DOUBLE_EQ(p.regTelematico_DataUtilizzo, 0); }},
        {"HR_RegTelematico_TracciatoCorr70", "si", true, [](const TParametri& p) { EXPECT_TRUE(p.pagatocardsospeso); }},
        {"HR_FattElett_DescFatturaCortesia", QStringLiteral("dell\u2019art"), true, [](const TParametri& p) { EXPECT_EQ(p.fattElett_DescFatturaCortesia, QStringLiteral("dell art")); }},
        {"R_NHInvioScDigitaleSubject", QString(), true, [](const TParametri& p) {
             EXPECT_EQ(p.notificationHubInvioScDigitale_Subject, QStringLiteral("Scontrino Nr.<SCONTRINORT>"));
             EXPECT_EQ(p.notificationHubInvioScDigitale_Body, QStringLiteral("Gentile cliente, in allegato lo Scontrino Nr.<SCONTRINORT>."));
         }},
        {"R_ColoreIntPulsPiatto", QString(), true, [](const TParametri& p) { EXPECT_EQ(p.vo_ColoreIntPulsPiatto, 0xFFFF00); }},
        {"HR_IMPFTP_Port", "x", false, [](const TParametri& p) { EXPECT_EQ(p.importArtPrestCfgFtp.Port, 21); }},
        {"HR_EXPTILL_IntervalloExport", "3", true, [](const TParametri& p) { EXPECT_EQ(p.ExpTillCfgDati.recordsType, 3); }},
        {"HR_EXPTILL_IntervalloExport", QString(), true, [](const TParametri& p) { EXPECT_EQ(p.ExpTillCfgDati.recordsType, 255); }},
        {"HR_EXPTILL_ExpPiatti", "SI", true, [](const TParametri& p) { EXPECT_FALSE(p.ExpTillCfgDati.blnPiatti); }},
        {"HR_CITRINE_VersDatabase", QString(), true, [](const TParametri& p) { EXPECT_EQ(p.versDatabaseCitrine, eoPeck); }},
        {"HR_POSVivaWallet_ISVClientId", EncipherLegacySetting("id"), false, [](const TParametri& p) {
             EXPECT_TRUE(p.posVivaWallet_ISVClientId.isEmpty());
             EXPECT_EQ(p.posVivaWallet_ISVPercent, 0.0);
         }},
        {"WBV_Password", QStringLiteral("GGGBCD"), false, [](const TParametri& p) { EXPECT_EQ(p.wbv_password, QStringLiteral("abc")); }},
        {"8Ext_Card_PortaTransponder", "COM3", false, [](const TParametri& p) { EXPECT_EQ(p.collegamenti[9].port, QStringLiteral("COM3")); }},
        {"10Ext_CAcc_Port", "COM4", false, [](const TParametri& p) { EXPECT_TRUE(p.collegamenti[10].port.isEmpty()); }},
        {"13Ext_Tot_Lingua3_Abilita", "si", false, [](const TParametri& p) {
             ASSERT_EQ(p.collegamenti[12].lingueAbilitate.size(), 9);
             EXPECT_TRUE(p.collegamenti[12].lingueAbilitate[3]);
             EXPECT_TRUE(p.collegamenti[0].lingueAbilitate.isEmpty());
         }},
        {"R_Stampe_Cassetto", "altro", false, [](const TParametri& p) { EXPECT_TRUE(p.cassetto_stampante.isEmpty()); }},
        {"R_Stampe_Cassetto", "DEST", false, [](const TParametri& p) { EXPECT_EQ(p.cassetto_stampante, QStringLiteral("PRN-DEST")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const TParamList l = List({{c.key, c.value}});
        auto p = c.company ? Load(l, {}) : Load({}, l);
        c.check(*p);
    }
}

TEST(ParametriLoad, EditionsAndTheirConditionalKeys)
{
    auto rezu = Load(List({{"HR_ChiuStpPag2", "si"}}), {});
    EXPECT_TRUE(rezu->hr_ChiuStpPag[1]);
    auto orlevo = Load(List({{"HR_ChiuStpPag2", "si"}, {"HR_ChiuStpPag1", "no"}}), {}, QStringLiteral("Orlevo"));
    EXPECT_FALSE(orlevo->hotel_enabled);
    EXPECT_TRUE(orlevo->rist_enabled);
    EXPECT_FALSE(orlevo->hr_ChiuStpPag[1]); // not read: keeps its constructed value
    EXPECT_FALSE(orlevo->hr_ChiuStpPag[0]);
    EXPECT_TRUE(orlevo->hr_ChiuStpPag[4]);

    // The restaurant cloud account is read only by the hotel-plus edition.
    const TParamList ws = List({{"HR_NimbaraRist_Username", "u"}});
    EXPECT_EQ(Load({}, ws)->nimbaraRist_UserName, QStringLiteral("u"));
    EXPECT_TRUE(Load({}, ws, QStringLiteral("Orlevo"))->nimbaraRist_UserName.isEmpty());

    // Beach edition: the beach layouts replace the hotel entries 0 and 2.
    const TParamList dest = List({{"S_Stampe_FattureRicevute", "DEST"}, {"H_Stampe_FattureRicevute", "si"}});
    EXPECT_EQ(Load({}, dest, QStringLiteral("Beach"))->report_documenti[0], QStringLiteral("RF-DEST"));
    EXPECT_EQ(Load({}, dest, QStringLiteral("Beach"))->formato_documenti[2], QStringLiteral("PAPER-DEST"));
    EXPECT_EQ(Load({}, dest)->report_documenti[0], QStringLiteral("RF-si"));

    EXPECT_THROW(
        {
            try {
                Load({}, {}, QStringLiteral("Hotel"));
            } catch (const Exception& e) {
                EXPECT_EQ(e.message(), QStringLiteral("Application_Name sconosciuto!"));
                throw;
            }
        },
        Exception);
}

TEST(ParametriLoad, UnknownKeyboardDestinationStopsTheLoad)
{
    auto ok = Load({}, List({{"5Ext_Kube3_Destinazione", "Cucina"}}));
    EXPECT_EQ(ok->tastiere_kube[3].destinazione, 5);
    EXPECT_EQ(ok->tastiere_kube[3].sleeptime, 60);
    try {
        Load({}, List({{"5Ext_Kube0_Destinazione", "Bar"}}));
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Destinazione \"Bar\" sconosciuta!"));
    }
}

struct FakeToken : TTokenManager
{
    FakeToken(Kind k, QString u, bool t) : kind(k), user(std::move(u)), test(t) {}
    Kind kind;
    QString user;
    bool test;
};
struct FakeAutomation : TBuildingAutomationManager {};

class ParametriHooksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TParametriHooks h;
        h.createTokenManager = [this](TTokenManager::Kind k, const QString& u, const QString&, bool t) {
            ++tokens;
            return std::make_shared<FakeToken>(k, u, t);
        };
        h.createBuildingAutomation = [this] {
            ++automations;
            return std::make_shared<FakeAutomation>();
        };
        SetParametriHooks(h);
        SetBuildingAutomation(nullptr);
    }
    void TearDown() override
    {
        SetParametriHooks({});
        SetBuildingAutomation(nullptr);
    }
    int tokens = 0;
    int automations = 0;
};

TEST_F(ParametriHooksTest, BuildingAutomationIsCreatedOnceAndKept)
{
    InMemorySettings s({}, List({{"HR_Ext9Attivo", "si"}}));
    auto p = s.load(QStringLiteral("Rezu"));
    const auto first = BuildingAutomation();
    ASSERT_TRUE(first);
    p->Refresh();
    EXPECT_EQ(automations, 1);
    EXPECT_EQ(BuildingAutomation(), first);
}

TEST_F(ParametriHooksTest, ActiveAccountsGetFoldersAndTokenManagers)
{
    InMemorySettings s({}, List({{"HR_Nimbara_Attivo", "si"}, {"HR_Nimbara_URLServizio", "0"},
                                 {"HR_Nimbara_Username", "mario"}, {"HR_NimbaraBeach_Attivo", "si"},
                                 {"HR_NimbaraBeauty_Attivo", "si"}}));
    auto p = s.load(QStringLiteral("Rezu"));
    auto* main = dynamic_cast<FakeToken*>(p->nimbara_TokenManager.get());
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->test);
    EXPECT_EQ(main->user, QStringLiteral("mario"));
    EXPECT_EQ(p->nimbara_CartellaFiles, s.folder.path() + QStringLiteral("/Cloud"));
    // The beach account has a folder of its own, apart from the beauty account's.
    EXPECT_EQ(p->nimbaraBeach_CartellaFiles, s.folder.path() + QStringLiteral("/CloudBeach"));
    EXPECT_EQ(p->nimbaraBeauty_CartellaFiles, s.folder.path() + QStringLiteral("/CloudBeauty"));
    EXPECT_TRUE(QDir(p->nimbaraBeach_CartellaFilesInviati).exists());
    EXPECT_TRUE(QDir(p->nimbaraBeach_CartellaFilesRifiutati).exists());
    EXPECT_TRUE(p->nimbaraBeach_TokenManager);

    // A replaced manager stays alive for whoever took it.
    const std::shared_ptr<TTokenManager> held = p->nimbara_TokenManager;
    p->Refresh();
    EXPECT_NE(p->nimbara_TokenManager, held);
    EXPECT_TRUE(dynamic_cast<FakeToken*>(held.get()));

    const QString own = s.folder.path() + QStringLiteral("/MiaCartella");
    InMemorySettings t({}, List({{"HR_NimbaraBeach_Attivo", "si"}, {"HR_NimbaraBeach_CartellaFiles", own}}));
    EXPECT_EQ(t.load(QStringLiteral("Rezu"))->nimbaraBeach_CartellaFiles, own);
    // The beach edition has no beach cloud account of its own.
    InMemorySettings b({}, List({{"HR_NimbaraBeach_Attivo", "si"}}));
    EXPECT_FALSE(b.load(QStringLiteral("Beach"))->nimbaraBeach_Attivo);
}

TEST(ParametriServices, LinesOfTheFiscalRegister)
{
    struct Case { const char* tipo; const char* descr; int chr, desc; };
    const Case cases[] = {{"0", "", 32, 22}, {"1", "", 30, 20}, {"3", "25", 37, 25}, {"8", "", 42, 30},
                          {"9", "", 40, 20}, {"10", "", 24, 14}, {"16", "", 27, 15}, {"18", "", 27, 15}};
    for (const Case& c : cases) {
        auto p = Load({}, List({{"HR_Ext7Attivo", "si"}, {"7Ext_Rc_Tipo", c.tipo}, {"7Ext_Rc_CharDescr", c.descr}}));
        int chr = 0, desc = 0;
        p->ReadECRLineValues(chr, desc);
        EXPECT_EQ(chr, c.chr) << c.tipo;
        EXPECT_EQ(desc, c.desc) << c.tipo;
    }
    auto off = Load({}, List({{"7Ext_Rc_Tipo", "2"}}));
    int chr = 0, desc = 0;
    off->ReadECRLineValues(chr, desc);
    EXPECT_EQ(chr, 40);
    EXPECT_EQ(desc, 27);
    auto bad = Load({}, List({{"HR_Ext7Attivo", "si"}, {"7Ext_Rc_Tipo", "2"}}));
    EXPECT_THROW(bad->ReadECRLineValues(chr, desc), Exception);
}

TEST(ParametriServices, TimeBandsExportParametersAndTimedPriceLists)
{
    auto p = Load(List({{"H_CentroRicavo1_OraInizio", "12:00"}, {"H_CentroRicavo1_OraFine", "15:00"},
                        {"H_CentroRicavo2_OraInizio", "14:00"}, {"H_CentroRicavo2_OraFine", "18:00"},
                        {"H_CentroRicavo3_OraInizio", "22:00"}, {"H_CentroRicavo3_OraFine", "02:00"},
                        {"H_ExportMultiTraf2000", "SeacUfficio=A\nCMulti=x=y\n"},
                        {"H_ExportMultiTraf2000SEAC", "SeacUfficio=B\nSeacLinea=L"}}),
                  {});
    EXPECT_EQ(p->GetFasciaNumeroFromTime(EncodeTime(14, 30, 0)), 2);
    EXPECT_EQ(p->GetFasciaNumeroFromTime(EncodeTime(13, 0, 0)), 1);
    EXPECT_EQ(p->GetFasciaNumeroFromTime(EncodeTime(23, 0, 0)), -1);
    EXPECT_EQ(p->codUfficioSeac, QStringLiteral("A"));
    EXPECT_EQ(p->lineaSeac, QStringLiteral("L"));
    EXPECT_EQ(p->codDittaSeac, QStringLiteral("x"));
    EXPECT_EQ(p->ElaboraParamExport(QStringLiteral("seacufficio"), TTipoExport::teSeac), QString());

    p->LoadListiniATempoTavoli(QStringLiteral("2,15\n2,7\n2,15\n"));
    ASSERT_EQ(p->listiniATempo_Tavoli.size(), 1);
    EXPECT_EQ(p->listiniATempo_Tavoli.value(2), (QStringList{QStringLiteral("15"), QStringLiteral("7")}));
    EXPECT_THROW(p->LoadListiniATempoTavoli(QStringLiteral("x,1")), Exception);

    EXPECT_EQ(IdPostazFromAddress(QStringLiteral("192.168.1.10")), -1062731510);
    EXPECT_EQ(IdPostazFromAddress(QStringLiteral("10.0.0.1")), 167772161);
    EXPECT_FALSE(IdPostazFromAddress(QStringLiteral("10.0.0")));
}

} // namespace
} // namespace variz
