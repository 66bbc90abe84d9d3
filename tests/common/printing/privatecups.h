#pragma once
// PrivateCups: a CUPS scheduler of the test's own, in a temporary folder, listening on a free
// port of 127.0.0.1, with one raw queue "raw" (the default) on a file device. The queue's
// only filter passes the bytes through unchanged, because a file device without any filter
// writes nothing. The process environment's CUPS_SERVER points the program's CUPS calls at it.
#include "printingfixture.h"
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <cups/cups.h>
#include <sys/stat.h>

namespace variz::test {

class PrivateCups
{
public:
    static constexpr const char* Program = "/usr/sbin/cupsd";

    // Empty when it runs; otherwise why it could not start (the tests skip with it).
    QString start()
    {
        if (!QFileInfo::exists(QLatin1String(Program)))
            return QStringLiteral("cupsd is not installed (package cups)");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        // The filters run as the scheduler's unprivileged user: it must reach the spool.
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 0711);
        for (const char* sub : {"conf/ppd", "spool/tmp", "cache", "state", "log", "out"})
            QDir().mkpath(m_dir.filePath(QLatin1String(sub)));
        port = ClosedPort();
        const QString d = m_dir.path();
        write(QStringLiteral("conf/cupsd.conf"),
              QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nDefaultAuthType None\nWebInterface No\n"
                             "Browsing No\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(port));
        write(QStringLiteral("conf/cups-files.conf"),
              QStringLiteral("FileDevice Yes\nServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                             "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                             "AccessLog %1/log/access_log\nPageLog %1/log/page_log\nSystemGroup root\n")
                  .arg(d));
        write(QStringLiteral("conf/printers.conf"),
              QStringLiteral("<DefaultPrinter raw>\nInfo raw\nDeviceURI file://%1\nState Idle\nAccepting Yes\n"
                             "Shared No\n</DefaultPrinter>\n")
                  .arg(output()));
        write(QStringLiteral("conf/ppd/raw.ppd"),
              QStringLiteral("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                             "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"RAWFILE.PPD\"\n"
                             "*Manufacturer: \"Test\"\n*Product: \"(Raw)\"\n*ModelName: \"Raw device\"\n"
                             "*ShortNickName: \"Raw device\"\n*NickName: \"Raw device\"\n*PSVersion: \"(3010.000) 0\"\n"
                             "*cupsVersion: 2.4\n*cupsFilter: \"application/vnd.cups-raw 0 gziptoany\"\n"));
        m_process.start(QLatin1String(Program), {QStringLiteral("-f"), QStringLiteral("-c"), m_dir.filePath("conf/cupsd.conf"),
                                                 QStringLiteral("-s"), m_dir.filePath("conf/cups-files.conf")});
        if (!m_process.waitForStarted(5000))
            return QStringLiteral("cupsd did not start: ") + m_process.errorString();
        // CUPS reads the server once per process: every test of the run uses this scheduler.
        qputenv("CUPS_SERVER", QByteArray("127.0.0.1:") + QByteArray::number(port));
        for (QDeadlineTimer t(15000); !t.hasExpired(); QThread::msleep(100)) {
            if (m_process.state() != QProcess::Running)
                return QStringLiteral("cupsd stopped: ") + QString::fromLocal8Bit(ReadAll(m_dir.filePath("log/error_log")));
            cups_dest_t* dests = nullptr;
            const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
            cupsFreeDests(n, dests);
            if (n > 0)
                return {};
        }
        return QStringLiteral("cupsd did not answer");
    }

    ~PrivateCups()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(10000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString output() const { return m_dir.filePath(QStringLiteral("out/out.prn")); }

    // Waits until the newest job of the queue, titled title, has left the scheduler; true when
    // it completed. The device file then holds its bytes.
    bool waitForJob(const QString& title)
    {
        for (QDeadlineTimer t(20000); !t.hasExpired(); QThread::msleep(100)) {
            cups_job_t* jobs = nullptr;
            const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "raw", 0, CUPS_WHICHJOBS_ALL);
            const cups_job_t* newest = nullptr;
            for (int i = 0; i < n; ++i) {
                if (jobs[i].id > m_lastJob && (!newest || jobs[i].id > newest->id))
                    newest = &jobs[i];
            }
            const bool found = newest && QString::fromUtf8(newest->title) == title;
            const ipp_jstate_t state = found ? newest->state : IPP_JSTATE_PENDING;
            if (found && state >= IPP_JSTATE_STOPPED)
                m_lastJob = newest->id;
            cupsFreeJobs(n, jobs);
            if (state >= IPP_JSTATE_STOPPED)
                return state == IPP_JSTATE_COMPLETED;
        }
        return false;
    }

    int port = 0;

private:
    void write(const QString& name, const QString& text)
    {
        QFile f(m_dir.filePath(name));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
    QProcess m_process;
    int m_lastJob = 0;
};

} // namespace variz::test
