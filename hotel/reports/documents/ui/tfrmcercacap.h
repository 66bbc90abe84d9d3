#pragma once
// TfrmCercaCAP: "Ricerca CAP" over TCercaCAP. The towns follow the typing 500 ms after the
// last key; a large city shows its streets, and OK is enabled only once a town without
// streets, or a street, is current.
#include "hotel/reports/documents/cercacap.h"
#include <QDialog>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace variz {

class TfrmCercaCAP : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCercaCAP(Connection& conn, QWidget* parent = nullptr);

    // The answer after OK: the street when the streets are shown, else the town.
    std::optional<TCercaCAP::Comune> Comune() const;
    std::optional<TCercaCAP::Via> Via() const;

    QLineEdit* txtComune;
    QTableWidget* lstComuni;
    QWidget* pnlVie;
    QLineEdit* txtVia;
    QTableWidget* lstVie;
    QPlainTextEdit* txtNote;
    QPushButton* btnOk;
    QPushButton* btnAnnulla;
    QTimer* tmrComuni;
    QTimer* tmrVie;

    void tmrComuniTimer();
    void tmrVieTimer();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void comuneCorrente();
    void viaCorrente();

    TCercaCAP m_cerca;
    QList<TCercaCAP::Comune> m_comuni;
    QList<TCercaCAP::Via> m_vie;
    bool m_comuneCambiato = false, m_viaCambiata = false;
    int m_digitati = 0;
};

} // namespace variz
