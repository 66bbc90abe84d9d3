// Unattended starts of the built variz program in a home of its own, on the databases that
// "varizctl dbinfo --create" makes (as the README's run command leaves them): a completed
// start, the starts that end with their message, and one copy per session.
#include "common/text/codificatesto.h"
#include "support/isolatedenvironment.h"
#include "support/varizctlrun.h"
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <unistd.h>

namespace variz::test {
namespace {

const QString kProgram = QStringLiteral(VARIZ_BIN_DIR "/variz");
const QStringList kAuto = {QStringLiteral("/headless"), QStringLiteral("/u:ADMIN"), QStringLiteral("/a:AZIENDA")};

class VarizProgram : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_env.emplace(m_dir.path());
        ASSERT_TRUE(m_env->valid());
        m_env->env().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const CtlRun r = RunVarizctl({QStringLiteral("dbinfo"), QStringLiteral("--create")}, m_env->env());
        ASSERT_EQ(r.code, 0) << r;
    }

    void start(QProcess& p, const QStringList& args, const QString& program = kProgram)
    {
        p.setProcessEnvironment(m_env->env());
        p.start(program, args);
        ASSERT_TRUE(p.waitForStarted(10000));
    }

    CtlRun run(const QStringList& args, const QString& program = kProgram)
    {
        QProcess p;
        start(p, args, program);
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            return {-1, {}, QStringLiteral("timeout")};
        }
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    QString config() const { return m_env->dataHome() + QStringLiteral("/variz/config.fdb"); }

    QTemporaryDir m_dir;
    std::optional<IsolatedEnvironment> m_env;
};

TEST_F(VarizProgram, UnattendedStartCompletesAndEndsCleanly)
{
    const CtlRun r = run(kAuto + QStringList{QStringLiteral("/exitafterstart")});
    EXPECT_EQ(r.code, 0) << r;
    EXPECT_TRUE(r.err.contains(QStringLiteral("[49/52]"))) << r;
    EXPECT_TRUE(r.err.contains(QStringLiteral("SetServerReady\nAvvioCompletato"))) << r;
    const CtlRun series = RunVarizctl({QStringLiteral("sql"), QStringLiteral("SELECT DESCRIZIONE FROM SEZIONALI")}, m_env->env());
    EXPECT_TRUE(series.out.contains(QStringLiteral("Variz - Fattura Default"))) << series;
}

struct Failure
{
    const char* name;
    QStringList args;
    bool renamed;
    bool password;
    const char* message;
};

class VarizProgramFailure : public VarizProgram, public ::testing::WithParamInterface<Failure> {};

TEST_P(VarizProgramFailure, EndsWithItsMessageAndANonZeroExit)
{
    QString program = kProgram;
    if (GetParam().renamed) {
        program = m_dir.filePath(QStringLiteral("gestionale"));
        ASSERT_TRUE(link(QFile::encodeName(kProgram).constData(), QFile::encodeName(program).constData()) == 0
                    || QFile::copy(kProgram, program));
    }
    if (GetParam().password) {
        const CtlRun r = RunVarizctl({QStringLiteral("sql"), QStringLiteral("--db"), config(),
                                      QStringLiteral("UPDATE UTENTI SET PASSWD = '%1' WHERE USERNAME = 'ADMIN'")
                                          .arg(CodificaTesto(QStringLiteral("segreta")))}, m_env->env());
        ASSERT_EQ(r.code, 0) << r;
    }
    const CtlRun r = run(GetParam().args + QStringList{QStringLiteral("/exitafterstart")}, program);
    EXPECT_EQ(r.code, 1) << r;
    EXPECT_TRUE(r.err.contains(QString::fromUtf8(GetParam().message))) << r;
    EXPECT_FALSE(r.err.contains(QStringLiteral("\nAvvioCompletato"))) << r;
}

INSTANTIATE_TEST_SUITE_P(
    Failures, VarizProgramFailure,
    ::testing::Values(
        Failure{"UnknownWorkstation", kAuto + QStringList{QStringLiteral("/h:NESSUNA")}, false, false, "Postazione non riconosciuta!"},
        Failure{"RenamedExecutable", kAuto, true, false, "File eseguibile non riconosciuto!"},
        Failure{"UserWithPassword", kAuto, false, true,
                "Impossibile effettuare il login automatico: l'utente o l'azienda richiedono la password."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VarizProgram, ASecondCopyIsAskedNomessageRunsBesideAndAKilledCopyBlocksNothing)
{
    QProcess first;
    start(first, kAuto);
    // The first copy holds the instance lock before its progress starts.
    QString err;
    for (int i = 0; i < 600 && !err.contains(QStringLiteral("[1/52]")); ++i) {
        first.waitForReadyRead(200);
        err += QString::fromUtf8(first.readAllStandardError());
    }
    ASSERT_TRUE(err.contains(QStringLiteral("[1/52]"))) << err.toStdString();

    const CtlRun asked = run(kAuto + QStringList{QStringLiteral("/exitafterstart")});
    EXPECT_EQ(asked.code, 0) << asked;
    EXPECT_FALSE(asked.err.contains(QStringLiteral("[1/52]"))) << asked << " (the answer No ends it before the start)";

    const CtlRun beside = run(kAuto + QStringList{QStringLiteral("/exitafterstart"), QStringLiteral("/nomessage")});
    EXPECT_EQ(beside.code, 0) << beside;
    EXPECT_TRUE(beside.err.contains(QStringLiteral("AvvioCompletato"))) << beside;

    ::kill(pid_t(first.processId()), SIGKILL);
    first.waitForFinished();
    const CtlRun after = run(kAuto + QStringList{QStringLiteral("/exitafterstart")});
    EXPECT_EQ(after.code, 0) << after;
    EXPECT_TRUE(after.err.contains(QStringLiteral("AvvioCompletato"))) << after;
}

} // namespace
} // namespace variz::test
