#include "hotel/reports/forms/previewpagefile.h"
#include "common/core/errors.h"
#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace variz {

namespace {

constexpr quint32 Firma = 0x56504731;   // "VPG1"
constexpr quint32 Versione = 1;

} // namespace

void SalvaPagineReport(const ReportDocument& pagine, const QString& path)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, f.errorString()));
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_0);
    s << Firma << Versione << quint32(pagine.size());
    for (const ReportPage& p : pagine) {
        s << p.sizeMm() << quint32(p.elements().size());
        for (const ReportElement& e : p.elements())
            s << qint32(e.kind) << e.rect << e.text << e.font << qint32(e.flags) << e.image << e.lineWidth;
    }
    if (s.status() != QDataStream::Ok || !f.commit())
        throw Exception(QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, f.errorString()));
}

ReportDocument CaricaPagineReport(const QString& path)
{
    QFile f(path);
    if (!f.exists())
        throw Exception(QStringLiteral("File non trovato"));
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Impossibile leggere il file %1: %2").arg(path, f.errorString()));
    QDataStream s(&f);
    s.setVersion(QDataStream::Qt_6_0);
    quint32 firma = 0, versione = 0, n = 0;
    s >> firma >> versione >> n;
    if (firma != Firma || versione != Versione || s.status() != QDataStream::Ok)
        throw Exception(QStringLiteral("Il file %1 non è un report salvato").arg(path));
    ReportDocument pagine;
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
        QSizeF dim;
        quint32 elementi = 0;
        s >> dim >> elementi;
        ReportPage p(dim);
        for (quint32 j = 0; j < elementi && s.status() == QDataStream::Ok; ++j) {
            ReportElement e;
            qint32 tipo = 0, flags = 0;
            s >> tipo >> e.rect >> e.text >> e.font >> flags >> e.image >> e.lineWidth;
            e.kind = static_cast<ReportElement::Kind>(tipo);
            e.flags = flags;
            p.add(std::move(e));
        }
        pagine.push_back(std::move(p));
    }
    if (s.status() != QDataStream::Ok)
        throw Exception(QStringLiteral("Il file %1 è danneggiato").arg(path));
    return pagine;
}

} // namespace variz
