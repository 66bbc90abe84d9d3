#include "common/reports/tdmreport.h"
#include "common/core/errors.h"
#include "common/reports/reportrenderer.h"
#include "common/reports/reporttemplates.h"
#include <QFile>
#include <QFileInfo>

namespace variz {

namespace {

QStringList Fields(const char* list)
{
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

const char* const PrenotazioniFields = "DAL AL ID_RISORSA ID_TIPORISORSA ID_TRATTAMENTO NOTE PREZZO_TOTALE PAGATOGIORN "
                                       "GIORNALIERO DESCRIZIONETRATT SIGLA DESCRIZIONETIPORIS NUMERO COGNOME NOME";

} // namespace

TdmReport::TdmReport()
{
    JvMemPrz.setFields(Fields("AL CODICEDITTA DAL NOTE DESCRIZIONETRATT DESCRIZIONETIPORIS NUMERO NOMECLIENTE PREZZO_TOTALE"));
    JvMemPag.setFields(Fields("CODICECLI ID_RISORSA DATA DESCRIZIONE IMPORTO GIORNALIERO TIPOPAG NUMERO COGNOME NOME"));
    JvMemPrenotazioni.setFields(Fields(PrenotazioniFields) << QStringLiteral("CODICEDITTA") << QStringLiteral("RAGSOC"));
    JvMemPrenotazioniDett.setFields(Fields(PrenotazioniFields));
    JvMemClienti.setFields(Fields("CODICE COGNOME NOME INDIRIZZO CAP CITTA PROVINCIA NAZIONE TELEFONO CELLULARE EMAIL "
                                  "CODCORR DATANASCITA"));
    JvMemRisorse.setFields(Fields("ID CODICECLI DAL AL ID_RISORSA ID_TIPORISORSA ID_TRATTAMENTO NOTE DESCRIZIONETRATT "
                                  "SIGLA DESCRIZIONETIPORIS NUMERO COGNOME NOME DESCRIZIONEZONA SIGLAZONA "
                                  "NUMERORISORSA"));
    JvMemSospesi.setFields(Fields("SOMMAPREZZI SOMMAPAGAMENTI NUMERORISORSA COGNOMENOME PARTENZA"));
    JvMemStatistiche.setFields(Fields("GIORNALIERO NUMERO DESCRIZIONEGRUPPO TOTALEPRZ DURATAMEDIA TOTALEPREZZI "
                                      "DESCRIZIONECLIENTE"));
    JvMemConsuntiviTotali.setFields(Fields("VENDPRENOT PAGAPRENOT CARDPRENOT DIFFPRENOT VENDGIORN PAGAGIORN CARDGIORN "
                                           "DIFFGIORN DATA1 DATA2"));
    JvMemConsuntiviRisorse.setFields(Fields("ID_TIPORISORSA DESCRIZIONETIPORIS QTAPRENOT QTAGIORN VALPRENOT VALGIORN"));
    JvMemListini.setFields(Fields("IDLISTINO ID_ZONA ID_TRATTAMENTO ID_PERIODO ID_GIORNO PREZZO DES_TRATT DES_ZONA "
                                  "DES_PERIODO DES_LISTINO"));
    JvMemCard.setFields(Fields("TCODE COGNOME NOME IMPORTO RESIDUO RESIDUOCREDITO CAUZIONE TIPO SCADENZA"));
    JvMemRicevutaMultiplaMaster.setFields(Fields("AL DAL CODICEDITTA NOTE DESCRIZIONETRATT DESCRIZIONETIPORIS NUMERO "
                                                 "NOMECLIENTE PREZZO_TOTALE"));
    jvMemRicevutaMultiplaDetail.setFields(Fields("DESCRIZIONETRATT DESCRIZIONETIPORIS NUMERO IMPORTO"));
    // The sources every report has until a type is bound.
    dataSources.insert(QStringLiteral("RicevutaMultiplaMaster"), &JvMemRicevutaMultiplaMaster);
    dataSources.insert(QStringLiteral("RicevutaMultiplaDetail"), &jvMemRicevutaMultiplaDetail);
}

void TdmReport::AssegnaDataset(int tipo)
{
    struct Binding
    {
        const char* name;
        const TableRowSource TdmReport::*table;
    };
    auto bind = [this](bool clear, std::initializer_list<Binding> list) {
        if (clear)
            dataSources.clear();
        for (const Binding& b : list)
            dataSources.insert(QString::fromLatin1(b.name), &(this->*b.table));
    };
    switch (tipo) {
    case 0: bind(false, {{"Sorgente dati", &TdmReport::JvMemPrz}}); break;
    case 1: bind(false, {{"Sorgente dati", &TdmReport::JvMemPag}}); break;
    case 2:
        bind(true, {{"Sorgente dati", &TdmReport::JvMemPrenotazioni},
                    {"Sorgente dati detail", &TdmReport::JvMemPrenotazioniDett},
                    {"Sorgente dati risorse", &TdmReport::JvMemRisorse}});
        break;
    case 3:
        bind(true, {{"DatiPrenotazioni", &TdmReport::JvMemPrenotazioni},
                    {"DatiPagamenti", &TdmReport::JvMemPag},
                    {"DatiCliente", &TdmReport::JvMemClienti}});
        break;
    case 4: bind(true, {{"Sorgente dati", &TdmReport::JvMemRisorse}}); break;
    case 5: bind(true, {{"Sorgente dati", &TdmReport::JvMemSospesi}}); break;
    case 6: bind(true, {{"Sorgente dati", &TdmReport::JvMemStatistiche}}); break;
    case 7:
        bind(true, {{"DatiTotali", &TdmReport::JvMemConsuntiviTotali},
                    {"DatiPerRisorsa", &TdmReport::JvMemConsuntiviRisorse}});
        break;
    case 8: bind(true, {{"DatiCliente", &TdmReport::JvMemClienti}}); break;
    case 9: bind(true, {{"DatiListini", &TdmReport::JvMemListini}}); break;
    case 10: bind(true, {{"ElencoCard", &TdmReport::JvMemCard}}); break;
    default: throw Exception(QStringLiteral("Parametri non specificati"));
    }
}

bool TdmReport::frxDesignerLoadReport(TDBFileSystem& fs, ITemplateLoadDialog& dialog)
{
    QString dbReport, extReport;
    int tipo = -1;
    if (!dialog.Execute(ElencoReportDB(fs), dbReport, extReport, tipo))
        return false;
    bool loaded = false;
    if (IsVoceReportDB(dbReport)) {
        frxReport = ReportLayout::fromJson(LeggiReportDB(fs, dbReport));
        reportFileName = dbReport;
        loaded = true;
    } else if (!extReport.isEmpty()) {
        QFile f(extReport);
        if (!f.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("Impossibile leggere il file %1: %2").arg(extReport, f.errorString()));
        frxReport = ReportLayout::fromJson(f.readAll());
        reportFileName = extReport;
        loaded = true;
    }
    AssegnaDataset(tipo);
    return loaded;
}

bool TdmReport::frxDesignerSaveReport(TDBFileSystem& fs, ITemplateSaveDialog& dialog,
                                      const std::function<bool(const QString&)>& ask)
{
    QString nome, cartella;
    bool locale = false;
    if (reportFileName.startsWith(PrefissoPostazione)) {
        nome = reportFileName.mid(4);
        locale = true;
    } else if (reportFileName.startsWith(PrefissoAzienda)) {
        nome = reportFileName.mid(4);
    } else if (!reportFileName.isEmpty()) {
        const QFileInfo fi(reportFileName);
        nome = fi.fileName();
        cartella = fi.absolutePath();
    }
    QString dbReport, extReport;
    if (!dialog.Execute(nome, locale, cartella, dbReport, extReport))
        return false;
    if (!dbReport.isEmpty())
        return SalvaReportDB(fs, dbReport, locale, frxReport.toJson(), ask, reportFileName);
    if (!extReport.isEmpty())
        return SalvaReportFile(extReport, frxReport.toJson(), ask, reportFileName);
    return false;
}

ReportDocument TdmReport::Prepare() const
{
    ReportRenderer renderer(frxReport);
    for (auto it = dataSources.cbegin(); it != dataSources.cend(); ++it)
        renderer.addSource(it.key(), *it.value());
    return renderer.render();
}

} // namespace variz
