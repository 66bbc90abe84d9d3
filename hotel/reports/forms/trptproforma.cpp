#include "hotel/reports/forms/trptproforma.h"
#include "common/core/formatsettings.h"
#include "common/db/cursor.h"
#include "hotel/fiscal/documents/lineafattura1.h"
#include "hotel/reports/forms/formatovalutareport.h"
#include <cmath>

namespace variz {

namespace {

QString Soldi(Currency c)
{
    return CurrToStrF(c, FloatFormat::Currency, 2, TFormatSettings::Italian());
}

} // namespace

TrptProforma::TrptProforma(const TImpostazioniFormDocumenti& imp, int codicePrenotazione, TDateTime dataCheckOut)
    : TrptFattura(imp)
{
    rpt.name = QStringLiteral("Proforma");
    CostruisciDettaglio();
    const double w = Larghezza();
    Testo(rpt.summary, 0, 36, w, 4.5, QStringLiteral("[lblTassaSoggiorno]"), 8);
    if (codicePrenotazione >= 0 && imp.connessione)
        m_dettaglio = DettaglioCalcoloRetta(*imp.connessione, codicePrenotazione, dataCheckOut);
    if (m_dettaglio.isEmpty())
        return;   // no band: it takes no room
    Testo(rpt.summary, 0, 42, w, 5, QStringLiteral("DETTAGLIO CALCOLO RETTA"), 9, true);
    Testo(rpt.summary, 0, 48, w, 4, QStringLiteral("[lblRowDettaglioRetta]"), 8, false, false, true);
    rpt.summary.height = 61;
}

QString TrptProforma::DettaglioCalcoloRetta(Connection& conn, int codicePrenotazione, TDateTime dataCheckOut)
{
    Cursor cur(conn, QStringLiteral(
        "SELECT D.AL, D.DAL, R.SCONTOIMP, R.PREZZO, R.SCONTOPERC, R.IMPORTO, D.TRATT, R.QUANTITA, "
        "T.DESCRIZIONE AS TIPOPAX, P.SIGLA AS SIGLA "
        "FROM DETTPREN D JOIN DETTPAXRETTA R ON R.IDDETTPREN = D.ID "
        "JOIN TIPIPAX T ON T.ID = R.IDTIPOPAX JOIN PRODOTTI P ON P.ID = D.ID_PRODOTTO "
        "WHERE D.CODPRE = :CODPRE"));
    cur.setParam(QStringLiteral("CODPRE"), Variant(codicePrenotazione));
    cur.open();
    const double checkOut = std::floor(dataCheckOut);
    QString t;
    for (; !cur.eof(); cur.next()) {
        const double dal = std::floor(cur.field(1).toDateTime());
        if (dal > checkOut)
            continue;
        const double al = std::min(std::floor(cur.field(0).toDateTime()), checkOut);
        t += QStringLiteral("  %1 gg,").arg(qint64(al - dal));
        t += QStringLiteral(" %1,%2 %3 a %4,")
                 .arg(cur.field(9).isNull() ? QString() : cur.field(9).toString())
                 .arg(cur.field(7).isNull() ? 0 : cur.field(7).toInt())
                 .arg(cur.field(8).toString().left(80), Soldi(cur.field(3).toCurrency()));
        const Currency scontoImp = cur.field(2).isNull() ? Currency() : cur.field(2).toCurrency();
        const Currency scontoPerc = cur.field(4).isNull() ? Currency() : cur.field(4).toCurrency();
        if (scontoImp > Currency())
            t += QStringLiteral("sc. %1,").arg(Soldi(scontoImp));
        else if (scontoPerc > Currency())
            t += QStringLiteral("sc. %1%,").arg(scontoPerc.toString(u','));
        t += QStringLiteral("imp.") + Soldi(cur.field(5).isNull() ? Currency() : cur.field(5).toCurrency());
        t += QStringLiteral("\n\r");
    }
    return t;
}

std::vector<TrptFattura::Colonna> TrptProforma::Colonne() const
{
    const double w = Larghezza();
    return {{QStringLiteral("GIORNO"), QStringLiteral("Data"), 0, 20, false},
            {QStringLiteral("DESCRIZIONE"), QStringLiteral("Descrizione"), 20, w - 110, false},
            {QStringLiteral("VOCE"), QString(), w - 90, 45, false},
            {QStringLiteral("IMPORTO"), QStringLiteral("[lblImp]"), w - 45, 45, true}};
}

std::vector<Variant> TrptProforma::Riga(const TLineaFattura1& l) const
{
    return {Variant(l.giorno == 0 ? QString()
                                  : FormatDateTime(QStringLiteral("dd/mm/yy"), l.giorno, TFormatSettings::Italian())),
            Variant(l.descrizione), Variant(l.voce),
            Variant(l.importo == Currency() ? QString() : FormatoValutaReport(l.importo))};
}

void TrptProforma::Riempi(const TFattura& documento)
{
    TrptFattura::Riempi(documento);
    // The rate detail's lines end in LF CR; the printed label breaks at the LF.
    QString testo = m_dettaglio;
    testo.remove(u'\r');
    while (testo.endsWith(u'\n'))
        testo.chop(1);
    etichette[QStringLiteral("lblRowDettaglioRetta")] = testo;
}

} // namespace variz
