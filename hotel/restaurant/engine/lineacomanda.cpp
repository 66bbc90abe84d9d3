#include "hotel/restaurant/engine/lineacomanda.h"

namespace variz {

TLineaComanda::TLineaComanda(const QString& descrizione, double quantita, bool variazione, int tipoStampa,
                             int destinazione1, int destinazione2, int destinazione3, int destinazione4,
                             int destinazione5, int destinazione6, int sequenza, const QString& categoria,
                             bool piattoAPeso, int idPiatto, int idMovTav, const QString& imageData,
                             const QString& idContoSep, int idMovMenu, int idPiattoOriginale, int idMovColleg,
                             bool piattoMix, int idMainPMix, int cookingTime, int cookingTimeSeq0,
                             int idCategoria, int prioritario, int omaggio, const QString& note,
                             int idCameriere, int externalLineId, int ayceTypeId)
    : FDescrizione(descrizione), FQuantita(quantita), FVariazione(variazione), FTipoStampa(tipoStampa),
      FDestinazione1(destinazione1), FDestinazione2(destinazione2), FDestinazione3(destinazione3),
      FDestinazione4(destinazione4), FDestinazione5(destinazione5), FDestinazione6(destinazione6),
      FSequenza(sequenza), FCategoria(categoria), FPiattoAPeso(piattoAPeso), FIdPiatto(idPiatto),
      FIdMovTav(idMovTav), FImageData(imageData), FIdContoSep(idContoSep), FIdMovMenu(idMovMenu),
      FIdPiattoOriginale(idPiattoOriginale), FIdMovColleg(idMovColleg), FPiattoMix(piattoMix),
      FIdMainPMix(idMainPMix), FCookingTime(cookingTime), FCookingTimeSeq0(cookingTimeSeq0),
      FIdCategoria(idCategoria), FPrioritario(prioritario), FOmaggio(omaggio), FNote(note),
      FIdCameriere(idCameriere), FExternalLineId(externalLineId), FAyceTypeId(ayceTypeId)
{
}

} // namespace variz
