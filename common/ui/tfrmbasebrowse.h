#pragma once
// TfrmBaseBrowse: the base of the windows that edit one table row at a time in edit fields
// under a navigator bar. The dataset is shown through DataSetItemModel (a grid a derived
// window adds over Modello() follows the grid rules of the base window); the edits linked
// with Collega show the current row and are written into the row when it is posted. Keys:
// browsekeys.h, then the base window's. Closing while a row is being edited asks first.
#include "common/core/variant.h"
#include "common/ui/browsekeys.h"
#include "common/ui/tfrmbasemdichild.h"
#include <QList>

class QAction;
class QComboBox;
class QLineEdit;
class QScrollArea;
class QTableView;
class QToolBar;
class QToolButton;

namespace variz {

class DataSet;
class DataSetItemModel;

class TfrmBaseBrowse : public TfrmBaseMDIChild
{
public:
    static const QString kDomandaChiusura;

    TfrmBaseBrowse(const QString& className, DataSet& tb, bool hidden = false, QWidget* owner = nullptr);
    ~TfrmBaseBrowse() override;

    DataSet& tb() const { return m_tb; }
    DataSetItemModel* Modello() const { return m_modello; }
    // The place of the edit fields.
    QWidget* Campi() const { return m_campi; }
    // An edit showing a field of the current row; the first and last linked become
    // first_control and last_control unless the window sets them.
    void Collega(QLineEdit* edit, const QString& campo);
    // A lookup combo over a field: the items' values (each shown with its text); the field's
    // value selects the item, Backspace while editing empties it (the field becomes null).
    void CollegaLookup(QComboBox* combo, const QString& campo, const QList<std::pair<Variant, QString>>& voci);
    // A grid over the model, with the base window's selection colour.
    QTableView* CreaGriglia(QWidget* parent);

    QWidget* first_control = nullptr;
    QWidget* last_control = nullptr;

    TStatoBrowse Stato() const;
    // The navigator's buttons, by name: "Inizio", "Precedente", "Successivo", "Fine",
    // "Inserisci", "Elimina", "Modifica", "Salva", "Annulla".
    QAction* Pulsante(const QString& hint) const;
    QToolButton* btnCerca() const { return m_btnCerca; }

    // Carries out an action of the key rules (also the navigator's buttons).
    void Esegui(TAzioneBrowse azione);
    void btnCercaClick();
    // The edits shown again from the current row.
    void AggiornaCampi();

protected:
    bool GestisciTasto(QWidget* focus, QKeyEvent* key) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Legame
    {
        QLineEdit* edit;
        QString campo;
    };
    struct LegameLookup
    {
        QComboBox* combo;
        QString campo;
        QList<Variant> valori;
    };
    bool salva();
    void mostraErrore(const std::exception& e);

    DataSet& m_tb;
    DataSetItemModel* m_modello;
    QToolBar* m_tbar;
    QScrollArea* m_sbox;
    QWidget* m_campi;
    QToolButton* m_btnCerca;
    QList<QAction*> m_pulsanti;
    QList<Legame> m_legami;
    QList<LegameLookup> m_lookup;
    bool m_ricerca = false;
};

} // namespace variz
