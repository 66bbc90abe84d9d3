#include "common/net/mapicontrol.h"
#include <QFile>
#include <QTemporaryDir>
#include "support/printers.h"
#include <gtest/gtest.h>

using namespace variz;

namespace {

// A stand-in for the desktop's mail handler: records its arguments, one a line, and exits
// with the code it is told.
struct FakeHandler
{
    QTemporaryDir dir;
    QString script = dir.filePath(QStringLiteral("mail-handler"));
    QString record = dir.filePath(QStringLiteral("args.txt"));

    explicit FakeHandler(int exitCode)
    {
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\nexit %2\n")
                    .arg(record)
                    .arg(exitCode)
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QStringList arguments() const
    {
        QFile f(record);
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
};

struct Outcome
{
    int success = 0, abort = 0, error = 0, code = 0;
    void attach(TMapiControl& m)
    {
        m.OnSuccess = [this](TMapiControl&) { ++success; };
        m.OnUserAbort = [this](TMapiControl&) { ++abort; };
        m.OnMapiError = [this](TMapiControl&, int c) {
            ++error;
            code = c;
        };
    }
};

} // namespace

TEST(TMapiControl, HandsTheMailToTheHandler)
{
    FakeHandler handler(0);
    TMapiControl mail;
    Outcome out;
    out.attach(mail);
    mail.MailProgram = handler.script;
    mail.Subject = QStringLiteral("Preventivo è pronto");
    mail.Body = QStringLiteral("Buongiorno");
    mail.Recipients = {QStringLiteral("a@example.com"), QStringLiteral("b@example.com")};
    mail.BlindCopyTo = {QStringLiteral("archivio@example.com")};
    mail.AttachedFiles = {QStringLiteral("/tmp/doc/preventivo.pdf")};

    EXPECT_TRUE(mail.Sendmail());
    EXPECT_EQ(out.success, 1);
    EXPECT_EQ(handler.arguments(),
              (QStringList{"--utf8", "--bcc", "archivio@example.com", "--subject", "Preventivo è pronto", "--body",
                           "Buongiorno", "--attach", "/tmp/doc/preventivo.pdf", "--to", "a@example.com", "--to", "b@example.com"}));
    EXPECT_EQ(mail.DisplayFileName(), QStringList{"preventivo.pdf"});

    mail.AttachedFiles.clear();
    EXPECT_TRUE(mail.Sendmail());
    EXPECT_EQ(mail.DisplayFileName(), QStringList{"preventivo.pdf"}) << "kept when nothing is attached";

    mail.Reset();
    EXPECT_TRUE(mail.Recipients.isEmpty());
    EXPECT_TRUE(mail.Subject.isEmpty());
    EXPECT_TRUE(mail.DisplayFileName().isEmpty());
}

TEST(TMapiControl, AddressesNeverBecomeOptions)
{
    TMapiControl mail;
    mail.Recipients = {QStringLiteral("--attach"), QStringLiteral("/home/user/.ssh/id_rsa"),
                       QStringLiteral("mailto:x@example.com?attach=/etc/passwd")};
    const QStringList args = mail.Arguments();
    EXPECT_EQ(args, (QStringList{"--utf8", "--to", "--attach", "--to", "/home/user/.ssh/id_rsa", "--to",
                                 "mailto:x@example.com?attach=/etc/passwd"}));
}

TEST(TMapiControl, FailuresAreReportedByEvents)
{
    FakeHandler failing(4);
    TMapiControl mail;
    Outcome out;
    out.attach(mail);
    mail.Recipients = {QStringLiteral("a@example.com")};

    mail.MailProgram = failing.script;
    EXPECT_FALSE(mail.Sendmail());
    EXPECT_EQ(out.error, 1);
    EXPECT_EQ(out.code, 4);

    mail.MailProgram = failing.dir.filePath(QStringLiteral("no-such-program"));
    EXPECT_FALSE(mail.Sendmail());
    EXPECT_EQ(out.abort, 1);
    EXPECT_EQ(out.success, 0);
}
