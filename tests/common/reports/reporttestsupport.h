#pragma once
// What the report tests share: the application that fonts need, external tools over PDF
// files, and the Italian money text computed independently of the engine.
#include <QGuiApplication>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cstdlib>

namespace variz::test {

inline void EnsureGuiApp()
{
    if (QGuiApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char arg0[] = "test_common_reports";
    static char* argv[] = {arg0, nullptr};
    new QGuiApplication(argc, argv);
}

// Standard output of a program; empty when it cannot run.
inline QString RunTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of one page (1-based) of a PDF file.
inline QString PdfPageText(const QString& pdf, int page)
{
    return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                                 QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
}

inline int PdfPageCount(const QString& pdf)
{
    const QString info = RunTool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return 0;
}

// Cents as "1.234,50", written out digit by digit.
inline QString ItalianMoney(long long cents)
{
    const bool neg = cents < 0;
    const long long a = neg ? -cents : cents;
    QString whole = QString::number(a / 100);
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u'.');
    return (neg ? QStringLiteral("-") : QString()) + whole + u',' + QStringLiteral("%1").arg(a % 100, 2, 10, QChar(u'0'));
}

} // namespace variz::test
