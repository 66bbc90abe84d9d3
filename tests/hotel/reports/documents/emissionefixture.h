#pragma once
// EmissioneFixture: the document fixture's company (customer 3, agency 5, payment types 11
// and 12) with a cash and a card type, agency 7 and the settings, and the issue
// model on them.
#include "hotel/fiscal/documents/documentfixture.h"
#include "hotel/reports/documents/emissionedocumento.h"
#include "hotel/reports/documents/registrazioneemissione.h"
#include <memory>

namespace variz::test {

class EmissioneFixture : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        if (HasFatalFailure())
            return;
        exec(QStringLiteral("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, NATURA, MODALITAPAGAMENTO, OBSOLETO, SATISPAY) "
                            "VALUES (21, 'Contanti', 'P', 1, 'MP01', ' ', ' ')"));
        exec(QStringLiteral("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, NATURA, MODALITAPAGAMENTO, OBSOLETO, SATISPAY) "
                            "VALUES (22, 'Carta', 'C', 2, 'MP08', ' ', ' ')"));
        exec(QStringLiteral("INSERT INTO TIPIPAGAMENTO (ID, DESCRIZIONE, TIPO, OBSOLETO, SATISPAY) "
                            "VALUES (23, 'Sospeso', 'S', ' ', ' ')"));
        exec(QStringLiteral("INSERT INTO AGENZIE (CODICE, RAGSOC, INDIRIZZO, CAP, CITTA, PROVINCIA, NAZIONE, PARTIVA, "
                            "PRIVACY, SPLITPAYMENT, OBSOLETO) VALUES (7, 'Alfa Srl', 'Via Roma 1', '00100', 'Roma', 'RM', 'I', "
                            "'01234567890', ' ', ' ', ' ')"));
        opz.pagImportiIncassati = 21;
        opz.pagImportiSospesi = 23;
        ExecSQLConn(config(), QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_POSTAZIONE, ID_PARAMETRO, VAL_PARAMETRO) "
                                             "VALUES ('AZIENDA', NULL, 'H_ProssimoDT', '1')"), -1);
        // The store on the configuration database, for the delivery-note numbering lock.
        TParametriAzienda::Options o;
        o.postazione = QStringLiteral("POSTAZIONE1");
        o.allowEmpty = true;
        o.releaseLocks = false;
        store = std::make_unique<TParametriAzienda>(QStringLiteral("AZIENDA"), config(), o);
        azi();
    }

    // The issue of a bill of totale, prefilled as collected in cash, for customer 3.
    TEmissioneDocumento& emissione(Currency totale, int agenzia = 0)
    {
        em = std::make_unique<TEmissioneDocumento>(*azienda, opz);
        em->totaleDocumento = totale;
        em->importoRiscosso = totale;
        em->agenzia = agenzia;
        em->codCliente = 3;
        em->Inizializza(conn(), false);
        return *em;
    }

public:
    QString locked(int id) { return lockedBy(id); }
    int nuovaSerie(const QString& codice, const QString& tipo, int prossimo, const QString& suffisso)
    {
        return serie(codice, tipo, prossimo, suffisso);
    }
    TAzienda& az() { return *azienda; }

protected:

    TImpostazioniEmissione opz;
    std::unique_ptr<TEmissioneDocumento> em;
};

} // namespace variz::test
