#include "common/pdf/tpdfdocumentmanager.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstdio>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <vector>

namespace variz {

namespace {

const QString PaginaSuffisso = QStringLiteral(".pag");

// A code names one file inside the document's folder: no separators, no parent step.
bool CodiceValido(const QString& codice)
{
    return !codice.trimmed().isEmpty() && codice != u"." && codice != u".." && !codice.contains(u'/') &&
           !codice.contains(u'\\') && !codice.contains(QChar(0));
}

} // namespace

QString CodicePaginaPdf(const QString& codice, int pagina)
{
    return pagina <= 1 ? codice : codice + PaginaSuffisso + QString::number(pagina);
}

QString TPdfDocumentManager::PercorsoRelativo(TDocumentType tipo, TDateTime data)
{
    QString percorso = QStringLiteral("DOCFISC/") + CartellaTipoDocumento(tipo);
    if (tipo == dtProforma)
        return percorso;
    int anno = 0, mese = 0, giorno = 0;
    DecodeDate(data, anno, mese, giorno);
    return percorso + u'/' + QString::number(anno) + u'/' + TFormatSettings::Italian().LongMonthNames.at(mese - 1);
}

TPdfDocumentManager::TPdfDocumentManager(const QString& radice, const QString& codice, TDocumentType tipo,
                                         TDateTime data, IReportPdf* report)
    : TPdfExport(report), m_codice(codice)
{
    if (radice.trimmed().isEmpty())
        throw Exception(QStringLiteral("Impossibile esportare in pdf: cartella dei documenti clienti non impostata."));
    if (codice.trimmed().isEmpty())
        throw Exception(QStringLiteral("Impossibile esportare in pdf un documento senza codice."));
    if (!CodiceValido(codice))
        throw Exception(QStringLiteral("Impossibile esportare in pdf: codice documento non valido \"%1\".").arg(codice));
    QDir dir(radice);
    if (!dir.exists())
        throw Exception(QStringLiteral("Impossibile esportare in pdf directory esportazione non trovata."));
    for (const QString& livello : PercorsoRelativo(tipo, data).split(u'/')) {
        const bool presente = QFileInfo(dir.filePath(livello)).isDir();
        if ((!presente && !dir.mkdir(livello)) || !dir.cd(livello))
            throw Exception(QStringLiteral("Impossibile creare la cartella %1").arg(dir.filePath(livello)));
    }
    m_cartella = dir.path();
}

QString TPdfDocumentManager::FilePdf() const
{
    return QDir(m_cartella).filePath(m_codice + QStringLiteral(".pdf"));
}

QStringList TPdfDocumentManager::FilePagine() const
{
    const QRegularExpression nome(QStringLiteral("^") + QRegularExpression::escape(m_codice + PaginaSuffisso) +
                                  QStringLiteral("([0-9]+)\\.pdf$"));
    std::vector<std::pair<long long, QString>> pagine;
    for (const QString& f : QDir(m_cartella).entryList(QDir::Files)) {
        const QRegularExpressionMatch m = nome.match(f);
        if (m.hasMatch())
            pagine.emplace_back(m.captured(1).toLongLong(), QDir(m_cartella).filePath(f));
    }
    std::sort(pagine.begin(), pagine.end());
    QStringList out;
    for (const auto& p : pagine)
        out << p.second;
    return out;
}

void TPdfDocumentManager::DeleteFileIfExists()
{
    QStringList files = FilePagine();
    files.prepend(FilePdf());
    for (const QString& f : files)
        if (QFileInfo::exists(f) && !QFile::remove(f))
            throw Exception(QStringLiteral("Impossibile eliminare il file %1").arg(f));
}

void TPdfDocumentManager::ExportPdf()
{
    if (!QDir(m_cartella).exists())
        throw Exception(QStringLiteral("Impossibile esportare in pdf directory esportazione non trovata."));
    TPdfExport::ExportPdf(FilePdf());
}

void TPdfDocumentManager::MergePdf()
{
    const QStringList pagine = FilePagine();
    if (pagine.isEmpty())
        return;
    const QString destinazione = FilePdf();
    if (!QFileInfo::exists(destinazione))
        throw Exception(QStringLiteral("Impossibile unire le pagine: manca il file %1").arg(destinazione));
    const QString parziale = destinazione + QStringLiteral(".unione");
    try {
        QStringList sorgenti = pagine;
        sorgenti.prepend(destinazione);
        std::vector<std::unique_ptr<QPDF>> aperti;
        QPDF unito;
        unito.emptyPDF();
        QPDFPageDocumentHelper pagineUnite(unito);
        for (const QString& s : sorgenti) {
            auto pdf = std::make_unique<QPDF>();
            pdf->processFile(QFile::encodeName(s).constData());
            for (QPDFPageObjectHelper& p : QPDFPageDocumentHelper(*pdf).getAllPages())
                pagineUnite.addPage(p, false);
            aperti.push_back(std::move(pdf));
        }
        QPDFWriter w(unito, QFile::encodeName(parziale).constData());
        w.write();
    } catch (const std::exception& e) {
        QFile::remove(parziale);
        throw Exception(QStringLiteral("Impossibile unire le pagine del documento %1: %2")
                            .arg(m_codice, QString::fromLocal8Bit(e.what())));
    }
    // rename(2) replaces the old file in one step: a reader sees the old or the whole new one.
    if (std::rename(QFile::encodeName(parziale).constData(), QFile::encodeName(destinazione).constData()) != 0) {
        QFile::remove(parziale);
        throw Exception(QStringLiteral("Impossibile sostituire il file %1").arg(destinazione));
    }
    for (const QString& p : pagine)
        if (!QFile::remove(p))
            throw Exception(QStringLiteral("Impossibile eliminare il file %1").arg(p));
}

} // namespace variz
