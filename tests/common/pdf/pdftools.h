#pragma once
// What the PDF tests need around the code under test: one QGuiApplication (text painting
// needs the font database; offscreen unless the run chose a platform), a small report that
// paints "Pagina N di M" on each sheet, and the poppler tools that read a PDF back.
#include "common/pdf/ireportpdf.h"
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>

namespace variz::test {

inline void ensureGuiApplication()
{
    static int argc = 1;
    static char name[] = "variz-test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv); // lives for the whole test run
    }
}

class PagineNumerate : public IReportPdf
{
public:
    explicit PagineNumerate(int pagine, QString titolo = QStringLiteral("Pagina"))
        : m_pagine(pagine), m_titolo(std::move(titolo)) {}
    int NumeroPagine() const override { return m_pagine; }
    void DisegnaPagina(QPainter& p, int pagina, const QRectF& area) override
    {
        p.drawText(area.topLeft() + QPointF(72, 72), QStringLiteral("%1 %2 di %3").arg(m_titolo).arg(pagina + 1).arg(m_pagine));
    }

private:
    int m_pagine;
    QString m_titolo;
};

// The text of a PDF (one page, or all with pagina 0), "" when pdftotext fails.
inline QString PdfText(const QString& file, int pagina = 0)
{
    QStringList args{QStringLiteral("-layout")};
    if (pagina > 0)
        args << QStringLiteral("-f") << QString::number(pagina) << QStringLiteral("-l") << QString::number(pagina);
    args << file << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The page count pdfinfo reads, -1 when it cannot read the file.
inline int PdfPages(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return -1;
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace variz::test
