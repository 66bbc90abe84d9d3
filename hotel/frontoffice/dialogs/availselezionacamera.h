#pragma once
// The rules of the two small room dialogs. TSelezionaCamera asks for one room and, unless
// told to accept any number, only takes a room with guests present on the day, handing back
// that stay's reservation (several separate accounts: the caller's choice picks one).
// TScambiaCamere checks the two rooms whose reservations the board is to swap: two different
// rooms (by number: "01" and "1" are one room), both existing, and the user's confirmation.
#include "common/core/datetime.h"
#include "hotel/frontoffice/operations/occupazione.h"
#include <QString>

namespace variz {

class TdmHotel;

class TSelezionaCamera
{
public:
    TSelezionaCamera(TdmHotel& dm, TOccupazione::TSceltaConto scelta = {},
                     QString gestAltS = QStringLiteral("Camera"));

    bool FNon_controllare_conti = false;

    // Leaving the room field with text typed on the day oggi. False when the room has no
    // present guest (the window beeps and clears the field); the number is then 0.
    bool EsciCampo(const QString& testo, TDateTime oggi);
    // OK closes only with a room chosen.
    bool PuoChiudere() const { return FNumero_camera != 0; }

    int FNumero_camera = 0;
    int FCodice_prenotazione = 0;
    QString FCognome_nome;
    QString FControllo_contostampato;
    TDateTime FControllo_arrivo = 0, FControllo_partenza = 0;
    int FTipoCredito = 0, FListino = 0, FCodAgenzia = 0, FTipoCreditoTassa = 0;

private:
    TdmHotel& m_dm;
    TOccupazione::TSceltaConto m_scelta;
    QString m_gestAltS;
};

class TScambiaCamere
{
public:
    explicit TScambiaCamere(TdmHotel& dm, QString gestAltS = QStringLiteral("Camera"));

    // Checks both texts and finds the rooms' types; raises the message to show. The answer
    // is the question to confirm.
    QString Verifica(const QString& daCamera, const QString& aCamera);
    // Verifica, then the confirmation (Yes / Cancel); true when the dialog closes with OK.
    bool Ok(const QString& daCamera, const QString& aCamera);

    int CameraDa = 0, CameraA = 0;
    int TipoDa = 0, TipoA = 0;
    QString TipoDaDescr, TipoADescr;

private:
    TdmHotel& m_dm;
    QString m_gestAltS;
};

} // namespace variz
