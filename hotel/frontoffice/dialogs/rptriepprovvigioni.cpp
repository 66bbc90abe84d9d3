#include "hotel/frontoffice/dialogs/rptriepprovvigioni.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/cursor.h"
#include "hotel/frontoffice/dialogs/valorivariant.h"
#include "common/reports/reportrenderer.h"
#include "common/text/rounding.h"
#include "hotel/frontoffice/dialogs/reportcolonne.h"

namespace variz {

namespace {

// Columns left to right: heading, field, width (mm), right-aligned.
struct Colonna
{
    const char* titolo;
    const char* campo;
    double larghezza;
    bool destra;
};

const Colonna Colonne[] = {
    {"Data", "DATA", 16, false},          {"T", "TIPO", 4, false},
    {"Numero", "NUMEROSUFFISSO", 14, false}, {"Totale doc.", "TOTALE", 17, true},
    {"Imponibile", "IMPONIBILE", 17, true}, {"IVA", "IVA", 15, true},
    {"Sospeso", "SOSPESO", 15, true},      {"Provvigione", "PROVVIGIONE", 17, true},
    {"Netto", "NETTO", 17, true},          {"Provv.tot.imp.", "PROVVIGIONESUIMP", 19, true},
    {"Netto imp.", "NETTOIMP", 17, true},
};

const char* const Totali[] = {"tot_totale", "tot_imponibile", "tot_iva", "tot_sospesi",
                              "tot_provvigioni", "tot_netto", "tot_provvigionisuimp", "tot_nettoimp"};

} // namespace

TrptRiepProvvigioni::TrptRiepProvvigioni()
{
    rpt.name = QStringLiteral("RiepProvvigioni");
    rpt.masterSource = QStringLiteral("Provvigioni");
    QStringList campi;
    std::vector<ColonnaReport> colonne;
    for (const auto& c : Colonne) {
        campi << QLatin1String(c.campo);
        colonne.push_back({QString::fromUtf8(c.titolo), QLatin1String(c.campo), c.larghezza, c.destra,
                           c.destra ? QStringLiteral("#,##0.00") : QString()});
    }
    righe.setFields(campi);
    ImpaginaColonne(rpt, colonne);
    // The summary: "Totali" and the totals under the money columns (from "Totale doc.").
    std::vector<QString> totali;
    for (const char* t : Totali)
        totali.push_back(QStringLiteral("[%1]").arg(QLatin1String(t)));
    AggiungiTotali(rpt, colonne, QStringLiteral("Totali"), 3, totali);
}

TrptRiepProvvigioni::Calcolo TrptRiepProvvigioni::Calcola(Currency totale, const Currency (&impo)[4],
                                                          const Currency (&iva)[4], double percprovv)
{
    Calcolo c;
    for (int i = 0; i < 4; ++i) {
        c.Imponibile += impo[i];
        c.Iva += iva[i];
    }
    c.Provvigione = RoundCurrency(totale.mulDouble(percprovv), RoundNearest);
    c.Netto = totale - c.Provvigione;
    c.ProvvigioneSuImp = RoundCurrency(c.Imponibile.mulDouble(percprovv), RoundNearest);
    c.NettoImp = c.Imponibile - c.ProvvigioneSuImp;
    return c;
}

void TrptRiepProvvigioni::Apri(Connection& conn, int codag, TDateTime dal, TDateTime al, const QString& tipi,
                               const QString& suffisso)
{
    QString sql = QStringLiteral("SELECT TIPO, NUMERO, DATA, TOTALE, IMPO1, IMPO2, IMPO3, IMPO4, IVA1, IVA2, IVA3, "
                                 "IVA4, SOSPESO, SUFFISSO FROM MOVFISC WHERE (TIPOCLI = 'A') AND (CODCLI = :codag) "
                                 "AND (DATA >= :dal) AND (DATA <= :al) AND ((TIPO = 'R' AND SOSPESO = 0) OR TIPO = 'F')");
    const QString lettere = tipi.trimmed().left(5);
    QStringList condizioni;
    for (int i = 0; i < lettere.size(); ++i)
        condizioni << QStringLiteral("(TIPO = :T%1)").arg(i);
    if (!condizioni.isEmpty())
        sql += QStringLiteral(" AND (") + condizioni.join(QStringLiteral(" OR ")) + u')';
    if (!suffisso.isEmpty())
        sql += QStringLiteral(" AND (SUFFISSO = :SUFFISSO)");
    sql += QStringLiteral(" ORDER BY DATA, TIPO, NUMERO");
    Cursor c(conn, sql);
    c.setParam(QStringLiteral("codag"), codag);
    c.setParam(QStringLiteral("dal"), Variant::fromDateTime(dal));
    c.setParam(QStringLiteral("al"), Variant::fromDateTime(al));
    for (int i = 0; i < lettere.size(); ++i)
        c.setParam(QStringLiteral("T%1").arg(i), QString(lettere[i].toUpper()));
    if (!suffisso.isEmpty())
        c.setParam(QStringLiteral("SUFFISSO"), suffisso);
    c.open();

    righe.clear();
    tot_totale = tot_imponibile = tot_iva = tot_sospesi = tot_provvigioni = tot_netto = tot_provvigionisuimp =
        tot_nettoimp = Currency();
    for (; !c.eof(); c.next()) {
        const Currency totale = ImportoDi(c.field(3));
        const Currency impo[4] = {ImportoDi(c.field(4)), ImportoDi(c.field(5)), ImportoDi(c.field(6)), ImportoDi(c.field(7))};
        const Currency iva[4] = {ImportoDi(c.field(8)), ImportoDi(c.field(9)), ImportoDi(c.field(10)), ImportoDi(c.field(11))};
        const Currency sospeso = ImportoDi(c.field(12));
        const Calcolo k = Calcola(totale, impo, iva, percprovv);
        const QString numero = c.field(1).isNullOrUnassigned() ? QString() : c.field(1).toString();
        const QString suff = c.field(13).isNullOrUnassigned() ? QString() : c.field(13).toString().trimmed();
        righe.appendRow({c.field(2), c.field(0), Variant(suff.isEmpty() ? numero : numero + u'/' + suff),
                         Variant(totale), Variant(k.Imponibile), Variant(k.Iva), Variant(sospeso),
                         Variant(k.Provvigione), Variant(k.Netto), Variant(k.ProvvigioneSuImp), Variant(k.NettoImp)});
        tot_totale += totale;
        tot_imponibile += k.Imponibile;
        tot_iva += k.Iva;
        tot_sospesi += sospeso;
        tot_provvigioni += k.Provvigione;
        tot_netto += k.Netto;
        tot_provvigionisuimp += k.ProvvigioneSuImp;
        tot_nettoimp += k.NettoImp;
    }
}

void TrptRiepProvvigioni::ApriAgenzia(Connection& conn, int codag, TDateTime dal, TDateTime al, const QString& tipi,
                                      const QString& suffisso)
{
    Cursor c(conn, QStringLiteral("SELECT RAGSOC, PROVVIGIONE FROM AGENZIE WHERE CODICE = :C"));
    c.setParam(QStringLiteral("C"), codag);
    c.open();
    if (c.eof())
        throw Exception(QStringLiteral("Agenzia %1 non trovata!").arg(codag));
    setTitolo(QStringLiteral("Riepilogo provvigioni di ") + TestoDi(c.field(0)));
    percprovv = (c.field(1).isNullOrUnassigned() ? 0.0 : c.field(1).toDouble()) / 100.0;
    Apri(conn, codag, dal, al, tipi, suffisso);
}

void TrptRiepProvvigioni::BindSources(ReportRenderer& renderer)
{
    TrptBaseElenchi::BindSources(renderer);
    renderer.addSource(QStringLiteral("Provvigioni"), righe);
    const Currency valori[] = {tot_totale,      tot_imponibile, tot_iva,              tot_sospesi,
                               tot_provvigioni, tot_netto,      tot_provvigionisuimp, tot_nettoimp};
    for (int i = 0; i < 8; ++i)
        renderer.setVariable(QLatin1String(Totali[i]),
                             Variant(Format(QStringLiteral("%m"), {Variant(valori[i])}, TFormatSettings::Italian())));
}

} // namespace variz
