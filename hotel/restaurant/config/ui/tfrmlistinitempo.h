#pragma once
// TfrmListiniTempo: the window of the eight timed price lists ("Gestione a tempo dei
// listini"): each list's switch, band, weekdays and tables, and the check at every opening of
// a table. It shows TListiniTempo and saves through TListiniTempoArchivio; a refused save
// leaves the window open with what the user typed.
#include "hotel/restaurant/config/listinitempo.h"
#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace variz {

class Connection;
class TParametri;
class TParametriAzienda;

class TfrmListiniTempo : public QDialog
{
    Q_OBJECT
public:
    // parametri: the settings store on the configuration database; azienda: the company
    // database (its tables); programma: the program settings to refresh, may be null.
    TfrmListiniTempo(TParametriAzienda& parametri, Connection& azienda, TParametri* programma,
                     QWidget* parent = nullptr);

    static constexpr int N = TListiniTempo::NumeroListini;
    std::array<QCheckBox*, N> chkAbilita{};
    std::array<QLineEdit*, N> edtDalle{};
    std::array<QLineEdit*, N> edtAlle{};
    std::array<std::array<QCheckBox*, 7>, N> chkGiorni{};
    std::array<QPushButton*, N> btnTavoli{};
    QCheckBox* chkVerifica;
    QPushButton* btnOk;
    QPushButton* btnAnnulla;

    TListiniTempo& Listini() { return m_listini; }

    // Opens the table chooser of list n (modal); tests replace it to drive the dialog.
    std::function<void(int listino)> ApriSelezioneTavoli;

private:
    void CaricaListino(int n);
    void LeggiListino(int n);
    void AbilitaClick(int n, bool abilita);
    void OrarioUscita(QLineEdit* edit);
    void btnOkClick();

    TParametriAzienda& m_parametri;
    TParametri* m_programma;
    TListiniTempo m_listini;
};

} // namespace variz
