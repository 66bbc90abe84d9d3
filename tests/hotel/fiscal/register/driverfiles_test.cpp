#include "common/core/errors.h"
#include "hotel/fiscal/register/driverfilesenders.h"
#include "hotel/fiscal/register/rcsendcontext.h"
#include "hotel/settings/params/postazione.h"
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include "registertesthelpers.h"

using namespace variz;
using namespace variz::test;

namespace {

const QString ConnectionError = QStringLiteral("Si è verificato un errore durante il collegamento con il registratore di cassa");

// A register folder, the workstation settings and the fake driver program; the senders
// start a driver by name, so a small script stands for it and passes the fake its files.
class DriverFiles : public testing::Test
{
protected:
    QTemporaryDir dir;
    TParamList params;
    std::unique_ptr<TPostazione> ws;
    QProcess running;

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    TRCSendContext context(int waitMs = 5000)
    {
        ws = std::make_unique<TPostazione>(QStringLiteral("pc"), QStringLiteral("1"), nullptr, params);
        TRCSendContext c;
        c.postazione = ws.get();
        c.registerFolder = dir.path();
        c.waitMs = waitMs;
        return c;
    }
    void set(const char* key, const QString& value) { params.SetValue(QString::fromLatin1(key), value); }

    // A driver program for "7Ext_Rc_FileExe": runs the fake on input (the script's first
    // argument when inputFromArgument) and output, answering by mode.
    void driverProgram(const QString& input, const QString& output, const QString& mode, bool inputFromArgument = false)
    {
        const QString script = path("driver.sh");
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nexec '%1' %2 '%3' '%4'\n")
                    .arg(QStringLiteral(VARIZ_BIN_DIR "/fake_register_driver"),
                         inputFromArgument ? QStringLiteral("\"$1\"") : QStringLiteral("'%1'").arg(input), output, mode)
                    .toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        set("7Ext_Rc_FileExe", script);
    }
    QByteArray received(const QString& output) const
    {
        QFile f(output + QStringLiteral(".received"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void TearDown() override
    {
        if (running.state() != QProcess::NotRunning) {
            running.kill();
            running.waitForFinished();
        }
    }
};

} // namespace

TEST_F(DriverFiles, RchHeadsTheCommandsWithTheRegistersAddress)
{
    struct Case
    {
        const char* name;
        QString port;
        bool ethernet;
        QString address;
        QByteArray head;
    } cases[] = {
        {"SerialCom3", QStringLiteral("COM3"), false, QString(), "3\r\n9600,N,8,1\r\n5\r\n"},
        {"SerialShortPort", QStringLiteral("S1"), false, QString(), "S1\r\n9600,N,8,1\r\n5\r\n"},
        {"Network", QStringLiteral("COM3"), true, QStringLiteral("10.0.0.9"), "10.0.0.9\r\n"},
        {"NetworkWithoutAddress", QStringLiteral("COM3"), true, QString(), ""},
    };
    const QStringList commands{QStringLiteral("=R1/$100"), QStringLiteral("=R2/$200"), QStringLiteral("=T"),
                               QStringLiteral("=c"), QStringLiteral("=o")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString input = path("Scontrino.inp"), output = path("Scontrino.out");
        driverProgram(input, output, QStringLiteral("lines=0|OK|stampato"));
        set("7Ext_Rc_RCHEthernet", c.ethernet ? QStringLiteral("si") : QStringLiteral("no"));
        set("7Ext_Rc_RCHEthernetIP", c.address);
        TRCSendContext ctx = context();
        ctx.link.port = c.port;
        QStringList list = commands;
        EXPECT_NO_THROW(InviaComandiRCH(list, true, ctx));
        EXPECT_EQ(received(output), c.head + commands.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        EXPECT_EQ(list, (QStringList{QStringLiteral("0"), QStringLiteral("OK"), QStringLiteral("stampato")}))
            << "the list holds the driver's answer";
    }
}

TEST_F(DriverFiles, RchAnswersOtherThanOkAreConnectionErrors)
{
    struct Case
    {
        const char* mode;
        QString message;
    } cases[] = {
        {"lines=OK", ConnectionError + QStringLiteral(": risposta del driver incompleta.")},
        {"lines=0|ok", ConnectionError + QStringLiteral(": ok")},
        {"lines=0|ERR 12", ConnectionError + QStringLiteral(": ERR 12")},
    };
    for (const Case& c : cases) {
        const QString input = path("Scontrino.inp"), output = path("Scontrino.out");
        driverProgram(input, output, QString::fromLatin1(c.mode));
        QStringList list{QStringLiteral("=T")};
        EXPECT_EQ(raised([&] { InviaComandiRCH(list, true, context()); }).toStdString(), c.message.toStdString()) << c.mode;
    }
}

TEST_F(DriverFiles, AnAnswerLeftFromAnEarlierRunIsNeverTakenForThisOne)
{
    const QString input = path("Scontrino.inp"), output = path("Scontrino.out");
    write(output, "0\r\nOK\r\n");
    driverProgram(input, output, QStringLiteral("none"));
    QStringList list{QStringLiteral("=T")};
    const QString text = raised([&] { InviaComandiRCH(list, true, context()); });
    EXPECT_TRUE(text.startsWith(ConnectionError + QStringLiteral(": nessuna risposta"))) << text.toStdString();
}

TEST_F(DriverFiles, ADriverThatCannotBeStartedIsAnError)
{
    set("7Ext_Rc_FileExe", path("missing-driver"));
    QStringList list{QStringLiteral("=T")};
    EXPECT_TRUE(raised([&] { InviaComandiRCH(list, true, context()); }).startsWith(ConnectionError + QStringLiteral(": impossibile avviare")));
    EXPECT_TRUE(raised([&] { InviaComandiFileEseguibile(list, context()); }).startsWith(ConnectionError + QStringLiteral(": impossibile avviare")));
}

TEST_F(DriverFiles, AWindowsPathInTheSettingsIsRefused)
{
    set("7Ext_Rc_FileInput", QStringLiteral("C:\\Scontrino.inp"));
    QStringList list{QStringLiteral("=T")};
    EXPECT_TRUE(raised([&] { InviaComandiRCH(list, true, context()); }).contains(QStringLiteral("percorso di Windows")));
}

TEST_F(DriverFiles, DitronFirstLineEmptyIsSuccessAnythingElseTheError)
{
    struct Case
    {
        const char* mode;
        QString message;   // empty: success
    } cases[] = {
        {"lines=|0001 stampato", QString()},
        {"lines=Carta esaurita|x", ConnectionError + QStringLiteral(": Carta esaurita")},
    };
    for (const Case& c : cases) {
        const QString input = path("scontrino.inp"), output = path("scontrino.out");
        write(output, "stale answer\r\n");
        running.start(QStringLiteral(VARIZ_BIN_DIR "/fake_register_driver"), {input, output, QString::fromLatin1(c.mode)});
        ASSERT_TRUE(running.waitForStarted());
        QStringList list{QStringLiteral("VEND 1"), QStringLiteral("CHIUDI")};
        const QString text = raised([&] { InviaComandiFileScambio(list, true, context()); });
        EXPECT_EQ(text, c.message.isEmpty() ? QStringLiteral("(nothing raised)") : c.message) << c.mode;
        EXPECT_TRUE(list.isEmpty());
        running.waitForFinished();
        EXPECT_EQ(received(output), QByteArray("VEND 1\r\nCHIUDI\r\n"));
    }
}

TEST_F(DriverFiles, DitronWithoutADriverFailsWithinTheBoundAndWithdrawsTheRequest)
{
    const QString input = path("scontrino.inp");
    QStringList list{QStringLiteral("VEND 1")};
    const QString text = raised([&] { InviaComandiFileScambio(list, true, context(400)); });
    EXPECT_TRUE(text.startsWith(ConnectionError + QStringLiteral(": il driver non ha preso in carico"))) << text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(input)) << "a request nobody took is not left to be printed later";

    // A previous request still waiting means the driver is not working.
    write(input, "old\r\n");
    list = QStringList{QStringLiteral("VEND 1")};
    EXPECT_TRUE(raised([&] { InviaComandiFileScambio(list, true, context(300)); }).contains(QStringLiteral("richiesta precedente")));
}

TEST_F(DriverFiles, WincorRunsTheDriverOnTheInputFile)
{
    const QString input = path("Scontr.txt"), output = path("wincor.out");
    driverProgram(input, output, QStringLiteral("none"), true);
    EXPECT_NO_THROW(InviaComandiFileEseguibile({QStringLiteral("PLU 1"), QStringLiteral("caffè")}, context()));
    EXPECT_EQ(received(output), QByteArray("PLU 1\r\ncaff\xE8\r\n"));
}
