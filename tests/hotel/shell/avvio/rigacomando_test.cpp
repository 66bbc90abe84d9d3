// The back office's command line, the edition it runs as and the one copy per session.
#include "hotel/shell/avvio/edizione.h"
#include "hotel/shell/avvio/istanzasingola.h"
#include "hotel/shell/avvio/rigacomando.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace variz;

namespace {

struct SwitchCase
{
    const char* name;
    QStringList args;
    std::function<bool(const TRigaComando&)> check;
};

class RigaComandoTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(RigaComandoTest, ReadsTheSwitch)
{
    EXPECT_TRUE(GetParam().check(TRigaComando::Leggi(GetParam().args))) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Switches, RigaComandoTest,
    ::testing::Values(
        SwitchCase{"empty line leaves every flag off, terminal user included", {},
                   [](const TRigaComando& r) { return !r.terminalUser && !r.noMessage && !r.extra && r.utente.isEmpty(); }},
        SwitchCase{"mixed case is the same switch", {"/NoMessage"}, [](const TRigaComando& r) { return r.noMessage; }},
        SwitchCase{"double dash is accepted", {"--nomessage", "--headless"},
                   [](const TRigaComando& r) { return r.noMessage && r.headless; }},
        SwitchCase{"a switch with a value is not the switch", {"/nomessage=1"}, [](const TRigaComando& r) { return !r.noMessage; }},
        SwitchCase{"value keeps its case, prefix in capitals works", {"/U:Mario.Rossi"},
                   [](const TRigaComando& r) { return r.utente == QLatin1String("Mario.Rossi"); }},
        SwitchCase{"a later value wins", {"/a:Prima", "/a:Seconda"}, [](const TRigaComando& r) { return r.azienda == QLatin1String("Seconda"); }},
        SwitchCase{"an empty value is no value", {"/u:"}, [](const TRigaComando& r) { return r.utente.isEmpty(); }},
        SwitchCase{"extra with a number: the number is ignored", {"/extra", "12"},
                   [](const TRigaComando& r) { return r.extra && r.utente.isEmpty() && r.hostname.isEmpty(); }},
        SwitchCase{"terminal only by its switch", {"/terminal"}, [](const TRigaComando& r) { return r.terminalUser; }},
        SwitchCase{"edition and host", {"/p:rezu", "/h:Cassa-2"},
                   [](const TRigaComando& r) { return r.prgVersion == QLatin1String("rezu") && r.hostname == QLatin1String("Cassa-2"); }},
        SwitchCase{"exit after start", {"/exitafterstart", "/nohost", "/nobanner", "/logmenu", "/logcsepauto", "/noconfvivanbr"},
                   [](const TRigaComando& r) {
                       return r.exitAfterStart && r.noHost && r.noBanner && r.logMenu && r.logCSepAuto && r.noConfVivaNBR;
                   }}),
    [](const auto& info) { return std::to_string(info.index); });

struct EdizioneCase
{
    const char* p;
    const char* exe;
    int expected; // 0: not recognised
};

class EdizioneTest : public ::testing::TestWithParam<EdizioneCase> {};

TEST_P(EdizioneTest, TellsTheEditionBySwitchOrExecutable)
{
    const auto e = RiconosciEdizione(QString::fromLatin1(GetParam().p), QString::fromLatin1(GetParam().exe));
    EXPECT_EQ(e ? e->prgVersion : 0, GetParam().expected) << GetParam().p << " " << GetParam().exe;
}

INSTANTIATE_TEST_SUITE_P(Editions, EdizioneTest,
                         ::testing::Values(EdizioneCase{"", "/opt/bin/variz", 1}, EdizioneCase{"", "VARIZ", 1},
                                           EdizioneCase{"", "orlevo.exe", 2}, EdizioneCase{"DIRODO", "variz", 4},
                                           EdizioneCase{"beach", "", 5}, EdizioneCase{"", "rezu", 3},
                                           EdizioneCase{"", "gestionale", 0}, EdizioneCase{"altro", "variz-copia", 0}));

TEST(EdizioneNames, SwitchNameIsStoredAsTheEditionWritesIt)
{
    EXPECT_EQ(RiconosciEdizione(QStringLiteral("oRLEVO"), QString())->nomeEdizione, QStringLiteral("Orlevo"));
    EXPECT_EQ(TitoloApplicazione(3), QStringLiteral("Stayvane Rezu"));
}

TEST(IstanzaSingola, SecondCopyIsToldAndAKilledCopyBlocksNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        TIstanzaSingola prima(dir.path());
        const char ok = prima.Acquisisci() ? '1' : '0';
        (void)!write(ready[1], &ok, 1);
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, '1');

    TIstanzaSingola seconda(dir.path());
    EXPECT_FALSE(seconda.Acquisisci());

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    TIstanzaSingola dopo(dir.path());
    EXPECT_TRUE(dopo.Acquisisci());
    close(ready[0]);
    close(ready[1]);
}

} // namespace
