#pragma once
// The card vocabulary every module handling cards shares: the kinds of card (the TTipoCard
// codes stored in TESSERE.TIPO) with their texts and predicates, the weekday mask of a card's
// validity (TESSERE.GIORNIVALIDITA) and the code a text gives a card (generated SMS cards,
// chip cards). Pure routines without state or database.
//
// Every routine that takes a kind looks only at the low byte of the value (256 is kind 0).
#include <QFlags>
#include <QString>
#include <cstdint>

namespace variz {

// One weekday of validity, with its value in the stored mask (Monday 1 ... Sunday 64).
enum TGiornoValidita : int {
    gvLunedi = 1,
    gvMartedi = 2,
    gvMercoledi = 4,
    gvGiovedi = 8,
    gvVenerdi = 16,
    gvSabato = 32,
    gvDomenica = 64,
};
Q_DECLARE_FLAGS(TGiorniValidita, TGiornoValidita)
Q_DECLARE_OPERATORS_FOR_FLAGS(TGiorniValidita)

// Every day: the mask 127.
constexpr int GiorniValiditaTutti = 127;

// "promozionale", "aziendale a credito" ...; a kind outside 0..6 raises Exception
// "GetCardDesc(<kind>): tipo card sconosciuto!".
QString GetCardDesc(int tipo);
// "PROMO", "AZ.CR" ...; the same exception as GetCardDesc.
QString GetCardDescBreve(int tipo);

bool IsCardCredito(int tipo);           // kinds 1, 3, 5
bool IsCardPrepagata(int tipo);         // kinds 2, 4, 5, 6
bool IsCardAziendale(int tipo);         // kinds 1, 2, 5
bool IsCardPromozionale(int tipo);      // kind 0
bool IsCardNonPromozionale(int tipo);   // every other value

int GiorniValiditaToInt(TGiorniValidita giorni);
// The days whose bit is set in the mask's low byte.
TGiorniValidita IntToGiorniValidita(int mask);
// The day of a date, by its ISO weekday number (1 Monday ... 7 Sunday).
TGiornoValidita GiornoValiditaDaGiornoIso(int giornoIso);
// "Tutti" for every day; else "Lun Mar ..." of the days set, in week order, blank-separated
// (empty for no day).
QString GiorniValiditaToStr(int mask);

// The card code of a text: the signed CRC-32 of the first n bytes of the text's UTF-16LE form
// (n = its number of characters), U+00FF appended until the code is neither 0 nor -1.
int32_t CodiceDaTesto(const QString& testo);

} // namespace variz
