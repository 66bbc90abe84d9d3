#pragma once
// The receipt builder shared by the registers whose commands carry texts between double
// quotes and amounts in cents followed by a letter code (3I, DTR and RCH I-Swing through
// the register host program): sales "\"text\"<cents>H<dept>R", discounts "=<cents>H4M",
// message lines "\"text\"@", tenders "<cents>H<n>T". Each protocol gives its dialect: the
// tender numbers, the lottery-code suffix, which RT commands it knows and how a few
// message lines read.
#include "common/core/currency.h"
#include <QString>
#include <QStringList>

namespace variz {

class TFattura1;
struct TImpostazioniECR;

struct TDialettoVirgolette
{
    QString suffissoLotteria;          // empty: the code is not sent
    bool comandiRT = true;             // gift, deposit and single-use voucher commands
    QString buonoMonouso = QStringLiteral("%1H16M");
    bool descrizioneHotelIntera = true;// a hotel receipt keeps the first characters
    bool normalizzaCameriere = true;   // the waiter through NormalizzaTestoECR
    bool normalizzaNote = true;        // the fixed note through NormalizzaTestoECR
    QString etichettaUtente = QStringLiteral("*** %1.: %2");
    bool coupon = true;
    bool nazionePartitaIva = true;     // the VAT number only for an Italian (or San Marino) customer
    bool dettagliHotel = true;         // hotel details and the customer heading
    // Tenders.
    QString nonRiscosso = QStringLiteral("5");       // unpaid (and closing "5T")
    QString segueFattura = QStringLiteral("104");
    QString nonRiscossoBeni = QStringLiteral("5");
    QString nonRiscossoServizi = QStringLiteral("103");
    QString scontoAPagare = QStringLiteral("100");
    QString buoni = QStringLiteral("6");             // empty: meal vouchers not sent
    QString cartaSospesa;                            // unpaid card amount ("%1H5T"); empty: the nonRiscosso tender
    QString cartaSospesaTotale;                      // its closing without amount; empty: nonRiscosso + "T"
    QString nonPagatoEsplicito;                      // non-empty: nonpagato sent with this tender
    bool chiusuraNonPagato = true;                   // "5T" closings for the unpaid amount
};

// A text as it may stand between the double quotes: its double quotes become apostrophes,
// and control characters blanks.
QString TestoVirgolette(const QString& testo);

// The receipt commands. nazione is the customer's country as the register needs it ("I"
// when the customer or agency has no country; empty without either). Writes into the
// document caparraMultiuso, accontoMultiuso and scontoAPagare. Empty when no line has an
// amount (the receipt is not sent).
QStringList ComandiScontrinoVirgolette(TFattura1& fattura, const TImpostazioniECR& imp, const TDialettoVirgolette& d,
                                       int larghezzaDescrizione, const QString& nazione);

} // namespace variz
