#pragma once
// TfrmDlgSedi ("Gestione sedi"): the agency's branch offices, a list and an edit group for the
// current one; browsing and editing states and the checks of "Conferma" are TSediAgenzia's.
#include "common/ui/tfrmbasedialogs.h"
#include "hotel/frontoffice/dialogs/sediagenzia.h"
#include <QMap>
#include <functional>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace variz {

class Connection;

class TGrigliaDataSet;

class TfrmDlgSedi : public TfrmBaseDialogs
{
public:
    TfrmDlgSedi(QWidget* owner, TdmHotel& dm, int codiceAgenzia, const QString& partitaIva, bool solaLettura);

    TSediAgenzia& Sedi() { return m_sedi; }

    // The postcode search window (the shell wires it; without it "Cerca CAP" stays disabled):
    // the office's town in, the chosen place out, nothing on cancel.
    using CercaCap = std::function<std::optional<TSediAgenzia::LuogoCap>(QWidget* owner, const QString& citta)>;
    // Replaces the postcode search (by default the search window over the towns and streets).
    static void SetCercaCap(CercaCap cerca);

    TGrigliaDataSet* grd;
    QGroupBox* grpSede;
    QMap<QString, QLineEdit*> campi;   // by column name
    QPlainTextEdit* txtNote;
    QPushButton *btnAggiungi, *btnModifica, *btnElimina, *btnConferma, *btnAnnulla, *btnChiudi;
    QPushButton *btnMail, *btnMailPec, *btnCercaCap;

    void done(int result) override;

private:
    void ImpostaStato();
    void cercaCap();
    void caricaCampi();
    void scriviCampi();
    TSediAgenzia m_sedi;
    Connection& m_conn;
};

} // namespace variz
