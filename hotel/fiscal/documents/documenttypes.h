#pragma once
// The kinds a fiscal document, its customer and its lines can have, and the printed layouts.
// The numeric values are those the system stores and passes between programs.
#include <QString>

namespace variz {

enum TTipoDocumento : int {
    tdRicevuta = 0,           // fiscal receipt form
    tdFattura = 1,            // invoice
    tdDdt = 2,                // delivery note
    tdProforma = 3,           // pro-forma
    tdScontrino = 4,          // receipt of a cash register (telematic: "RT")
    tdScaricoMagazzino = 5,   // stock unloading
    tdScaricoMagazzinoNBR = 6,// stock unloading numbered by the cloud hub
    tdRimborsoCard = 7        // card refund
};

enum TTipoCliente : int { tcNessuno = 0, tcPrivato = 1, tcAgenzia = 2 };

// Base kind of a document line.
enum TTipoLinea : int {
    tlPrenotaz = 0, tlSospeso = 1, tlLibera = 2, tlExtra = 3, tlBuono = 4, tlCaparra = 5,
    tlPrzSala = 6, tlNonDefinito = 7, tlDescrittiva = 8, tlFatturaCortesia = 9
};

// Shape of a line: how its fields are filled and printed.
enum TTipoLineaFormato : int { tlfSoloDescr = 0, tlfProforma = 1, tlfAgenzia = 2, tlfQuantita = 3 };

enum TModelloDocumento : int {
    mdTxtPerVoce = 0, mdTxtPerGiorno = 1, mdTxtPerAddebito = 2, mdTxtPerVoce2 = 3,
    mdGrafPerVoce = 4, mdGrafPerGiorno = 5, mdGrafPerVoceCont = 6
};

enum TTipoCard : int {
    tcPromozionale = 0, tcAziendaleCredito, tcAziendalePrepagata, tcPrivataCredito,
    tcPrivataPrepagata, tcAziendaleCreditoPrepagata, tcPrivataPrepagataAccumuloSconto
};

// The kind letter of a document ("R", "F", "D", "P", "C", "W", "S").
QString LetteraTipoDocumento(TTipoDocumento tipo);

// The letter written in MOVFISC.TIPO for a document of this kind, confirmed or not. A
// confirmed pro-forma is "Q", an unconfirmed one "P"; a confirmed register receipt that is
// not counted in the accounts is "I".
QString LetteraMovFisc(TTipoDocumento tipo, bool confermato, bool contabilizzaScontrini = true);

} // namespace variz
