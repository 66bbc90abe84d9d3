// Writing documents through the model: the rows and the accounting export record each kind
// leaves, the one transaction of a write, and the numbering.
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/db/statementcache.h"
#include "documentfixture.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/sceltedocumento.h"
#include "hotel/fiscal/documents/scritturadocumento.h"
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class ScritturaTest : public DocumentFixture
{
protected:
    // The head fields of a MOVFISC row.
    struct Head
    {
        QString tipo;
        int numero = 0;
        QString suffisso, tipocli;
        Variant codcli, idsezionale;
        Currency totale, impo[5], iva[5];
    };

    Head head(int codice)
    {
        Head h;
        Cursor cur(conn(), QStringLiteral("SELECT TIPO, NUMERO, SUFFISSO, TIPOCLI, CODCLI, IDSEZIONALE, TOTALE, IMPO1, IVA1, "
                                          "IMPO2, IVA2, IMPO3, IVA3, IMPO4, IVA4 FROM MOVFISC WHERE CODICE = :C"));
        cur.setParam(QStringLiteral("C"), Variant(codice));
        cur.open();
        EXPECT_FALSE(cur.eof()) << "no MOVFISC row " << codice;
        if (cur.eof())
            return h;
        h.tipo = cur.field(0).toString();
        h.numero = cur.field(1).toInt();
        h.suffisso = cur.field(2).isNull() ? QString() : cur.field(2).toString();
        h.tipocli = cur.field(3).isNull() ? QString() : cur.field(3).toString();
        h.codcli = cur.field(4);
        h.idsezionale = cur.field(5);
        h.totale = cur.field(6).toCurrency();
        for (int i = 1; i <= 4; ++i) {
            h.impo[i] = cur.field(5 + 2 * i).toCurrency();
            h.iva[i] = cur.field(6 + 2 * i).toCurrency();
        }
        return h;
    }

    // An issue window choosing a document of the given kind entry.
    TScelteDocumento scelte(int indice, int sezionale)
    {
        TScelteDocumento s;
        s.tipoDocIndex = indice;
        s.sezionale = sezionale;
        s.intestaz[0] = QStringLiteral("Mario Rossi");
        return s;
    }

    // Totals of slots 1 and 2 (22 % and 10 %).
    static void totali(TFattura& d, Currency imp1, Currency iva1, Currency imp2 = {}, Currency iva2 = {})
    {
        d.perciva[1] = Eur(22);
        d.imponibile[1] = imp1;
        d.iva[1] = iva1;
        d.perciva[2] = Eur(10);
        d.imponibile[2] = imp2;
        d.iva[2] = iva2;
        d.totale = imp1 + iva1 + imp2 + iva2;
    }

    // One whole write: choices, head, lines, payments, numbering, commit.
    int scrivi(TFattura1& d, const TScelteDocumento& s, const TScritturaDocumento& sc,
               const std::function<void(TFattura1&)>& prepara)
    {
        TTransazioneDocumento tx(*azienda, conn(), imp);
        try {
            d.ParametriComuni(tx, s);
            prepara(d);
            const int codice = sc.Scrivi(tx, d);
            tx.Commit();
            return codice;
        } catch (...) {
            tx.Rollback();
            throw;
        }
    }

    QString oggi(const TFattura& d) { return FormatDateTime(QStringLiteral("ddmmyyyy"), d.data, TFormatSettings::Italian()); }
};

TEST_F(ScritturaTest, ReceiptLeavesItsHeadLinesPaymentAndExportRecord)
{
    azi();
    const int serieR = serie(QStringLiteral("RF"), QStringLiteral("R"), 7, QStringLiteral("AB"));
    TFattura1 d;
    TScelteDocumento s = scelte(1, serieR);
    s.importoRiscosso = Eur(122);
    s.codCliente = 3;
    TScritturaDocumento sc;
    sc.movFisc.codClienteAgenzia = 3;
    sc.pagamenti.push_back(Pag(11, Eur(122), QStringLiteral("Mario Rossi")));
    const int codice = scrivi(d, s, sc, [](TFattura1& doc) {
        totali(doc, Eur(100), Eur(22));
        doc.AggiungiLinea(QStringLiteral("Pernottamento"), Eur(122), Eur(22), Eur(22), false, 1, {}, {});
    });

    const Head h = head(codice);
    EXPECT_EQ(h.tipo, QStringLiteral("R"));
    EXPECT_EQ(h.numero, 7);
    EXPECT_EQ(h.suffisso, QStringLiteral("AB"));
    EXPECT_EQ(h.idsezionale.toInt(), serieR);
    EXPECT_EQ(h.tipocli, QStringLiteral("P"));
    EXPECT_EQ(h.codcli.toInt(), 3);
    EXPECT_EQ(h.totale, Eur(122));
    EXPECT_EQ(h.impo[1], Eur(100));
    EXPECT_EQ(h.iva[1], Eur(22));
    for (int i = 2; i <= 4; ++i) {
        EXPECT_EQ(h.impo[i], Currency()) << i;
        EXPECT_EQ(h.iva[i], Currency()) << i;
    }
    EXPECT_EQ(count(QStringLiteral("LINEEFATTURE"), QStringLiteral("CODMOVFISC = %1 AND NUMEROLINEA = 1 AND IDALIQUOTAIVA = 1").arg(codice)), 1);
    EXPECT_EQ(count(QStringLiteral("MOVPAG"), QStringLiteral("CODMOVFISC = %1 AND IDTIPIPAGAMENTO = 11 AND IMPORTO = 122 "
                                                           "AND SCADENZA IS NULL AND UTENTE = 'MARIO'").arg(codice)), 1);
    EXPECT_EQ(prossimo(serieR), 8) << "the series advances in the same write";
    // A receipt paid in full carries no customer part.
    EXPECT_EQ(exportRecords(), QStringList{QStringLiteral("1~%1~7/AB~R~122,00~0,00~0~100,00~22,00~0,00~0,00~0,00~0,00~0,00~0,00")
                                               .arg(oggi(d))});
}

// Every statement of a write is prepared once per connection: the next receipt of the same
// shape prepares nothing and reads no fact twice.
TEST_F(ScritturaTest, NextReceiptPreparesNoStatement)
{
    azi();
    const int serieR = serie(QStringLiteral("RF"), QStringLiteral("R"), 1, QString());
    auto ricevuta = [&] {
        TFattura1 d;
        TScelteDocumento s = scelte(1, serieR);
        s.importoRiscosso = Eur(12.2);
        TScritturaDocumento sc;
        sc.pagamenti.push_back(Pag(11, Eur(12.2), QStringLiteral("Banco")));
        scrivi(d, s, sc, [](TFattura1& doc) {
            totali(doc, Eur(10), Eur(2.2));
            for (int i = 0; i < 5; ++i)
                doc.AggiungiLineaEx(QStringLiteral("Caffè"), 1, Eur(2.44), false, 1, Eur(22), Eur(22), 0, 0, false, false, 0);
        });
    };
    ricevuta();
    const int64_t prima = conn().statementCache().prepares();
    ricevuta();
    EXPECT_EQ(conn().statementCache().prepares(), prima);
    EXPECT_EQ(prossimo(serieR), 3);
}

struct InvoiceCase
{
    const char* name;
    bool notaCredito;
    int segno;
    const char* marker;
};

class InvoiceTest : public ScritturaTest, public ::testing::WithParamInterface<InvoiceCase> {};

TEST_P(InvoiceTest, InvoiceToAnAgencyLeavesSignedSlotsAndTheCustomerPartOfTheRecord)
{
    const InvoiceCase c = GetParam();
    azi();
    const int serieF = serie(QStringLiteral("FT"), QStringLiteral("F"), 12, QString());
    TFattura1 d;
    TScelteDocumento s = scelte(2, serieF);
    s.notaCredito = c.notaCredito;
    s.agenzia = 5;
    s.importoSospeso = Eur(177);
    s.dataDocumentoVisibile = true;
    s.dataDocumento = EncodeDate(2024, 3, 5);
    s.pagamenti.push_back({12, u'D', Eur(177)});
    TScritturaDocumento sc;
    sc.movFisc.codClienteAgenzia = 5;
    sc.movFisc.moreContab = QStringLiteral("~EXTRA");
    sc.sospeso = Eur(177);
    sc.pagamenti.push_back(Pag(12, Eur(177), QStringLiteral("Viaggi Sole"), true));
    const int codice = scrivi(d, s, sc, [](TFattura1& doc) {
        totali(doc, Eur(100), Eur(22), Eur(50), Eur(5));
        doc.AggiungiLinea(QStringLiteral("Soggiorno"), Eur(122), Eur(22), Eur(22), false, 1, {}, {});
        doc.AggiungiLinea(QStringLiteral("Ristorante"), Eur(55), Eur(10), Eur(10), false, 2, {}, {});
        doc.AggiungiLinea(QStringLiteral("Tassa"), Eur(0), Eur(0), Eur(0), true, 3, {}, {});
    });

    EXPECT_EQ(d.tipo, tdFattura);
    EXPECT_EQ(d.notaCredito, c.notaCredito);
    EXPECT_EQ(d.tipocliente, tcAgenzia);
    const Head h = head(codice);
    EXPECT_EQ(h.tipo, QStringLiteral("F"));
    EXPECT_EQ(h.numero, 12);
    EXPECT_EQ(h.suffisso, QString());
    EXPECT_EQ(h.tipocli, QStringLiteral("A"));
    EXPECT_EQ(h.codcli.toInt(), 5);
    EXPECT_EQ(h.totale, Eur(177) * c.segno);
    EXPECT_EQ(h.impo[1], Eur(100) * c.segno);
    EXPECT_EQ(h.iva[1], Eur(22) * c.segno);
    EXPECT_EQ(h.impo[2], Eur(50) * c.segno);
    EXPECT_EQ(h.iva[2], Eur(5) * c.segno);
    EXPECT_EQ(h.impo[3], Currency());
    EXPECT_EQ(h.impo[4], Currency());
    // The agency's exemption nature goes to its lines at rate 0 only.
    EXPECT_EQ(count(QStringLiteral("LINEEFATTURE"), QStringLiteral("CODMOVFISC = %1 AND NATURAESENZIONE = 'N3'").arg(codice)), 1);
    EXPECT_EQ(count(QStringLiteral("LINEEFATTURE"), QStringLiteral("CODMOVFISC = %1").arg(codice)), 3);
    // The open item is still to collect (TIPO "S") and carries the document's sign, as do
    // the head's unpaid part and the deferred payment, which carries the open item and its
    // due date (30 days, month end).
    const auto sospeso = row(QStringLiteral("SELECT PROGR, TIPO, TIPOCLI, CODCLI, IMPORTO, SOSPESO, IMPO1, IVA1, IMPO2, IVA2 "
                                            "FROM SOSPESI WHERE TIPODOC = 'F' AND NUMDOC = 12"));
    const QString m = c.segno < 0 ? QStringLiteral("-") : QString();
    EXPECT_EQ(sospeso, (std::map<QString, QString>{{QStringLiteral("PROGR"), sospeso.at(QStringLiteral("PROGR"))},
                                                   {QStringLiteral("TIPO"), QStringLiteral("S")},
                                                   {QStringLiteral("TIPOCLI"), QStringLiteral("A")},
                                                   {QStringLiteral("CODCLI"), QStringLiteral("5")},
                                                   {QStringLiteral("IMPORTO"), m + QStringLiteral("177")},
                                                   {QStringLiteral("SOSPESO"), m + QStringLiteral("177")},
                                                   {QStringLiteral("IMPO1"), m + QStringLiteral("100")},
                                                   {QStringLiteral("IVA1"), m + QStringLiteral("22")},
                                                   {QStringLiteral("IMPO2"), m + QStringLiteral("50")},
                                                   {QStringLiteral("IVA2"), m + QStringLiteral("5")}}));
    const int progr = sospeso.at(QStringLiteral("PROGR")).toInt();
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT SOSPESO FROM MOVFISC WHERE CODICE = %1").arg(codice)).toCurrency(),
              Eur(177) * c.segno);
    EXPECT_EQ(count(QStringLiteral("MOVPAG"), QStringLiteral("CODMOVFISC = %1 AND PROGRSOSPESI = %2 AND SCADENZA = '2024-04-30' "
                                                           "AND IMPORTO = %3").arg(codice).arg(progr).arg(177 * c.segno)), 1);
    EXPECT_EQ(exportRecords(),
              QStringList{QStringLiteral("1~05032024~12~F~%1~%2~5~%3~%4~%5~%6~0,00~0,00~0,00~0,00~EXTRA"
                                         "~5~Viaggi Sole~Via Roma 1~47921~Rimini~RN~01234567890~0541 1~0541 2~I~01234567890"
                                         "%7~%8")
                              .arg(QStringLiteral("0,00"), m + QStringLiteral("177,00"), m + QStringLiteral("100,00"),
                                   m + QStringLiteral("22,00"), m + QStringLiteral("50,00"), m + QStringLiteral("5,00"),
                                   QString::fromLatin1(c.marker))
                              .arg(codice)});
}

INSTANTIATE_TEST_SUITE_P(Kinds, InvoiceTest,
                         ::testing::Values(InvoiceCase{"Invoice", false, 1, "~F"},
                                           InvoiceCase{"CreditNote", true, -1, "~N"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScritturaTest, UnpaidCreditNoteLowersTheAgencysOpenBalance)
{
    azi();
    const int serieF = serie(QStringLiteral("FT"), QStringLiteral("F"), 1, QString());
    auto fattura = [&](bool notaCredito, Currency nonPagato) {
        TFattura1 d;
        TScelteDocumento s = scelte(2, serieF);
        s.notaCredito = notaCredito;
        s.agenzia = 5;
        s.importoSospeso = nonPagato;
        TScritturaDocumento sc;
        sc.movFisc.codClienteAgenzia = 5;
        sc.sospeso = nonPagato;
        sc.pagamenti.push_back(Pag(12, nonPagato, QStringLiteral("Viaggi Sole"), true));
        scrivi(d, s, sc, [&](TFattura1& doc) { totali(doc, nonPagato, Currency()); });
    };
    // The agency's open balance as its readers compute it: its invoices' open items.
    auto saldo = [&] {
        return SQLValueConn(conn(), QStringLiteral("SELECT SUM(SOSPESO) FROM SOSPESI WHERE TIPO = 'S' AND TIPOCLI = 'A' "
                                                   "AND TIPODOC = 'F' AND CODCLI = 5")).toCurrency();
    };
    fattura(false, Eur(177));
    EXPECT_EQ(saldo(), Eur(177));
    fattura(true, Eur(50));
    EXPECT_EQ(saldo(), Eur(127));
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT SUM(IMPORTO) FROM MOVPAG WHERE IDTIPIPAGAMENTO = 12")).toCurrency(),
              Eur(127));
}

struct PagamentoCase
{
    const char* name;
    std::function<void(TFattura&, TTransazioneDocumento&, int codice)> registra;
    // IDTIPIPAGAMENTO, IMPORTO, IMPORTOVALUTA, PROGRSOSPESI, NOTE of each row, by ID.
    std::vector<QString> righe;
};

class PagamentoTest : public ScritturaTest, public ::testing::WithParamInterface<PagamentoCase> {};

TEST_P(PagamentoTest, PaymentRowsCarryWhatTheCallerPasses)
{
    const PagamentoCase c = GetParam();
    azi();
    exec(QStringLiteral("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, TASSOCAMBIO, OBSOLETO, SATISPAY) "
                        "VALUES (13, 'Dollari', 'P', 1.10, ' ', ' ')"));
    exec(QStringLiteral("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, OBSOLETO, SATISPAY) "
                        "VALUES (14, 'Corrispettivo non pagato beni', 'S', ' ', ' ')"));
    exec(QStringLiteral("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, OBSOLETO, SATISPAY) "
                        "VALUES (15, 'Corrispettivo non pagato servizi', 'S', ' ', ' ')"));
    imp.tipoPagSospesiBeni = 14;
    imp.tipoPagSospesiServizi = 15;
    TFattura1 d;
    TTransazioneDocumento tx(*azienda, conn(), imp);
    d.ParametriComuni(tx, scelte(1, 0));
    const int codice = d.AggiornaMovFisc(tx, {});
    c.registra(d, tx, codice);
    tx.Commit();
    std::vector<QString> righe;
    Cursor cur(conn(), QStringLiteral("SELECT IDTIPIPAGAMENTO, IMPORTO, IMPORTOVALUTA, PROGRSOSPESI, NOTE FROM MOVPAG "
                                      "WHERE CODMOVFISC = %1 ORDER BY ID").arg(codice));
    for (cur.open(); !cur.eof(); cur.next()) {
        QStringList f;
        for (int i = 0; i < 5; ++i)
            f << (cur.field(i).isNull() ? QStringLiteral("-") : cur.field(i).toString());
        righe.push_back(f.join(u' '));
    }
    EXPECT_EQ(righe, c.righe);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, PagamentoTest,
    ::testing::Values(
        PagamentoCase{"CashInAForeignCurrency",
                      [](TFattura& d, TTransazioneDocumento& tx, int codice) {
                          // 42,00 paid with 50,00 in dollars: 8,00 of change in euro.
                          d.RegistraMovPag(tx, codice, 11, Eur(42), QStringLiteral("Banco"), 0, -1,
                                           QStringLiteral("Resto da cambio valuta"), 0, Eur(50), 13);
                      },
                      {QStringLiteral("13 50 55 - Resto da cambio valuta"), QStringLiteral("11 -8 - - Resto da cambio valuta")}},
        PagamentoCase{"NoCurrencyGiven",
                      [](TFattura& d, TTransazioneDocumento& tx, int codice) {
                          d.RegistraMovPag(tx, codice, 11, Eur(42), QStringLiteral("Banco"), 0, -1, {}, 0,
                                           Currency::fromUnits(-1), -1);
                      },
                      {QStringLiteral("11 42 - - -")}},
        PagamentoCase{"UnpaidGoodsAndServicesOfTheIssueWindow",
                      [](TFattura& d, TTransazioneDocumento& tx, int codice) {
                          TScelteDocumento s;
                          s.pagamenti.push_back({11, u'P', Eur(20)});
                          s.pagamenti.push_back({12, u'D', Eur(5)});
                          d.RegistraMovPag(tx, codice, s, QStringLiteral("Banco"), 700, {}, 0, Eur(30), Eur(12), 701, 702);
                      },
                      {QStringLiteral("11 20 - - -"), QStringLiteral("12 5 - 700 -"), QStringLiteral("14 30 - 701 -"),
                       QStringLiteral("15 12 - 702 -")}},
        PagamentoCase{"ReturnOfARegisterReceipt",
                      [](TFattura& d, TTransazioneDocumento& tx, int codice) {
                          d.tipo = tdScontrino;
                          d.RegistraMovPag(tx, codice, 11, Eur(42), QStringLiteral("Banco"), 0, -1, {}, 0,
                                           Currency::fromUnits(-1), -1, true);
                      },
                      {QStringLiteral("11 -42 - - -")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScritturaTest, OpenItemKeepsTheCardCode)
{
    azi();
    TFattura1 d;
    TTransazioneDocumento tx(*azienda, conn(), imp);
    d.ParametriComuni(tx, scelte(1, 0));
    d.totale = Eur(10);
    const int conCarta = d.AggiungiSospeso(tx, Eur(10), false, 0, false, 0, 4000000000123LL);
    const int senzaCarta = d.AggiungiSospeso(tx, Eur(10), true, 3, false, 0, 0);
    tx.Commit();
    EXPECT_EQ(row(QStringLiteral("SELECT TIPO, CODTESSERA FROM SOSPESI WHERE PROGR = %1").arg(conCarta)),
              (std::map<QString, QString>{{QStringLiteral("TIPO"), QStringLiteral("S")},
                                          {QStringLiteral("CODTESSERA"), QStringLiteral("4000000000123")}}));
    EXPECT_EQ(row(QStringLiteral("SELECT TIPO, TIPOCLI, CODCLI, CODTESSERA FROM SOSPESI WHERE PROGR = %1").arg(senzaCarta)),
              (std::map<QString, QString>{{QStringLiteral("TIPO"), QStringLiteral("S")},
                                          {QStringLiteral("TIPOCLI"), QStringLiteral("P")},
                                          {QStringLiteral("CODCLI"), QStringLiteral("3")},
                                          {QStringLiteral("CODTESSERA"), QStringLiteral("<null>")}}));
}

TEST_F(ScritturaTest, LinesAreStoredAsQuantityTimesPrice)
{
    azi();
    TFattura1 d;
    const int codice = scrivi(d, scelte(2, 0), TScritturaDocumento{}, [](TFattura1& doc) {
        doc.AggiungiLinea(QStringLiteral("Pernottamento"), Eur(122), Eur(22), Eur(22), false, 1, {}, {});
        doc.AggiungiLineaEx(QStringLiteral("Caffè"), 2, Eur(1.2), false, 1, Eur(10), Eur(10), 0, 0, false, false, 0);
        doc.AggiungiLineaDescrittiva(QStringLiteral("Soggiorno dal 3 al 5"));
    });
    QStringList righe;
    Cursor cur(conn(), QStringLiteral("SELECT QUANT, PREZZO, IMPORTO FROM LINEEFATTURE WHERE CODMOVFISC = %1 "
                                      "ORDER BY NUMEROLINEA").arg(codice));
    for (cur.open(); !cur.eof(); cur.next())
        righe << QStringLiteral("%1 x %2 = %3").arg(cur.field(0).toString(), cur.field(1).toString(), cur.field(2).toString());
    EXPECT_EQ(righe, (QStringList{QStringLiteral("1 x 122 = 122"), QStringLiteral("2 x 1.2 = 2.4"),
                                  QStringLiteral("0 x 0 = 0")}))
        << "an amount-only line is one unit at its amount; a text line has neither";
}

struct ProformaCase
{
    const char* name;
    bool confermato;
    const char* lettera;
    bool esportato;
};

class ProformaTest : public ScritturaTest, public ::testing::WithParamInterface<ProformaCase> {};

TEST_P(ProformaTest, ProformaKindLetterAndExportFollowTheConfirmation)
{
    const ProformaCase c = GetParam();
    azi();
    const int serieP = serie(QStringLiteral("PR"), QStringLiteral("P"), 4, QStringLiteral("R"));
    TFattura1 d;
    TScelteDocumento s = scelte(3, serieP);
    s.ristorante = true;
    s.importoRiscosso = Eur(55);
    TScritturaDocumento sc;
    sc.movFisc.confermato = c.confermato;
    const int codice = scrivi(d, s, sc, [](TFattura1& doc) { totali(doc, {}, {}, Eur(50), Eur(5)); });
    const Head h = head(codice);
    EXPECT_EQ(h.tipo, QString::fromLatin1(c.lettera));
    EXPECT_EQ(h.numero, 4) << "restaurant pro-formas are numbered in their series";
    EXPECT_EQ(h.suffisso, QStringLiteral("R"));
    EXPECT_EQ(h.tipocli, QStringLiteral("P"));
    EXPECT_EQ(h.impo[2], Eur(50));
    const QStringList records = exportRecords();
    if (c.esportato)
        EXPECT_EQ(records, QStringList{QStringLiteral("2~%1~4/R~P~55,00~0,00~0~0,00~0,00~50,00~5,00~0,00~0,00~0,00~0,00").arg(oggi(d))})
            << "a pro-forma exports its total as paid, with the letter P";
    else
        EXPECT_TRUE(records.isEmpty()) << "an unconfirmed document is never exported";
}

INSTANTIATE_TEST_SUITE_P(Confirmation, ProformaTest,
                         ::testing::Values(ProformaCase{"Confirmed", true, "Q", true},
                                           ProformaCase{"Unconfirmed", false, "P", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScritturaTest, NoExportRecordWhenAccountingExportIsOff)
{
    azi(false);
    const int serieR = serie(QStringLiteral("RF"), QStringLiteral("R"), 1, QString());
    TFattura1 d;
    scrivi(d, scelte(1, serieR), TScritturaDocumento{}, [](TFattura1& doc) { totali(doc, Eur(10), Eur(2.2)); });
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 1);
    EXPECT_TRUE(exportRecords().isEmpty());
}

TEST_F(ScritturaTest, UnpaidReceiptRecordCarriesTheCustomerPartAndCode)
{
    azi();
    TFattura1 d;
    TScelteDocumento s = scelte(0, 0);
    s.codCliente = 3;
    s.importoSospeso = Eur(12.2);
    TScritturaDocumento sc;
    sc.movFisc.codClienteAgenzia = 3;
    const int codice = scrivi(d, s, sc, [](TFattura1& doc) { totali(doc, Eur(10), Eur(2.2)); });
    EXPECT_EQ(exportRecords(),
              QStringList{QStringLiteral("1~%1~0~R~0,00~12,20~0~10,00~2,20~0,00~0,00~0,00~0,00~0,00~0,00"
                                         "~3~Rossi Mario~Via Po 2~10100~Torino~TO~~~~I~RSSMRA80A01L219X~~%2")
                              .arg(oggi(d))
                              .arg(codice)});
}

TEST_F(ScritturaTest, FailedPaymentInsertLeavesNoDocumentAndTheSeriesUnchanged)
{
    azi();
    const int serieR = serie(QStringLiteral("RF"), QStringLiteral("R"), 7, QStringLiteral("AB"));
    failInserts(QStringLiteral("MOVPAG"));
    TFattura1 d;
    TScritturaDocumento sc;
    sc.sospeso = Eur(5);
    sc.pagamenti.push_back(Pag(11, Eur(122), QStringLiteral("Mario Rossi")));
    try {
        scrivi(d, scelte(1, serieR), sc, [](TFattura1& doc) {
            totali(doc, Eur(100), Eur(22));
            doc.AggiungiLinea(QStringLiteral("Pernottamento"), Eur(122), Eur(22), Eur(22), false, 1, {}, {});
        });
        FAIL() << "the write must fail";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Errore durante l'aggiornamento di MOVPAG: "))) << e.message().toStdString();
    }
    for (const char* t : {"MOVFISC", "LINEEFATTURE", "SOSPESI", "MOVPAG", "EXPCONT"})
        EXPECT_EQ(count(QString::fromLatin1(t)), 0) << t;
    EXPECT_EQ(prossimo(serieR), 7);
    EXPECT_FALSE(conn().defaultTransaction().inTransaction());
    // The connection is usable again for the next document.
    repairInserts();
    TFattura1 d2;
    const int codice = scrivi(d2, scelte(1, serieR), sc, [](TFattura1& doc) { totali(doc, Eur(100), Eur(22)); });
    EXPECT_EQ(head(codice).numero, 7);
    EXPECT_EQ(prossimo(serieR), 8);
}

TEST_F(ScritturaTest, FailedHeadInsertRaisesTheTableMessage)
{
    azi();
    failInserts(QStringLiteral("MOVFISC"));
    TFattura1 d;
    TTransazioneDocumento tx(*azienda, conn(), imp);
    d.ParametriComuni(tx, scelte(1, 0));
    try {
        d.AggiornaMovFisc(tx, {});
        FAIL() << "the head insert must fail";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Errore durante l'aggiornamento di MOVFISC: "))) << e.message().toStdString();
    }
}

struct CentralCase
{
    const char* name;
    bool guasto;
};

class CentralTest : public ScritturaTest, public ::testing::WithParamInterface<CentralCase> {};

TEST_P(CentralTest, CentralNumberIsConfirmedOnSuccessAndGivenBackOnceOnFailure)
{
    const CentralCase c = GetParam();
    activateHub();
    azi();
    const int serieF = serie(QStringLiteral("FTC"), QStringLiteral("F"), 3, QString(), true);
    hub.next[QStringLiteral("FTC")] = 40;
    if (c.guasto)
        failInserts(QStringLiteral("MOVPAG"));
    TFattura1 d;
    TScelteDocumento s = scelte(2, serieF);
    s.agenzia = 5;
    TScritturaDocumento sc;
    sc.movFisc.codClienteAgenzia = 5;
    sc.pagamenti.push_back(Pag(11, Eur(10), QStringLiteral("Viaggi Sole")));
    bool failed = false;
    try {
        scrivi(d, s, sc, [](TFattura1& doc) { totali(doc, Eur(10), Eur(2.2)); });
    } catch (const Exception&) {
        failed = true;
    }
    EXPECT_EQ(d.num, 40);
    EXPECT_EQ(failed, c.guasto);
    if (c.guasto) {
        EXPECT_EQ(hub.invalidated, std::vector<int>{101});
        EXPECT_TRUE(hub.confirmed.empty());
        EXPECT_EQ(count(QStringLiteral("MOVFISC")), 0);
    } else {
        EXPECT_EQ(hub.confirmed, std::vector<int>{101});
        EXPECT_TRUE(hub.invalidated.empty());
        EXPECT_EQ(count(QStringLiteral("MOVFISC"), QStringLiteral("NUMERO = 40 AND TIPO = 'F'")), 1);
    }
    EXPECT_EQ(prossimo(serieF), 3) << "a central series is numbered by the hub";
}

INSTANTIATE_TEST_SUITE_P(Outcome, CentralTest,
                         ::testing::Values(CentralCase{"Written", false}, CentralCase{"Failed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct KindCase
{
    const char* name;
    int paese;
    bool rt;
    int indice;
    bool ddt;
    TTipoDocumento atteso;
};

class KindTest : public ScritturaTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindTest, IssueWindowEntryGivesTheKind)
{
    const KindCase c = GetParam();
    azi();
    imp.codicePaese = c.paese;
    imp.registroRT = c.rt;
    TFattura1 d;
    TScelteDocumento s = scelte(c.indice, 0);
    s.ddt = c.ddt;
    TTransazioneDocumento tx(*azienda, conn(), imp);
    d.ParametriComuni(tx, s);
    EXPECT_EQ(d.tipo, c.atteso);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, KindTest,
    ::testing::Values(KindCase{"NamedReceipt", 39, false, 0, false, tdRicevuta},
                      KindCase{"Receipt", 39, false, 1, false, tdRicevuta},
                      KindCase{"RegisterReceipt", 39, true, 1, false, tdScontrino},
                      KindCase{"Invoice", 39, false, 2, false, tdFattura},
                      KindCase{"Proforma", 39, false, 3, false, tdProforma},
                      KindCase{"ProformaPerHeading", 39, false, 4, false, tdProforma},
                      KindCase{"DeliveryNote", 39, false, 2, true, tdDdt},
                      KindCase{"SwissFirstIsInvoice", 41, false, 0, false, tdFattura},
                      KindCase{"SwissOtherIsProforma", 41, true, 1, false, tdProforma}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScritturaTest, RecalledNumberReplacesTheSeriesNumber)
{
    azi();
    const int serieR = serie(QStringLiteral("RF"), QStringLiteral("R"), 7, QString());
    TFattura1 d;
    TScelteDocumento s = scelte(1, serieR);
    s.riutilizzatoNumero = true;
    s.numeroRiutilizzato = 3;
    TTransazioneDocumento tx(*azienda, conn(), imp);
    d.ParametriComuni(tx, s);
    EXPECT_EQ(d.num, 3);
}

TEST_F(ScritturaTest, UnknownPaymentTypeIsRefused)
{
    azi();
    TFattura1 d;
    TTransazioneDocumento tx(*azienda, conn(), imp);
    d.ParametriComuni(tx, scelte(1, 0));
    const int codice = d.AggiornaMovFisc(tx, {});
    try {
        d.RegistraMovPag(tx, codice, 99, Eur(1), QStringLiteral("x"));
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tipo pagamento 99 sconosciuto!"));
    }
}

TEST_F(ScritturaTest, ExternalUniqueCodeIsTheHeadCode)
{
    azi();
    TFattura1 d;
    TTransazioneDocumento tx(*azienda, conn(), imp);
    d.ParametriComuni(tx, scelte(1, 0));
    d.FExternalUniqueId_Codice = 90001;
    EXPECT_EQ(d.AggiornaMovFisc(tx, {}), 90001);
    tx.Commit();
    EXPECT_EQ(count(QStringLiteral("MOVFISC"), QStringLiteral("CODICE = 90001")), 1);
}

TEST_F(ScritturaTest, TransactionRefusesAConnectionAlreadyInATransaction)
{
    azi();
    conn().defaultTransaction().start();
    EXPECT_THROW(TTransazioneDocumento(*azienda, conn(), imp), EDatabaseError);
    conn().defaultTransaction().rollback();
}

TEST_F(ScritturaTest, SoldLineHistoryFollowsTheHistorySetting)
{
    azi();
    struct Caso { int storico; TTipoDocumento tipo; int righe; };
    const Caso casi[] = {{0, tdRicevuta, 0}, {1, tdProforma, 1}, {2, tdProforma, 0}, {2, tdRicevuta, 1}};
    for (const Caso& c : casi) {
        exec(QStringLiteral("DELETE FROM STMOVTAV"));
        imp.storicomovimrist = c.storico;
        TFattura1 d;
        d.tipo = c.tipo;
        d.data = EncodeDate(2024, 3, 5);
        TTransazioneDocumento tx(*azienda, conn(), imp);
        TArgomentiStMovTav a;
        a.tav = 4;
        a.piatto = 0;
        a.quant = 2;
        a.prezzo = Eur(3.5);
        a.aliquotaIva = Eur(10);
        d.AggiornaStMovTav(tx, a);
        tx.Commit();
        EXPECT_EQ(count(QStringLiteral("STMOVTAV")), c.righe) << c.storico << " " << c.tipo;
    }
}

} // namespace
