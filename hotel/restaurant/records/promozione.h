#pragma once
// TPromozione: one row of PROMO, read with the defaults readers give to null columns and
// written with the forms writers keep (seven weekday characters, "S"/blank flag, the kind
// equal to the document's). The caller owns the transaction.
#include "common/core/datetime.h"
#include <QList>
#include <QString>
#include <optional>

namespace variz {

class Connection;
class Transaction;
class TPromoDocumento;

struct TPromozione
{
    int id = 0;   // 0: a new row, numbered from PROMO_ID_GEN when saved
    QString descrizione;
    std::optional<TDateTime> validaDal, validaAl, validaDalle, validaAlle;
    QString validaGiorni = QStringLiteral("1111111");
    int tipo = 0;
    QString promozione;   // the document text; empty: no parameters
    bool obsoleto = false;
    QString shortcutCode;

    // The effective bounds: from 1 January 1899, to today (oggi), from 00:00:00.000 to
    // 23:59:59.999 where the column is null.
    TDateTime InizioValidita() const;
    TDateTime FineValidita(TDateTime oggi) const;
    TDateTime OraInizio() const;
    TDateTime OraFine() const;
    // Monday first; a stored value not exactly seven characters long reads as "0000000".
    QString GiorniValidi() const;
    // Whether the weekdays allow the ISO day (1 Monday ... 7 Sunday): a text without any "1"
    // restricts nothing, as the point of sale reads it.
    bool ValidaNelGiorno(int giornoIso) const;
    // The parsed document (a promotion without parameters when the text is empty).
    TPromoDocumento Documento() const;
    // Stores the document's text and takes its kind.
    void SetDocumento(const TPromoDocumento& documento);
};

// The row; raises "Promozione <id> inesistente!" when there is none.
TPromozione LeggiPromozione(Connection& conn, Transaction* tr, int id);
// The promotions in use that carry a quick-apply code, ordered by it.
QList<TPromozione> PromozioniConCodiceRapido(Connection& conn, Transaction* tr);
// Inserts (id 0: a number from PROMO_ID_GEN, set into the record) or updates the row. The
// weekdays must be seven "0"/"1" characters ("Giorni di validità della promozione non
// validi!" otherwise).
void SalvaPromozione(Connection& conn, Transaction* tr, TPromozione& promozione);

} // namespace variz
