#pragma once
// DocumentFixture: a company database with VAT rates, payment types, a customer, an agency
// and number series, the company object on it (accounting export on) and the document
// settings; a fake cloud hub for the central numbering.
#include "common/core/clock.h"
#include "common/db/statement.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/documents/impostazionidocumenti.h"
#include "hotel/fiscal/documents/scritturadocumento.h"
#include "hotel/fiscal/documents/transazionedocumento.h"
#include "hotel/settings/company/aziendanimbara.h"
#include "hotel/settings/company/companyfixture.h"
#include <map>

namespace variz::test {

inline Currency Eur(double v) { return Currency::fromDouble(v); }

// A payment of a document write.
inline TPagamentoScrittura Pag(int tipo, Currency importo, const QString& cliente, bool sospeso = false)
{
    TPagamentoScrittura p;
    p.idTipoPagamento = tipo;
    p.importo = importo;
    p.cliente = cliente;
    p.sospeso = sospeso;
    return p;
}

// Makes d a hotel receipt of 2.00 for room 12 (VAT 10 %) on the series and day given, paid in
// cash.
inline void ScontrinoCamera12(TFattura1& d, int serie, TDateTime data)
{
    d.tipo = tdScontrino;
    d.scontrinoHotel = true;
    d.sezionale = serie;
    d.data = data;
    d.AggiungiLinea(QStringLiteral("Camera 12"), Eur(2), Eur(10), Eur(10), false, 1, {}, {});
    d.perciva[1] = Eur(10);
    d.imponibile[1] = Eur(1.82);
    d.iva[1] = Eur(0.18);
    d.totale = d.pagato = d.pagatocontanti = Eur(2);
}

// Its write: the 2.00 taken at the desk.
inline TScritturaDocumento ScritturaCamera12()
{
    TScritturaDocumento sc;
    sc.pagamenti.push_back(Pag(11, Eur(2), QStringLiteral("Banco")));
    return sc;
}

struct FakeHub
{
    std::map<QString, int> next;
    int reservations = 100;
    std::vector<int> confirmed;
    std::vector<int> invalidated;
};

class FakeHubClient : public INumerazioneNimbara
{
public:
    explicit FakeHubClient(FakeHub& hub) : m_hub(hub) {}
    int getPreviewNimbara(const QString&, const QString& codice) override { return m_hub.next[codice]; }
    int getProxNumeroNimbara(const QString&, const QString& codice, int& lockRecordId) override
    {
        lockRecordId = ++m_hub.reservations;
        return m_hub.next[codice]++;
    }
    void confirmSectionalCounterNimbara(int lockRecordId) override { m_hub.confirmed.push_back(lockRecordId); }
    void InvalidateSectionalCounterNimbara(int lockRecordId) override { m_hub.invalidated.push_back(lockRecordId); }

private:
    FakeHub& m_hub;
};

class DocumentFixture : public CompanyFixture
{
protected:
    void SetUp() override
    {
        CompanyFixture::SetUp();
        if (HasFatalFailure())
            return;
        SetNumerazioneNimbaraFactory([this](const TNimbaraAccess&) { return std::make_unique<FakeHubClient>(hub); });
        exec(QStringLiteral("INSERT INTO ALIQUOTEIVA (ID, DESCRIZIONE, ALIQUOTA) VALUES (1, 'IVA 22', 22)"));
        exec(QStringLiteral("INSERT INTO ALIQUOTEIVA (ID, DESCRIZIONE, ALIQUOTA) VALUES (2, 'IVA 10', 10)"));
        exec(QStringLiteral("INSERT INTO ALIQUOTEIVA (ID, DESCRIZIONE, ALIQUOTA) VALUES (3, 'Esente', 0)"));
        exec(QStringLiteral("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, OBSOLETO, SATISPAY) "
                            "VALUES (11, 'Contanti', 'P', ' ', ' ')"));
        exec(QStringLiteral("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, CCR, GIORNISCADENZA, SCADENZAFINEMESE, "
                            "OBSOLETO, SATISPAY) VALUES (12, 'Rimessa diretta 30 gg', 'D', 1, 30, 'S', ' ', ' ')"));
        exec(QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NOME, INDIRIZZO, CAP, CITTA, PROVINCIA, NAZIONE, CODFISC) "
                            "VALUES (3, 'Rossi', 'Mario', 'Via Po 2', '10100', 'Torino', 'TO', 'I', 'RSSMRA80A01L219X')"));
        exec(QStringLiteral("INSERT INTO AGENZIE (CODICE, RAGSOC, INDIRIZZO, CAP, CITTA, PROVINCIA, NAZIONE, TELEFONO, "
                            "TELEFAX, PARTIVA, CODFISC, NATURAESENZIONE, PRIVACY, SPLITPAYMENT, OBSOLETO) VALUES (5, "
                            "'Viaggi~Sole', 'Via Roma 1', '47921', 'Rimini', 'RN', 'I', '0541 1', '0541 2', ' 01234567890 ', "
                            "'01234567890', 'N3', ' ', ' ', ' ')"));
        imp.utente = QStringLiteral("MARIO");
        imp.postazione = QStringLiteral("POSTAZIONE1");
    }

    void TearDown() override
    {
        SetNumerazioneNimbaraFactory({});
        CompanyFixture::TearDown();
    }

    void exec(const QString& sql) { ExecSQLConn(conn(), sql, -1); }

    TAzienda& azi(bool export_contab = true)
    {
        TAziendaSettings s;
        s.export_contab = export_contab;
        return makeAzienda(s, 1);
    }

    int serie(const QString& codice, const QString& tipo, int prossimo, const QString& suffisso, bool centrale = false)
    {
        const int id = addSeries(codice, tipo, prossimo, centrale);
        ExecSQLConn(conn(), QStringLiteral("UPDATE SEZIONALI SET SUFFISSO = :S WHERE ID = :ID"),
                    {{QStringLiteral("S"), suffisso}, {QStringLiteral("ID"), id}}, -1);
        return id;
    }

    void activateHub()
    {
        for (const auto& [k, v] : std::vector<std::pair<QString, QString>>{
                 {QStringLiteral("HR_Nimbara_Attivo"), QStringLiteral("si")},
                 {QStringLiteral("HR_Nimbara_Username"), QStringLiteral("utente")},
                 {QStringLiteral("HR_Nimbara_Password"), QStringLiteral("segreta")},
                 {QStringLiteral("HR_Nimbara_URLServizio"), QStringLiteral("0")}})
            ExecSQLConn(config(), QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) "
                                                 "VALUES ('AZIENDA', 'POSTAZIONE1', :K, :V)"),
                        {{QStringLiteral("K"), k}, {QStringLiteral("V"), v}}, -1);
    }

    // A trigger that makes every insert into the table fail.
    void failInserts(const QString& table)
    {
        exec(QStringLiteral("CREATE EXCEPTION E_TEST_GUASTO 'guasto di prova'"));
        exec(QStringLiteral("CREATE TRIGGER T_TEST_GUASTO FOR %1 BEFORE INSERT AS BEGIN EXCEPTION E_TEST_GUASTO; END").arg(table));
    }
    void repairInserts()
    {
        exec(QStringLiteral("DROP TRIGGER T_TEST_GUASTO"));
        exec(QStringLiteral("DROP EXCEPTION E_TEST_GUASTO"));
    }

    int count(const QString& table, const QString& where = QStringLiteral("1 = 1"))
    {
        return SQLValueConn(conn(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
    }

    // The columns of one row as text (null as "<null>").
    std::map<QString, QString> row(const QString& sql)
    {
        std::map<QString, QString> r;
        Cursor cur(conn(), sql);
        cur.open();
        if (cur.eof())
            return r;
        for (int i = 0; i < cur.fieldCount(); ++i) {
            const Variant v = cur.field(i);
            r[cur.fieldName(i)] = v.isNullOrUnassigned() ? QStringLiteral("<null>") : v.toString();
        }
        return r;
    }

    QStringList exportRecords()
    {
        QStringList out;
        Cursor cur(conn(), QStringLiteral("SELECT RECORD FROM EXPCONT ORDER BY CODICE"));
        for (cur.open(); !cur.eof(); cur.next())
            out << cur.field(0).toString();
        return out;
    }

    TImpostazioniDocumenti imp;
    FakeHub hub;
};

} // namespace variz::test
