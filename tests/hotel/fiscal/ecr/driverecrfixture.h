#pragma once
// The renderer tests of the driver-program registers (RCH, Ditron, Wincor, Vexil): a
// register folder, the workstation settings of the send context, and the fake driver
// program, started by the sender through a small script or running on its own.
#include "ecrtestsupport.h"
#include "ecrtestutil.h"
#include "hotel/settings/params/postazione.h"
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace variz::test {

// Command lists compared as text, one line each, so that a failure shows them readably.
inline std::string Righe(const QStringList& righe)
{
    return righe.join(u'\n').toStdString();
}

class DriverECRTest : public RendererTest
{
protected:
    QTemporaryDir dir;
    TParamList params;
    std::unique_ptr<TPostazione> ws;
    QProcess running;

    QString path(const QString& name) const { return dir.filePath(name); }
    void set(const char* key, const QString& value) { params.SetValue(QString::fromLatin1(key), value); }

    // The settings as they stand become the send context of s (call after set).
    void invio(int waitMs = 5000)
    {
        ws = std::make_unique<TPostazione>(QStringLiteral("pc"), QStringLiteral("1"), nullptr, params);
        s.invio.postazione = ws.get();
        s.invio.registerFolder = dir.path();
        s.invio.waitMs = waitMs;
    }

    // The driver program that the sender starts ("7Ext_Rc_FileExe"): the fake on input
    // (the script's first argument when inputFromArgument) and output.
    void programma(const QString& input, const QString& output, const QString& script, bool inputFromArgument = false)
    {
        const QString file = path(QStringLiteral("driver.sh"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nexec '%1' %2 '%3' '%4'\n")
                    .arg(QStringLiteral(VARIZ_BIN_DIR "/fake_register_driver"),
                         inputFromArgument ? QStringLiteral("\"$1\"") : QStringLiteral("'%1'").arg(input), output, script)
                    .toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        set("7Ext_Rc_FileExe", file);
    }
    // A driver that runs on its own (Ditron, Vexil).
    void avvia(const QString& input, const QString& output, const QString& script)
    {
        running.start(QStringLiteral(VARIZ_BIN_DIR "/fake_register_driver"), {input, output, script});
        ASSERT_TRUE(running.waitForStarted());
    }
    // Every input the fake took, in order, as lines.
    QStringList ricevuto(const QString& output) const
    {
        QFile f(output + QStringLiteral(".journal"));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QString t = QString::fromLatin1(f.readAll());
        t.chop(2);
        return t.split(QStringLiteral("\r\n"));
    }
    void TearDown() override
    {
        if (running.state() != QProcess::NotRunning) {
            running.kill();
            running.waitForFinished();
        }
    }
};

} // namespace variz::test
