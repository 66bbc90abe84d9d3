#pragma once
// The plain records that travel between the order engine, the kitchen tickets and the
// automation server: one kitchen-ticket line (TLineaComanda), one line of a client's ticket
// for the coupon check (TTicketLine) and one movement of a pending web-card transaction
// (TCardTransactionMovement). Public data only, written by the creator.
#include "common/core/currency.h"
#include <QString>
#include <vector>

namespace variz {

// TipoStampaComanda: print flags of an order line and of the line operations.
enum TipoStampaComanda : int
{
    tscNoPrint = 1,
    tscBold = 2,
    tscItalic = 4,
    tscUnderline = 8,
    tscDoubleHeight = 16,
};

class TLineaComanda
{
public:
    TLineaComanda(const QString& descrizione, double quantita, bool variazione, int tipoStampa,
                  int destinazione1, int destinazione2, int destinazione3, int destinazione4,
                  int destinazione5, int destinazione6, int sequenza, const QString& categoria,
                  bool piattoAPeso, int idPiatto, int idMovTav, const QString& imageData,
                  const QString& idContoSep, int idMovMenu, int idPiattoOriginale, int idMovColleg,
                  bool piattoMix, int idMainPMix, int cookingTime, int cookingTimeSeq0, int idCategoria,
                  int prioritario, int omaggio, const QString& note, int idCameriere, int externalLineId,
                  int ayceTypeId);

    QString FDescrizione;
    double FQuantita;
    bool FVariazione;
    int FTipoStampa;
    int FDestinazione1, FDestinazione2, FDestinazione3, FDestinazione4, FDestinazione5, FDestinazione6;
    int FSequenza;
    QString FCategoria;
    bool FPiattoAPeso;
    int FIdPiatto; // -1: a text-only line
    int FIdMovTav;
    QString FImageData;
    QString FIdContoSep;
    int FIdMovMenu;
    int FIdPiattoOriginale;
    int FIdMovColleg;
    bool FPiattoMix;
    int FIdMainPMix;
    int FCookingTime;
    int FCookingTimeSeq0;
    int FIdCategoria;
    int FPrioritario;
    int FOmaggio;
    QString FNote;
    int FIdCameriere;
    int FExternalLineId;
    int FAyceTypeId;
};
using TListaComande = std::vector<TLineaComanda>;

class TTicketLine
{
public:
    int FCodicePiatto = 0;
    Currency FImporto;
};
using TTicketLines = std::vector<TTicketLine>;

class TCardTransactionMovement
{
public:
    int FSynch_CardMovementTypeId = 0;
    Currency FTotal;
    QString FDescription;
    int FPoints = 0;
    int FQuantity = 0;
    int FSynch_ItemsCoresId = 0;
    int FSynch_RewardCampaignsId = 0;
};
using TCardTransactionMovements = std::vector<TCardTransactionMovement>;

} // namespace variz
