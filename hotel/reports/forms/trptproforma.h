#pragma once
// TrptProforma: the pro-forma bill form: dated rows with their charge heading, and under the
// totals the detail of how the room rate was computed (DETTAGLIO CALCOLO RETTA) from the
// reservation's rate periods, up to the check-out date. Without a reservation (code below
// 0) or without rate periods the detail takes no room.
#include "hotel/reports/forms/trptfattura.h"

namespace variz {

class TrptProforma : public TrptFattura
{
public:
    // Reads the rate detail on the settings' connection; a database error raises (the
    // document then does not print).
    TrptProforma(const TImpostazioniFormDocumenti& imp, int codicePrenotazione, TDateTime dataCheckOut);

    void Riempi(const TFattura& documento) override;

    // The rate detail text: per rate period starting on or before the check-out, its days
    // up to the check-out, product, quantity, person type, price, discount and amount.
    static QString DettaglioCalcoloRetta(Connection& conn, int codicePrenotazione, TDateTime dataCheckOut);

protected:
    std::vector<Colonna> Colonne() const override;
    std::vector<Variant> Riga(const TLineaFattura1& linea) const override;

private:
    QString m_dettaglio;
};

} // namespace variz
