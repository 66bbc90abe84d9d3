#include "hotel/fiscal/documents/stampadocumentofile.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/register/rclinelink.h"
#include <QDir>
#include <QSaveFile>

namespace variz {

namespace {

QString Importo(Currency c)
{
    return CurrToStrF(c, FloatFormat::Fixed, 2, TFormatSettings::Italian());
}

} // namespace

TStampaDocumentoFile::TStampaDocumentoFile(QString cartella, TRCLineLink* link)
    : m_cartella(std::move(cartella)), m_link(link)
{
}

bool TStampaDocumentoFile::SuRegistratore(const TFattura& documento) const
{
    return documento.tipo == tdScontrino;
}

QStringList TStampaDocumentoFile::RigheScontrino(const TFattura1& documento)
{
    QStringList righe;
    for (int i = 0; i < documento.NumLinee(); ++i) {
        const TLineaFattura1& l = documento.Get(i);
        if (l.importo == Currency())
            continue;
        righe << TFattura1::NormalizzaTestoECR(l.articolo.trimmed()).left(32) + u'\t' + Importo(l.importo);
    }
    righe << QStringLiteral("TOTALE\t") + Importo(documento.totale);
    return righe;
}

QString TStampaDocumentoFile::TestoDocumento(const TFattura& d)
{
    const TFormatSettings& fs = TFormatSettings::Italian();
    QStringList t;
    for (const QString& s : d.intestaz)
        if (!s.trimmed().isEmpty())
            t << s;
    QString numero = QString::number(d.num);
    if (!d.suffix.isEmpty())
        numero += u'/' + d.suffix;
    t << QStringLiteral("%1 %2 del %3").arg(d.Gettipodocumento(), numero, FormatDateTime(QStringLiteral("dd/mm/yyyy"), d.data, fs));
    if (d.notaCredito)
        t << QStringLiteral("NOTA DI CREDITO");
    if (const auto* f1 = dynamic_cast<const TFattura1*>(&d)) {
        for (int i = 0; i < f1->NumLinee(); ++i) {
            const TLineaFattura1& l = f1->Get(i);
            t << (l.importo == Currency() ? l.descrizione : l.descrizione + u'\t' + Importo(l.importo));
        }
    }
    for (int i = 1; i <= TImportiIva::Slots; ++i)
        if (d.imponibile[i] != Currency() || d.iva[i] != Currency())
            t << QStringLiteral("IVA %1%\t%2\t%3").arg(Importo(d.perciva[i]), Importo(d.imponibile[i]), Importo(d.iva[i]));
    t << QStringLiteral("TOTALE\t") + Importo(d.totale);
    for (const TPagamentoStampa& p : d.pagamentiStampa)
        t << (p.scadenza == 0 ? p.descrizione + u'\t' + Importo(p.importo)
                              : QStringLiteral("%1\t%2\tscad. %3")
                                    .arg(p.descrizione, Importo(p.importo),
                                         FormatDateTime(QStringLiteral("dd/mm/yyyy"), p.scadenza, fs)));
    for (const QString& n : d.note)
        if (!n.trimmed().isEmpty())
            t << n;
    return t.join(u'\n') + u'\n';
}

QString TStampaDocumentoFile::NomeFile(const TFattura& d) const
{
    if (!d.exportPdfFileName.isEmpty())
        return d.exportPdfFileName;
    const QString nome = QStringLiteral("%1_%2%3_%4.txt")
                             .arg(d.Gettipodocumento())
                             .arg(d.num)
                             .arg(d.suffix.isEmpty() ? QString() : u'_' + d.suffix)
                             .arg(FormatDateTime(QStringLiteral("yyyymmdd"), d.data, TFormatSettings::Italian()));
    return QDir(m_cartella).filePath(nome);
}

void TStampaDocumentoFile::Stampa(TFattura& documento)
{
    if (SuRegistratore(documento)) {
        auto* f1 = dynamic_cast<TFattura1*>(&documento);
        if (!f1)
            throw Exception(QStringLiteral("Documento senza righe: impossibile stamparlo sul registratore"));
        if (!m_link)
            throw Exception(QStringLiteral("Registratore di cassa non configurato"));
        const TRCSendResult r = m_link->Send(RigheScontrino(*f1));
        if (!r.ok)
            throw EStampaNonEseguita(r.message.isEmpty() ? QStringLiteral("Stampa dello scontrino non riuscita") : r.message);
        f1->FNonAggiungere = true;
        return;
    }
    const QString path = NomeFile(documento);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw Exception(QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, f.errorString()));
    f.write(TestoDocumento(documento).toUtf8());
    if (!f.commit())
        throw Exception(QStringLiteral("Impossibile scrivere il file %1: %2").arg(path, f.errorString()));
    if (auto* f1 = dynamic_cast<TFattura1*>(&documento))
        f1->FNonAggiungere = true;
}

} // namespace variz
