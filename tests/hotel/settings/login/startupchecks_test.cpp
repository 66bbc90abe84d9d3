#include "common/core/prompt.h"
#include "common/text/crc32.h"
#include "hotel/settings/login/fatturaelettronica.h"
#include "hotel/settings/login/statocloud.h"
#include "hotel/settings/login/zentrocloud.h"
#include "hotel/settings/params/parametrifixture.h"
#include "hotel/settings/params/settingsfixture.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

// The service as scripted by a test: what each question answers, and what was asked.
class FakeCloud : public IZentroCloudServices
{
public:
    std::optional<std::vector<TZentroCloudFile>> pending = std::vector<TZentroCloudFile>{};
    std::optional<std::vector<TZentroCloudFile>> unsent = std::vector<TZentroCloudFile>{};
    std::map<int, std::optional<TZentroCloudConnectionState>> connection;
    QStringList calls;          // "pending 2,6 task", "unsent 1", "connection 1"
    QStringList addresses;      // of the clients made
    int windowsShown = 0;
    TCloudCheckFolders folders;

    std::unique_ptr<IZentroCloudInterface> CreateClient(const QString& address) override
    {
        addresses << address;
        return std::make_unique<Client>(*this);
    }
    std::unique_ptr<ICloudCheckList> CreateCheckList() override { return std::make_unique<Window>(*this); }

private:
    static QString Kinds(const TZentroCloudFileTypes& kinds)
    {
        QList<int> sorted = kinds.values();
        std::sort(sorted.begin(), sorted.end());
        QStringList out;
        for (int k : sorted)
            out << QString::number(k);
        return out.join(',');
    }
    struct Client : IZentroCloudInterface
    {
        explicit Client(FakeCloud& f) : f(f) {}
        std::optional<std::vector<TZentroCloudFile>> CheckPendingFiles(const TZentroCloudFileTypes& kinds,
                                                                       const QString& task) override
        {
            f.calls << QStringLiteral("pending %1 %2").arg(Kinds(kinds), task).trimmed();
            return f.pending;
        }
        std::optional<std::vector<TZentroCloudFile>> CheckUnsentFiles(const TZentroCloudFileTypes& kinds) override
        {
            f.calls << QStringLiteral("unsent ") + Kinds(kinds);
            return f.unsent;
        }
        std::optional<TZentroCloudConnectionState> CheckConnection(int kind) override
        {
            f.calls << QStringLiteral("connection %1").arg(kind);
            auto it = f.connection.find(kind);
            return it == f.connection.end() ? std::optional<TZentroCloudConnectionState>(TZentroCloudConnectionState{})
                                             : it->second;
        }
        FakeCloud& f;
    };
    struct Window : ICloudCheckList
    {
        explicit Window(FakeCloud& f) : f(f) {}
        void ShowModal(const TCloudCheckFolders& folders, const std::vector<TZentroCloudFile>&) override
        {
            ++f.windowsShown;
            f.folders = folders;
        }
        FakeCloud& f;
    };
};

class CloudCheck : public test::SettingsFixture
{
protected:
    void SetUp() override
    {
        test::SettingsFixture::SetUp();
        SetPromptService(&prompts);
    }
    void TearDown() override
    {
        SetPromptService(nullptr);
        test::SettingsFixture::TearDown();
    }
    // The settings object of a company whose dashboard export is on or off.
    std::unique_ptr<TParametri> settings(bool dashboard, const QString& address)
    {
        TParamList company, workstation;
        company.SetValue(QStringLiteral("HR_Cloud_Attivo"), dashboard ? QStringLiteral("si") : QStringLiteral("no"));
        company.SetValue(QStringLiteral("HR_ZentroCloud_IPAddress"), address);
        memory = std::make_unique<test::InMemorySettings>(company, workstation);
        return memory->load(QStringLiteral("Variz"));
    }
    void account(const char* key) { putParam(company(), QStringLiteral("ALTRA"), QString::fromLatin1(key), QStringLiteral("si")); }

    ScriptedPromptService prompts;
    FakeCloud cloud;
    std::unique_ptr<test::InMemorySettings> memory;
};

const QString kUnsent = QStringLiteral(
    "ATTENZIONE: nel corso dell'ultima procedura di export di ZentroCloud non è stato possibile inviare 2 file della "
    "Dashboard o di Nimbara/Ledgivo!\r\nFar riferimento al log di ZentroCloud per verificare i problemi riscontrati: "
    "i dati in attesa verranno inviati non appena ripristinata la funzionalità dell'export.");
const QString kExportFailed =
    QStringLiteral("ATTENZIONE, non è stato possibile verificare lo stato degli export verso il cloud:\r\n\r\n");
const QString kServicesFailed =
    QStringLiteral("ATTENZIONE, non è stato possibile verificare lo stato dei servizi Cloud:\r\n\r\n");

TEST_F(CloudCheck, NoAccountOnMeansNoCallAndNoWindow)
{
    account("HR_Nimbara_Attivo"); // of another company: not this one's
    conn().executeImmediate(QStringLiteral("UPDATE PARAMETRI SET ID_AZIENDA = 'ALTRA'"));
    const auto p = settings(false, QStringLiteral("127.0.0.1"));
    ControllaStatoCloud(company(), TControlliCloud{}, *p, conn(), &cloud);
    EXPECT_TRUE(cloud.addresses.isEmpty());
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(CloudCheck, AsksTheServiceForTheKindsOfTheAccountsOnAndWarnsByAnswer)
{
    TZentroCloudFile file;
    file.FileName = QStringLiteral("stat.json");
    const QString dashboard3 = QStringLiteral(
        "ATTENZIONE: ZentroCloud non dispone al momento di connessione ad Internet, non sarà pertanto possibile "
        "esportare i dati statistici della Dashboard fino a quando la connettività non verrà ripristinata!");
    const QString hub6 = QStringLiteral(
        "ATTENZIONE: si è verificato un errore nella connessione a Nimbara/Ledgivo, non sarà pertanto possibile "
        "esportare i relativi dati e fatture elettroniche fino a quando il problema non verrà risolto!\r\n\r\ntimeout");
    const QString task = QStringLiteral("NimbaraSecondario_") + QString::number(CalcCRC32Raw("AZIENDA", 7), 16).toUpper();
    struct Case
    {
        const char* name;
        bool dashboard;
        std::vector<const char*> accounts;
        TControlliCloud checks;
        std::function<void(FakeCloud&)> script;
        QStringList calls;
        QStringList messages;
        int windows;
    };
    const Case cases[] = {
        {"dashboard only, files not sent, no internet", true, {}, {true, true, false, false, true},
         [&](FakeCloud& f) { f.unsent = std::vector<TZentroCloudFile>(2, file); f.connection[1] = TZentroCloudConnectionState{3, {}}; },
         {"unsent 1", "connection 1"}, {kUnsent, dashboard3}, 0},
        {"main hub and button pads, pending files shown, error of the hub", false,
         {"HR_Nimbara_Attivo", "HR_PulsantieraWeb_Attivo"}, {true, true, false, true, true},
         [&](FakeCloud& f) { f.pending = std::vector<TZentroCloudFile>{file}; f.connection[2] = TZentroCloudConnectionState{6, QStringLiteral("timeout")}; },
         {"pending 2,3,6", "connection 2"}, {hub6}, 1},
        {"secondary hub: its task name, no button pads", false,
         {"HR_NimbaraSecondario_Attivo", "HR_PulsantieraWeb_Attivo"}, {false, false, true, true, true},
         [](FakeCloud&) {}, {QStringLiteral("pending 2 ") + task, "connection 2"}, {}, 0},
        {"no answer about files, then state 7 of the dashboard stops before the hub", true,
         {"HR_Nimbara_Attivo"}, {true, true, false, false, true},
         [](FakeCloud& f) { f.unsent.reset(); f.connection[1] = TZentroCloudConnectionState{7, QStringLiteral("rotto")}; },
         {"unsent 1,2,6", "connection 1"},
         {kExportFailed + QStringLiteral("Nessuna risposta ricevuta dal servizio ZentroCloud!"), kServicesFailed + QStringLiteral("rotto")}, 0},
        {"connection check off", true, {}, {true, true, false, false, false},
         [](FakeCloud&) {}, {"unsent 1"}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        conn().executeImmediate(QStringLiteral("DELETE FROM PARAMETRI"));
        for (const char* key : c.accounts)
            account(key);
        FakeCloud fresh;
        c.script(fresh);
        ScriptedPromptService shown;
        SetPromptService(&shown);
        const auto p = settings(c.dashboard, QStringLiteral("10.0.0.5"));
        ControllaStatoCloud(company(), c.checks, *p, conn(), &fresh);
        EXPECT_EQ(fresh.calls, c.calls);
        EXPECT_EQ(shown.messages(), c.messages);
        EXPECT_EQ(fresh.windowsShown, c.windows);
        EXPECT_EQ(fresh.addresses, QStringList{QStringLiteral("10.0.0.5")});
        for (const auto& a : shown.asked())
            EXPECT_EQ(a.type, MsgDlgType::Warning);
    }
}

TEST_F(CloudCheck, AnEmptyServiceAddressGivesBothWarningsWithoutAnyCall)
{
    account("HR_Nimbara_Attivo");
    const auto p = settings(false, QString());
    ControllaStatoCloud(company(), TControlliCloud{}, *p, conn(), &cloud);
    const QString why = QStringLiteral("Indirizzo del servizio ZentroCloud non specificato!");
    EXPECT_EQ(prompts.messages(), (QStringList{kExportFailed + why, kServicesFailed + why}));
    EXPECT_TRUE(cloud.calls.isEmpty());
}

// The activation question answered as a test says.
class Answer : public IAttivazioneFatturaElettronica
{
public:
    explicit Answer(std::optional<bool> a) : answer(a) {}
    std::optional<bool> ChiediFatturaElettronica() override
    {
        ++asked;
        return answer;
    }
    std::optional<bool> answer;
    int asked = 0;
};

TEST_F(CloudCheck, TheEInvoiceAnswerIsStoredWithTheNoticeAndAClosedQuestionComesBack)
{
    seedMinimal();
    TParametriAzienda::Options o;
    o.postazione = host();
    TParametriAzienda store(company(), conn(), o);
    const struct
    {
        std::optional<bool> answer;
        const char* attivo;     // nullptr: no row
        bool askedAgain;
    } cases[] = {{std::nullopt, nullptr, true}, {false, "no", false}, {true, "si", false}};
    for (const auto& c : cases) {
        conn().executeImmediate(QStringLiteral("DELETE FROM PARAMETRI WHERE ID_PARAMETRO STARTING 'HR_FattElett'"));
        auto p = settings(false, {});
        p->fattElett_Attiva = false;
        p->fattElett_Avviso = false;
        const QString cortesia = p->fattElett_DescFatturaCortesia;
        Answer answer(c.answer);
        ImpostaFatturaElettronica(answer, store, *p);
        EXPECT_EQ(DaChiedereFatturaElettronica(*p, 2026, 3, 2), c.askedAgain);
        EXPECT_EQ(value(company(), Variant::null(), QStringLiteral("HR_FattElett_Attivo")).toString(),
                  c.attivo ? QString::fromLatin1(c.attivo) : QString());
        EXPECT_EQ(value(company(), Variant::null(), QStringLiteral("HR_FattElett_Avviso")).toString(),
                  c.attivo ? QStringLiteral("si") : QString());
        EXPECT_EQ(p->fattElett_Attiva, c.answer.value_or(false));
        const bool on = c.answer.value_or(false);
        EXPECT_EQ(value(company(), Variant::null(), QStringLiteral("HR_FattElett_DescFatturaProforma")).toString(),
                  on ? kDescFatturaCortesiaElettronica : QString());
        EXPECT_EQ(p->fattElett_DescFatturaCortesia, on ? kDescFatturaCortesiaElettronica : cortesia);
        if (c.attivo)
            EXPECT_EQ(store.GetStringParam(QStringLiteral("HR_FattElett_Avviso"), {}), QStringLiteral("si"));
    }
    // Before 2019 nobody is asked.
    auto p = settings(false, {});
    EXPECT_FALSE(DaChiedereFatturaElettronica(*p, 2018, 12, 31));
    EXPECT_TRUE(DaChiedereFatturaElettronica(*p, 2019, 1, 1));
}

} // namespace
