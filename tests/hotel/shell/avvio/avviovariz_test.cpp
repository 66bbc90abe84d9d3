// A whole start of the back office against databases made by the schema updater, without
// windows: the steps the progress went through, what start-up frees and writes, and the
// starts that must end with their message.
#include "common/core/clock.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/text/codificatesto.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "hotel/settings/company/companyfixture.h"
#include "common/db/dbaccess.h"
#include "hotel/shell/avvio/avviovariz.h"
#include "hotel/shell/look/aggiornamento.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class RecordingProgress : public ProgressReporter
{
public:
    void start(const QString&, int maximum) override { this->maximum = maximum; }
    void step(int position, const QString&) override { last = position; }
    void finish() override { finished = true; }
    int maximum = 0, last = 0;
    bool finished = false;
};

class FakeUi : public IAvvioInterfaccia
{
public:
    ProgressReporter& Splash() override { return splash; }
    bool Login(Connection&, QString&, QString&, TDateTime&) override
    {
        ++logins;
        return false;
    }
    RecordingProgress splash;
    int logins = 0;
};

// The steps at which the progress advances in a start with the automatic login.
const QList<int> kTraccia = {14, 17, 18, 19, 22, 24, 26, 26, 31, 31, 32, 32, 38, 39, 40, 40, 41, 43, 44, 45, 45,
                             49, 49, 50, 50, 50, 51, 52, 52, 53, 53, 53, 54, 54, 54, 55, 55, 57, 57, 58, 58, 58,
                             59, 59, 59, 60, 61, 61, 65};

class AvvioVarizTest : public CompanyFixture
{
protected:
    void TearDown() override
    {
        avvio.reset();
        CompanyFixture::TearDown();
    }

    TAvvioVariz& start(QStringList args, const QString& exe = QStringLiteral("variz"),
                       std::optional<QString> host = QSysInfo::machineHostName(), const QString& urlPagamenti = {})
    {
        TAvvioOpzioni o;
        o.argomenti = std::move(args);
        o.eseguibile = exe;
        o.configPath = configPath();
        o.companyPath = dbPath();
        o.nomeComputer = host;
        o.creaDatabase = false;
        o.urlServizioPagamenti = urlPagamenti;
        avvio = std::make_unique<TAvvioVariz>(o, ui);
        return *avvio;
    }

    void companySetting(const QString& key, const QString& value)
    {
        ExecSQLConn(config(), QStringLiteral("UPDATE OR INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) "
                                             "VALUES ('AZIENDA', NULL, :K, :V) MATCHING (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO)"),
                    {{QStringLiteral("K"), key}, {QStringLiteral("V"), value}}, -1);
    }
    void workstationSetting(const QString& key, const QString& value)
    {
        ExecSQLConn(config(), QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) "
                                             "VALUES ('AZIENDA', :P, :K, :V)"),
                    {{QStringLiteral("P"), QSysInfo::machineHostName()}, {QStringLiteral("K"), key}, {QStringLiteral("V"), value}}, -1);
    }
    QString companyValue(const QString& key)
    {
        return SQLValueConn(config(), QStringLiteral("SELECT VAL_PARAMETRO FROM PARAMETRI WHERE ID_AZIENDA = 'AZIENDA' "
                                                     "AND ID_POSTAZIONE IS NULL AND ID_PARAMETRO = :K"),
                            {{QStringLiteral("K"), key}}).toString();
    }
    QString configOwner(bool alive)
    {
        if (alive)
            return QSysInfo::machineHostName() + u'|' + QString::number(config().attachmentId());
        Connection c(configPath());
        c.connect();
        const int64_t id = c.attachmentId();
        c.disconnect();
        return QSysInfo::machineHostName() + u'|' + QString::number(id);
    }

    FakeUi ui;
    std::unique_ptr<TAvvioVariz> avvio;
};

TEST_F(AvvioVarizTest, HotelStartGoesThroughEveryStepAndFreesOnlyEndedSessionsOfThisWorkstation)
{
    const QString dead = configOwner(false);
    companySetting(QStringLiteral("HR_LockCalcoloAddebiti"), dead);
    ExecSQLConn(config(), QStringLiteral("UPDATE POSTAZIONI SET IPADDRESS = NULL"), -1);

    TAvvioVariz& a = start({QStringLiteral("/u:admin"), QStringLiteral("/a:AZIENDA")});
    ASSERT_TRUE(a.Esegui()) << prompts.messages().join(u'\n').toStdString();

    EXPECT_TRUE(a.AvvioCompletato());
    EXPECT_EQ(a.Traccia(), kTraccia);
    EXPECT_EQ(ui.splash.maximum, TAvvioVariz::kPassi);
    EXPECT_EQ(ui.logins, 0);
    EXPECT_EQ(a.NomeUtente(), QStringLiteral("ADMIN"));
    EXPECT_TRUE(companyValue(QStringLiteral("HR_LockCalcoloAddebiti")).isEmpty());
    EXPECT_FALSE(SQLValueConn(config(), QStringLiteral("SELECT IPADDRESS FROM POSTAZIONI WHERE HOST = :H"),
                              {{QStringLiteral("H"), QSysInfo::machineHostName()}}).isNull());
    EXPECT_TRUE(SQLExistsConn(conn(), QStringLiteral("SEZIONALI"), QStringLiteral("DESCRIZIONE = 'Variz - Fattura Default'")));
    ASSERT_NE(a.Comandi(), nullptr);
    EXPECT_FALSE(a.Comandi()->Visibile(QStringLiteral("actMenuGestioneTavoli")));
    EXPECT_TRUE(a.Caption().startsWith(QStringLiteral("Stayvane - ")));
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(AvvioVarizTest, ALiveSessionKeepsTheChargePostingLock)
{
    const QString live = configOwner(true);
    companySetting(QStringLiteral("HR_LockCalcoloAddebiti"), live);
    ASSERT_TRUE(start({QStringLiteral("/u:ADMIN"), QStringLiteral("/a:azienda")}).Esegui());
    EXPECT_EQ(companyValue(QStringLiteral("HR_LockCalcoloAddebiti")), live);
}

TEST_F(AvvioVarizTest, RestaurantStartMakesTheSubTables)
{
    companySetting(QStringLiteral("R_AbilitaSottoTavoli"), QStringLiteral("si"));
    companySetting(QStringLiteral("R_SottoTavoliMaxSottoTavoli"), QStringLiteral("2"));
    workstationSetting(QStringLiteral("R_AbilitaSottoTavoliAuto"), QStringLiteral("si"));
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE) VALUES (12, '12')"), -1);

    TAvvioVariz& a = start({QStringLiteral("/u:ADMIN"), QStringLiteral("/a:AZIENDA"), QStringLiteral("/p:orlevo")});
    ASSERT_TRUE(a.Esegui()) << prompts.messages().join(u'\n').toStdString();
    EXPECT_EQ(a.Traccia(), kTraccia);
    EXPECT_EQ(SQLCountConn(conn(), QStringLiteral("TAVOLI"), QStringLiteral("TAVPRINCCONTOSEP = 12")), 2);
    EXPECT_TRUE(a.Comandi()->Visibile(QStringLiteral("actMenuGestioneTavoli")));
}

TEST_F(AvvioVarizTest, StartFreesTheLocksOfEndedSessionsOfThisWorkstationOnly)
{
    companySetting(QStringLiteral("H_GestioneLock"), QStringLiteral("si"));
    const QString host = QSysInfo::machineHostName();
    struct Owner
    {
        const char* name;
        QString host;
        int64_t session;
        bool kept;
    };
    const QString deadHere = deadOwner(host);
    const Owner owners[] = {
        {"ended session of this workstation", host, deadHere.section(u'|', 1).toLongLong(), false},
        {"live session of this workstation", host, conn().attachmentId(), true},
        {"ended session of another workstation", QStringLiteral("ALTRO"), deadHere.section(u'|', 1).toLongLong(), true},
    };
    int i = 0;
    for (const Owner& o : owners) {
        ++i;
        const QString text = o.host + u'|' + QString::number(o.session);
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO LOCKS (TIPO, RIF1, RIF2, POSTAZIONE, ID_SESSIONE) VALUES (1, :I, 0, :H, :S)"),
                    {{QStringLiteral("I"), i}, {QStringLiteral("H"), o.host}, {QStringLiteral("S"), o.session}}, -1);
        addSeries(QStringLiteral("S%1").arg(i), QStringLiteral("F"), 1, false, text);
        ExecSQLConn(conn(), QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, LOCKEDBY, LOCKOWNER) VALUES (:I, :I, 'MARIO', :O)"),
                    {{QStringLiteral("I"), i}, {QStringLiteral("O"), text}}, -1);
    }

    ASSERT_TRUE(start({QStringLiteral("/u:ADMIN"), QStringLiteral("/a:AZIENDA"), QStringLiteral("/p:rezu")}).Esegui())
        << prompts.messages().join(u'\n').toStdString();

    i = 0;
    for (const Owner& o : owners) {
        ++i;
        const SqlParamMap p{{QStringLiteral("I"), i}};
        EXPECT_EQ(SQLExistsConn(conn(), QStringLiteral("LOCKS"), QStringLiteral("RIF1 = :I"), {}, {}, p), o.kept)
            << "record lock, " << o.name;
        EXPECT_EQ(SQLExistsConn(conn(), QStringLiteral("SEZIONALI"), QStringLiteral("CODICE = 'S' || :I AND LOCKEDBY IS NOT NULL"),
                                {}, {}, p), o.kept)
            << "series, " << o.name;
        EXPECT_EQ(SQLExistsConn(conn(), QStringLiteral("TAVOLI"), QStringLiteral("CODICE = :I AND LOCKOWNER IS NOT NULL"), {}, {}, p),
                  o.kept)
            << "table mark, " << o.name;
    }
}

TEST_F(AvvioVarizTest, AnUnreachablePaymentServiceLeavesTheStartCompletedWithALogLine)
{
    workstationSetting(QStringLiteral("HR_ZozovaRoz_Attivo"), QStringLiteral("si"));
    TAvvioVariz& a = start({QStringLiteral("/u:ADMIN"), QStringLiteral("/a:AZIENDA")}, QStringLiteral("variz"),
                           QSysInfo::machineHostName(), QStringLiteral("http://127.0.0.1:1"));
    ASSERT_TRUE(a.Esegui()) << prompts.messages().join(u'\n').toStdString();
    EXPECT_TRUE(a.AvvioCompletato());
    a.Chiudi();
    EXPECT_TRUE(SQLExistsConn(config(), QStringLiteral("TBLOG"),
                              QStringLiteral("DESCRIZIONE STARTING WITH 'Errore sincronizzazione con ZozovaRoz - GetPosDeviceConfigurations: '")));
}

TEST_F(AvvioVarizTest, AServiceThisBuildLacksWritesOneLineWhenItsSettingAsksForIt)
{
    workstationSetting(QStringLiteral("HR_ClientoraEnabled"), QStringLiteral("si"));
    TAvvioVariz& a = start({QStringLiteral("/u:ADMIN"), QStringLiteral("/a:AZIENDA")});
    ASSERT_TRUE(a.Esegui());
    EXPECT_EQ(a.Diario(), QStringList{QStringLiteral("Avvio: servizio non disponibile in questa installazione: schermo cliente")});
}

struct YearCase
{
    const char* name;
    std::vector<int> answers;
    bool reset;
};

class AvvioCambioAnno : public AvvioVarizTest, public ::testing::WithParamInterface<YearCase> {};

TEST_P(AvvioCambioAnno, AsksTwiceAndResetsTheNumberingOnlyOnTwoYes)
{
    const int series = addSeries(QStringLiteral("F"), QStringLiteral("F"), 57);
    workstationSetting(QStringLiteral("HR_UltimoAvvio"), FloatToStr(Now() - 400, TFormatSettings::Italian()));
    for (int a : GetParam().answers)
        prompts.answerDlg(a);
    ASSERT_TRUE(start({QStringLiteral("/u:ADMIN"), QStringLiteral("/a:AZIENDA")}).Esegui())
        << prompts.messages().join(u'\n').toStdString();
    EXPECT_EQ(prossimo(series), GetParam().reset ? 1 : 57) << GetParam().name;
    EXPECT_EQ(prompts.messages().contains(QStringLiteral("Azzeramento numerazioni completato.")), GetParam().reset);
    EXPECT_EQ(prompts.pendingAnswers(), 0);

    // The marker moved: the next start asks nothing.
    const size_t asked = prompts.asked().size();
    avvio.reset();
    ASSERT_TRUE(start({QStringLiteral("/u:ADMIN"), QStringLiteral("/a:AZIENDA")}).Esegui());
    EXPECT_EQ(prompts.asked().size(), asked);
}

INSTANTIATE_TEST_SUITE_P(Answers, AvvioCambioAnno,
                         ::testing::Values(YearCase{"yes twice", {mrYes, mrYes}, true}, YearCase{"no", {mrNo}, false},
                                           YearCase{"yes then no", {mrYes, mrNo}, false}),
                         [](const auto& info) { return std::to_string(info.index); });

struct Failure
{
    const char* name;
    QStringList args;
    const char* exe;
    const char* message; // empty: the login is asked
};

class AvvioFallito : public AvvioVarizTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(AvvioFallito, EndsWithItsMessage)
{
    ExecSQLConn(config(), QStringLiteral("UPDATE POSTAZIONI SET IPADDRESS = NULL"), -1);
    ExecSQLConn(config(), QStringLiteral("UPDATE UTENTI SET PASSWD = :P WHERE USERNAME = 'ADMIN'"),
                {{QStringLiteral("P"), CodificaTesto(QStringLiteral("segreta"))}}, -1);
    TAvvioVariz& a = start(GetParam().args, QString::fromLatin1(GetParam().exe));
    EXPECT_FALSE(a.Esegui());
    EXPECT_FALSE(a.AvvioCompletato());
    const QString message = QString::fromUtf8(GetParam().message);
    if (message.isEmpty()) {
        EXPECT_EQ(ui.logins, 1);
    } else {
        EXPECT_TRUE(prompts.messages().contains(message)) << prompts.messages().join(u'\n').toStdString();
    }
    if (GetParam().args.contains(QStringLiteral("/h:NESSUNA"))) {
        EXPECT_FALSE(SQLValueConn(config(), QStringLiteral("SELECT IPADDRESS FROM POSTAZIONI WHERE HOST = :H"),
                                  {{QStringLiteral("H"), QSysInfo::machineHostName()}}).isNull())
            << "the computer's own row is updated before the check";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failures, AvvioFallito,
    ::testing::Values(Failure{"unknown workstation", {"/h:NESSUNA"}, "variz", "Postazione non riconosciuta!"},
                      Failure{"unknown executable", {}, "gestionale", "File eseguibile non riconosciuto!"},
                      Failure{"user with a password needs the login", {"/u:ADMIN", "/a:AZIENDA"}, "variz", ""}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& c : n)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

TEST_F(AvvioVarizTest, WithoutAHostNameNoRowIsUpdatedAndTheStartGoesOn)
{
    ExecSQLConn(config(), QStringLiteral("UPDATE POSTAZIONI SET IPADDRESS = NULL"), -1);
    TAvvioVariz& a = start({QStringLiteral("/u:ADMIN"), QStringLiteral("/a:AZIENDA")}, QStringLiteral("variz"), QString());
    EXPECT_TRUE(a.Esegui()) << prompts.messages().join(u'\n').toStdString();
    EXPECT_FALSE(SQLExistsConn(config(), QStringLiteral("POSTAZIONI"), QStringLiteral("IPADDRESS IS NOT NULL")));
}

} // namespace

namespace {

// The update folder's signed installer: started with "/SILENT" and the start ends; unsigned,
// the start goes on.
TEST_F(AvvioVarizTest, ANewerSignedInstallerOfTheUpdateFolderEndsTheStart)
{
    QTemporaryDir conf;
    TDBAccess::SetConfigDir(conf.path());
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> chiave(EVP_EC_gen("P-256"), EVP_PKEY_free);
    {
        QFile pem(conf.filePath(QStringLiteral("aggiornamenti.pem")));
        ASSERT_TRUE(pem.open(QIODevice::WriteOnly));
        BIO* b = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(b, chiave.get());
        char* dati = nullptr;
        pem.write(dati, BIO_get_mem_data(b, &dati));
        BIO_free(b);
    }
    const QString cartella = conf.filePath(QStringLiteral("AGGIORNAMENTI"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString installer = QDir(cartella).filePath(QStringLiteral("setup.run"));
    const QByteArray contenuto = "#!/bin/sh\n";
    {
        QFile f(installer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
        QFile inf(QDir(cartella).filePath(QStringLiteral("updatehotel.inf")));
        ASSERT_TRUE(inf.open(QIODevice::WriteOnly));
        inf.write(TestoFileControllo(cartella, 1, QStringLiteral("9999.0"), {{QStringLiteral("setup.run")}}));
    }
    companySetting(QStringLiteral("H_CartellaAggiornamento"), cartella);

    QStringList lanciati;
    auto avviaCon = [&] {
        TAvvioOpzioni o;
        o.argomenti = {QStringLiteral("/u:ADMIN"), QStringLiteral("/a:AZIENDA"), QStringLiteral("/p:Variz")};
        o.configPath = configPath();
        o.companyPath = dbPath();
        o.nomeComputer = QSysInfo::machineHostName();
        o.creaDatabase = false;
        o.lanciaInstaller = [&lanciati](const QString& p, const QStringList& a, const QString& wd) {
            lanciati << QFileInfo(p).fileName() + u' ' + a.join(u' ') + u' ' + wd;
            QDir(QFileInfo(p).absolutePath()).removeRecursively();
            return true;
        };
        avvio = std::make_unique<TAvvioVariz>(o, ui);
        return avvio->Esegui();
    };
    EXPECT_TRUE(avviaCon()) << "not signed: the start goes on";
    EXPECT_TRUE(lanciati.isEmpty());
    avvio.reset();

    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    size_t n = 0;
    EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, chiave.get());
    EVP_DigestSignUpdate(ctx, contenuto.constData(), size_t(contenuto.size()));
    EVP_DigestSignFinal(ctx, nullptr, &n);
    QByteArray firma(int(n), 0);
    EVP_DigestSignFinal(ctx, reinterpret_cast<unsigned char*>(firma.data()), &n);
    firma.resize(int(n));
    EVP_MD_CTX_free(ctx);
    {
        QFile sig(installer + QStringLiteral(".sig"));
        ASSERT_TRUE(sig.open(QIODevice::WriteOnly));
        sig.write(firma);
    }
    EXPECT_FALSE(avviaCon());
    EXPECT_TRUE(avvio->AggiornamentoAvviato());
    EXPECT_EQ(lanciati, QStringList{QStringLiteral("setup.run /SILENT ") + cartella});
    TDBAccess::SetConfigDir({});
}

} // namespace
