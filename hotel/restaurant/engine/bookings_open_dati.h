#pragma once
// TDatiPrenotazRist: the data of a booking, take-away or delivery order that opening a
// booking reads and writes (TdmRist::apri_prenotaz). Fields marked "in" are only read.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <cstdint>

namespace variz {

// Kinds of PRZRIST rows.
enum TipoPrenotaz : int { tpRitiro = 0, tpConsegna = 1, tpPassante = 2, tpTavolo = 3, tpListaAttesa = 4 };

struct TDatiPrenotazRist
{
    int codpre = 0; // 0: a new booking or the one of idPrzTLR; comes back as the booking's code
    int codcli = 0;
    int codcam = 0;
    int listino = 0;
    int tipo = tpTavolo;
    int persone = 0;
    int colore = 0;
    TDateTime datainizio = 0;
    TDateTime datafine = 0;
    QString note;
    QString citta;
    QString indirizzo;
    QString cap;
    bool pending = false;    // in
    int tavoloPrenotaz = 0;  // in
    int tipoPag = 0;         // in
    Currency discountValue;
    Currency discountPercentage;
    QString promoCode;
    int externalRiderId = 0;
    int orderSource = 0;
    int KSQOrderId = 0;
    int64_t idPrzTLR = 0;
    QString externalId;
    QString deliverectPhoneAccessCode;
    QString deliverectOrderId;
    int deliverectOrderStatus = 0;
    QString channelDescription;
    QString channelOrderDisplayId;
    QString channelOrderId;
};

} // namespace variz
