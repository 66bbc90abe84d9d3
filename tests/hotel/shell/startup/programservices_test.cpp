// The start-up wiring: what InitProgramServices registers reaches the lower layers' hooks,
// a second call changes nothing, ShutdownProgramServices removes it all (and only it), a
// failed start leaves nothing behind, and the databases attached later carry the company
// connection and the user log behind WriteLog.
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/log/userlog.h"
#include "support/fakehttpserver.h"
#include "common/services/listinotavolo.h"
#include "common/services/ricercapartitaiva.h"
#include "common/services/creditsafecompaniesdetail.h"
#include "hotel/data/dmhotel.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/stampadocumentofile.h"
#include "hotel/fiscal/paper/registrolayoutdocumenti.h"
#include "hotel/fiscal/touristtax/tassasoggiornoholder.h"
#include "hotel/settings/company/aziendamaintenanceservices.h"
#include "hotel/settings/company/registerhostlink.h"
#include "hotel/settings/params/elencostampanti.h"
#include "hotel/settings/params/parametrifixture.h"
#include "hotel/settings/params/printersystem.h"
#include "hotel/settings/params/secretcodec.h"
#include "hotel/settings/schema/schemafixture.h"
#include "hotel/settings/seasons/pricelistsource.h"
#include "hotel/shell/startup/programservices.h"
#include "hotel/shell/startup/regivoxhostlink.h"
#include <QFile>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace variz {
namespace {

TParamList List(std::initializer_list<std::pair<const char*, QString>> rows)
{
    TParamList l;
    for (const auto& [k, v] : rows)
        l.Append(QString::fromLatin1(k), v);
    return l;
}

class FakePrinters : public IPrinterSystem
{
public:
    explicit FakePrinters(QStringList names) : m_names(std::move(names)) {}
    QStringList PrinterNames() const override { return m_names; }
    QString DefaultPrinterName() const override { return m_names.value(0); }
    void SetPrinterIndex(int index) override { m_index = index; }
    int PrinterIndex() const override { return m_index; }

private:
    QStringList m_names;
    int m_index = -1;
};

// The message of the Exception that f raises; empty when it raises none.
template <typename F>
QString MessageOf(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.message();
    }
    return {};
}

// The services that must be registered, each as a fact that can be checked.
struct Registrations
{
    bool codec, printers, tassaSoggiorno, listiniATempo, creditSafe, stampaDocumento, registerHostLink, priceListSource;
};

Registrations Current()
{
    const bool listini = MessageOf([] { GetListinoTavolo(0); }) != u"Impostazioni dei listini a tempo non disponibili";
    const bool credit = MessageOf([] { RicercaPartitaIvaCreditSafe(QStringLiteral("IT"), QStringLiteral("1")); })
                        != u"Servizio Credit Safe non configurato";
    return {ProgramSecretCodec() != nullptr,
            !ElencoStampanti().isEmpty(),
            bool(ParametriHooks().createTassaSoggiorno),
            listini,
            credit,
            MessageOf([] { StampaDocumento(); }).isEmpty(),
            bool(AziendaMaintenanceServices().registerHostLink),
            PriceListSourceRegistered()};
}

void ExpectRegistered(const Registrations& r, bool expected)
{
    EXPECT_EQ(r.codec, expected);
    EXPECT_EQ(r.printers, expected);
    EXPECT_EQ(r.tassaSoggiorno, expected);
    EXPECT_EQ(r.stampaDocumento, expected);
    EXPECT_EQ(r.registerHostLink, expected);
    EXPECT_EQ(r.priceListSource, expected);
}

class ProgramServicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        test::ensureCoreApplication();
    }
    void TearDown() override
    {
        ShutdownProgramServices();
        SetParametri(nullptr);
    }

    TProgramServicesOptions Options(const FakePrinters& printers)
    {
        TProgramServicesOptions o;
        o.keyFilePath = dir.filePath(QStringLiteral("installation.key"));
        o.createKeyFile = true;
        o.printers = &printers;
        o.documentFolder = dir.filePath(QStringLiteral("documenti"));
        return o;
    }

    QTemporaryDir dir;
    FakePrinters printers{{QStringLiteral("Ufficio"), QStringLiteral("Cucina")}};
};

TEST_F(ProgramServicesTest, InitRegistersEveryImplementation)
{
    ExpectRegistered(Current(), false);
    InitProgramServices(Options(printers));
    EXPECT_TRUE(ProgramServicesInitialized());
    ExpectRegistered(Current(), true);

    // The installation key was made private and seals and opens.
    const QString key = dir.filePath(QStringLiteral("installation.key"));
    EXPECT_EQ(QFile::permissions(key) & ~(QFile::ReadUser | QFile::WriteUser), QFile::ReadOwner | QFile::WriteOwner);
    const QString sealed = ProgramSecretCodec()->Seal(QStringLiteral("segreto"), QStringLiteral("K"));
    EXPECT_EQ(ProgramSecretCodec()->Open(sealed, QStringLiteral("K")), QStringLiteral("segreto"));
    EXPECT_EQ(ElencoStampanti(), (QStringList{QStringLiteral("Ufficio"), QStringLiteral("Cucina")}));

    // A settings object loaded now holds the fiscal layer's tourist tax, from its settings.
    test::InMemorySettings settings(List({{"H_TASSA_SOGGIORNO_MODO", QStringLiteral("2")},
                                          {"H_TASSA_SOGGIORNO_EXTRA", QStringLiteral("17")}}),
                                    {});
    std::unique_ptr<TParametri> p = settings.load(QStringLiteral("Rezu"));
    const auto* tassa = p->TassaSoggiornoAs<TTassaSoggiornoHolder>();
    ASSERT_NE(tassa, nullptr);
    EXPECT_EQ(tassa->Modo(), 2);
    EXPECT_EQ(tassa->CodiceExtra(), 17);

    // The maintenance's register link is the host program's protocol.
    const std::unique_ptr<TRegisterHostLink> link = AziendaMaintenanceServices().registerHostLink();
    EXPECT_NE(dynamic_cast<TRegivoxHostLink*>(link.get()), nullptr);
}

TEST_F(ProgramServicesTest, DocumentsPrintThroughTheirFormOrToTheFolderAndReceiptsNeedARegister)
{
    InitProgramServices(Options(printers));
    // Invoices, paper receipts, delivery notes and pro-formas have their printed form.
    for (TTipoDocumento tipo : {tdRicevuta, tdFattura, tdDdt, tdProforma})
        EXPECT_NE(RegistroLayoutDocumenti().Layout(tipo), nullptr) << tipo;
    EXPECT_EQ(RegistroLayoutDocumenti().Layout(tdScontrino), nullptr);

    // A kind without a form of its own goes to the text form in the documents folder.
    TFattura1 rimborso;
    rimborso.tipo = tdRimborsoCard;
    rimborso.num = 12;
    rimborso.data = EncodeDate(2024, 7, 1);
    rimborso.AggiungiLineaDescrittiva(QStringLiteral("Soggiorno"));
    rimborso.Print();
    const QString file = TStampaDocumentoFile(dir.filePath(QStringLiteral("documenti")), nullptr).NomeFile(rimborso);
    EXPECT_TRUE(file.startsWith(dir.filePath(QStringLiteral("documenti/")))) << file.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
    EXPECT_TRUE(f.readAll().contains("Soggiorno"));

    TFattura1 scontrino;
    scontrino.tipo = tdScontrino;
    EXPECT_EQ(MessageOf([&] { scontrino.Print(); }), u"Registratore di cassa non configurato");

    ShutdownProgramServices();
    EXPECT_EQ(RegistroLayoutDocumenti().Layout(tdFattura), nullptr) << "the forms leave with the services";
}

TEST_F(ProgramServicesTest, CreditSafeUsesTheAccountOfTheCurrentSettingsObject)
{
    test::FakeHttpServer server;
    server.reply("/cs/authenticate", 200, "application/json", R"({"token":"t"})");
    server.reply("/cs/companies", 200, "application/json", R"({"totalSize":0,"companies":[]})");
    InitProgramServices(Options(printers));
    // Registered, but there are no settings yet.
    EXPECT_EQ(MessageOf([] { RicercaPartitaIvaCreditSafe(QStringLiteral("IT"), QStringLiteral("1")); }),
              u"Servizio Credit Safe non configurato");

    test::InMemorySettings settings({}, {});
    std::unique_ptr<TParametri> p = settings.load(QStringLiteral("Variz"));
    p->creditSafe_EndPoint = server.url(QStringLiteral("/cs"));
    p->creditSafe_Username = QStringLiteral("hotel");
    p->creditSafe_Password = QStringLiteral("pw1");
    SetParametri(p.get());
    EXPECT_EQ(RicercaPartitaIvaCreditSafe(QStringLiteral("IT"), QStringLiteral("1"))->totalSize, 0);
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests()[0].body, R"({"username":"hotel","password":"pw1"})");

    p.reset(); // the settings object's end is seen, nothing dangles
    EXPECT_EQ(MessageOf([] { RicercaPartitaIvaCreditSafe(QStringLiteral("IT"), QStringLiteral("1")); }),
              u"Servizio Credit Safe non configurato");
}

TEST_F(ProgramServicesTest, SecondInitChangesNothing)
{
    InitProgramServices(Options(printers));
    const SecretCodec* codec = ProgramSecretCodec();
    const IStampaDocumento* stampa = &StampaDocumento();

    FakePrinters others({QStringLiteral("Altra")});
    TProgramServicesOptions second = Options(others);
    second.keyFilePath = dir.filePath(QStringLiteral("altra.key"));
    second.documentFolder = dir.filePath(QStringLiteral("altrove"));
    InitProgramServices(second);

    EXPECT_EQ(ProgramSecretCodec(), codec);
    EXPECT_EQ(&StampaDocumento(), stampa);
    EXPECT_EQ(ElencoStampanti(), (QStringList{QStringLiteral("Ufficio"), QStringLiteral("Cucina")}));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("altra.key"))));
}

TEST_F(ProgramServicesTest, ShutdownRemovesOnlyWhatInitRegistered)
{
    // Hooks of other modules, registered by them, stay.
    TParametriHooks hooks;
    hooks.createBuildingAutomation = [] { return std::shared_ptr<TBuildingAutomationManager>(); };
    SetParametriHooks(hooks);
    TAziendaMaintenanceServices maintenance;
    maintenance.customersDeleted = [] {};
    SetAziendaMaintenanceServices(maintenance);

    InitProgramServices(Options(printers));
    test::InMemorySettings settings({}, {});
    std::unique_ptr<TParametri> p = settings.load(QStringLiteral("Orlevo"));
    SetParametri(p.get());
    ShutdownProgramServices();
    EXPECT_FALSE(ProgramServicesInitialized());

    const Registrations r = Current();
    ExpectRegistered(r, false);
    EXPECT_FALSE(r.listiniATempo) << "the settings object is there, the registration is not";
    EXPECT_FALSE(r.creditSafe);
    EXPECT_FALSE(settings.load(QStringLiteral("Orlevo"))->TassaSoggiorno);
    EXPECT_TRUE(ParametriHooks().createBuildingAutomation);
    EXPECT_TRUE(AziendaMaintenanceServices().customersDeleted);

    ShutdownProgramServices(); // twice is harmless
    p.reset(); // no settings: the credit look-up must not reach the real service
    InitProgramServices(Options(printers)); // and it starts again
    ExpectRegistered(Current(), true);

    SetParametriHooks({});
    SetAziendaMaintenanceServices({});
}

TEST_F(ProgramServicesTest, KeyFilePolicy)
{
    // Without permission to create it, a missing key registers no codec and makes no file;
    // everything else is registered.
    TProgramServicesOptions options = Options(printers);
    options.createKeyFile = false;
    InitProgramServices(options);
    Registrations r = Current();
    EXPECT_FALSE(r.codec);
    EXPECT_TRUE(r.stampaDocumento && r.tassaSoggiorno && r.printers);
    EXPECT_FALSE(QFile::exists(options.keyFilePath));
    ShutdownProgramServices();

    // A key that others can read stops the start, and nothing stays registered.
    QFile key(options.keyFilePath);
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.write(QByteArray(32, 'k'));
    key.close();
    key.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    EXPECT_THROW(InitProgramServices(options), Exception);
    EXPECT_FALSE(ProgramServicesInitialized());
    ExpectRegistered(Current(), false);
}

class ListinoTavoloWiringTest : public test::CompanyDbFixture
{
protected:
    // The program's services without printers or installation key, on this company.
    void startOnThisCompany()
    {
        TProgramServicesOptions options;
        options.loadPrinters = false;
        options.keyFilePath = tempDir() + QStringLiteral("/none.key");
        InitProgramServices(options);
        AttachProgramDatabases(conn(), conn(), {});
    }
    void TearDown() override
    {
        ShutdownProgramServices();
        SetParametri(nullptr);
        test::CompanyDbFixture::TearDown();
    }
};

TEST_F(ListinoTavoloWiringTest, FollowsTheProgramsSettingsObjectAndCompanyConnection)
{
    Statement(conn(), "INSERT INTO DESCLISTPIATTI (CODICE, DESCRIZIONE, OBSOLETO) VALUES (4, 'Pranzo', 'N')").execute();
    Statement(conn(), "INSERT INTO TAVOLI (CODICE, LISTINO) VALUES (6, 4)").execute();
    startOnThisCompany();

    EXPECT_EQ(MessageOf([] { GetListinoTavolo(0); }), u"Impostazioni dei listini a tempo non disponibili");
    test::InMemorySettings settings({}, List({{"R_ListinoObbligatorio", QStringLiteral("si")}}));
    std::unique_ptr<TParametri> p = settings.load(QStringLiteral("Orlevo"));
    SetParametri(p.get());
    EXPECT_EQ(GetListinoTavolo(0), 0) << "no list and a list is mandatory";
    EXPECT_EQ(GetListinoTavolo(6), 4) << "the table's own list, from the company connection";
    p->vo_ListinoObbligatorio = false; // a reload is seen at once
    EXPECT_EQ(GetListinoTavolo(0), 1);

    p.reset();
    EXPECT_EQ(MessageOf([] { GetListinoTavolo(0); }), u"Impostazioni dei listini a tempo non disponibili");
}

// The price-list source of the lower layers is a hotel data module on the company connection,
// following the list it is given; after shutdown the tables are read directly again.
TEST_F(ListinoTavoloWiringTest, PriceListSourceIsAHotelDataModule)
{
    Statement(conn(), "INSERT INTO LISTINI (CODLIS, DAL, AL, TPC) VALUES (3, '2024-07-01', '2024-07-31', 80)").execute();
    startOnThisCompany();
    {
        const std::unique_ptr<IPriceListSource> source = CreatePriceListSource();
        EXPECT_TRUE(source->Listini().isEmpty());
        source->SetListinoCorrente(3);
        ASSERT_EQ(source->Listini().size(), 1);
        EXPECT_EQ(source->Listini()[0].tpc, Currency::fromUnits(80));
        const TdmHotel other;
        EXPECT_EQ(other.Name(), QStringLiteral("dmHotel2")) << "the source is the first module alive";
    }
    ShutdownProgramServices();
    SetDbAzienda(&conn());
    const std::unique_ptr<IPriceListSource> direct = CreatePriceListSource();
    direct->SetListinoCorrente(3);
    EXPECT_EQ(direct->Listini().size(), 1);
    const TdmHotel only;
    EXPECT_EQ(only.Name(), QStringLiteral("dmHotel1"));
    SetDbAzienda(nullptr);
}

class AttachDatabasesTest : public test::ConfigurationDbFixture
{
protected:
    void TearDown() override
    {
        DetachProgramDatabases();
        test::ConfigurationDbFixture::TearDown();
    }

    QStringList logRows()
    {
        QStringList rows;
        Cursor c(conn(), QStringLiteral("SELECT AZIENDA, UTENTE, DESCRIZIONE FROM TBLOG ORDER BY DESCRIZIONE"));
        for (c.open(); !c.eof(); c.next())
            rows << c.field(0).toString() + u'|' + c.field(1).toString() + u'|' + c.field(2).toString();
        c.close();
        return rows;
    }
};

TEST_F(AttachDatabasesTest, CompanyConnectionAndUserLogUntilDetached)
{
    std::unique_ptr<Connection> company = newConnection();
    bool logging = false;
    AttachProgramDatabases(*company, conn(), {QStringLiteral("AZIENDA"), QStringLiteral("ADMIN"), [&] { return logging; }});
    EXPECT_EQ(&dbAzienda(), company.get());
    ASSERT_NE(ProgramLogs(), nullptr);

    WriteLog(QStringLiteral("b non registrata"));
    WriteLog(QStringLiteral("a forzata"), true);
    logging = true;
    WriteLog(QStringLiteral("c registrata"));
    DetachProgramDatabases(); // the log is saved on the way out

    EXPECT_EQ(logRows(), (QStringList{QStringLiteral("AZIENDA|ADMIN|a forzata"), QStringLiteral("AZIENDA|ADMIN|c registrata")}));
    EXPECT_EQ(ProgramLogs(), nullptr);
    EXPECT_THROW(dbAzienda(), Exception);
    WriteLog(QStringLiteral("d dopo"), true);

    // Without a logged-in user there is no log: the company connection alone.
    AttachProgramDatabases(*company, conn(), {QStringLiteral("AZIENDA"), QString(), {}});
    EXPECT_EQ(&dbAzienda(), company.get());
    EXPECT_EQ(ProgramLogs(), nullptr);
    WriteLog(QStringLiteral("e senza utente"), true);
    DetachProgramDatabases();
    EXPECT_EQ(logRows().size(), 2);
}

// A host program that reads one message and then does what the case says.
class OneShotHost
{
public:
    explicit OneShotHost(QByteArray reply) : m_reply(std::move(reply))
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_listen, 1);
        socklen_t len = sizeof a;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~OneShotHost()
    {
        ::shutdown(m_listen, SHUT_RDWR);
        m_thread.join();
        ::close(m_listen);
    }
    QByteArray received() const
    {
        std::lock_guard lock(m_mutex);
        return m_received;
    }

    int port = 0;

private:
    void serve()
    {
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            return;
        char buf[256];
        QByteArray got;
        while (!got.contains('\x03')) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0)
                break;
            got.append(buf, n);
        }
        {
            std::lock_guard lock(m_mutex);
            m_received = got;
        }
        if (!m_reply.isEmpty())
            ::send(fd, m_reply.constData(), size_t(m_reply.size()), MSG_NOSIGNAL);
        ::close(fd); // the host program ends
    }

    QByteArray m_reply;
    int m_listen = -1;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    QByteArray m_received;
};

TEST(RegivoxHostLink, KillRequestAndItsAnswers)
{
    struct Case
    {
        const char* name;
        QByteArray reply;
        const char* error; // nullptr: accepted
    };
    const Case cases[] = {
        {"host quits without answering", {}, nullptr},
        {"host answers success", "[0]", nullptr},
        {"host refuses", "[7]", "Errore del registratore di cassa. (Errore 7)"},
        {"not the host's protocol", "HTTP/1.1 400", "Risposta non valida dal registratore di cassa: HTTP/1.1 400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OneShotHost host(c.reply);
        TRegivoxHostLink link;
        link.Connect(QStringLiteral("127.0.0.1"), host.port);
        const QString error = MessageOf([&] { link.SendKill(); });
        link.Disconnect();
        EXPECT_EQ(error, c.error ? QString::fromUtf8(c.error) : QString());
        EXPECT_EQ(host.received(), QByteArray("__KILL\x03"));
    }
}

TEST(RegivoxHostLink, NoHostProgramIsAConnectionError)
{
    int port = 0;
    {
        OneShotHost gone({}); // a port that was free a moment ago
        port = gone.port;
    }
    TRegivoxHostLink link;
    EXPECT_THROW(link.Connect(QStringLiteral("127.0.0.1"), port), Exception);
    EXPECT_EQ(MessageOf([&] { link.SendKill(); }), u"Collegamento al registratore non disponibile.");
}

} // namespace
} // namespace variz
