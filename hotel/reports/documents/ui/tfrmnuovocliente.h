#pragma once
// TfrmNuovoCliente: the customer editor ("Nuovo cliente", "Modifica Cliente"). A new
// customer starts from the surname: leaving the box lists the customers whose surname
// starts with it, to edit one of them or create a new one; OK stores the row itself.
#include "hotel/reports/documents/ui/tfrmanagraficaditta.h"
#include <functional>

namespace variz {

class TAzienda;

class TfrmNuovoCliente : public TfrmAnagraficaDitta
{
    Q_OBJECT
public:
    TfrmNuovoCliente(TAnagraficaDitta& riga, TAzienda& azienda, Connection& conn, QWidget* parent = nullptr);

    // Edits the customer of the code; false when there is none.
    bool TrovaCliente(int codice);
    QPushButton* btnCerca;
    // Runs the surname search (leaving the surname box); picker chooses the row of the list
    // picker to take (-1 cancels), so that the search can be driven without a modal picker.
    void txtCognomeExit();
    std::function<int(const QList<TAnagraficaDitta::Trovato>&)> scegli;

protected:
    bool conferma() override;

private:
    void mostra();
    TAzienda& m_azienda;
    Connection& m_conn;
    bool m_scelto = false;
};

} // namespace variz
