#include "hotel/reports/documents/ui/tfrmnuovocliente.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "hotel/reports/documents/ui/tfrmcercacap.h"
#include "hotel/reports/documents/ui/tfrmlista.h"
#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace variz {

TfrmNuovoCliente::TfrmNuovoCliente(TAnagraficaDitta& riga, TAzienda& azienda, Connection& conn, QWidget* parent)
    : TfrmAnagraficaDitta(riga, QStringLiteral("Nuovo cliente"), parent), m_azienda(azienda), m_conn(conn)
{
    aggiungi(QStringLiteral("COGNOME"), QStringLiteral("Cognome"), 25);
    aggiungi(QStringLiteral("NOME"), QStringLiteral("Nome"), 25);
    aggiungi(QStringLiteral("TITOLO"), QStringLiteral("Titolo"), 12);
    aggiungi(QStringLiteral("INDIRIZZO"), QStringLiteral("Indirizzo"), 60);
    aggiungi(QStringLiteral("CITTA"), QStringLiteral("Città Residenza"), 30);
    aggiungi(QStringLiteral("CAP"), QStringLiteral("CAP"), 9);
    btnCerca = new QPushButton(QStringLiteral("Cerca CAP..."), this);
    btnCerca->setToolTip(QStringLiteral("Cerca CAP"));
    m_form->addRow(QString(), btnCerca);
    aggiungi(QStringLiteral("PROVINCIA"), QStringLiteral("Prov."), 2);
    aggiungi(QStringLiteral("NAZIONE"), QStringLiteral("Naz."), 3);
    aggiungi(QStringLiteral("TELEFONO"), QStringLiteral("Telefono"), 15);
    aggiungi(QStringLiteral("CELLULARE"), QStringLiteral("Cellulare"), 15);
    aggiungi(QStringLiteral("EMAIL"), QStringLiteral("E-Mail"), 255);
    aggiungi(QStringLiteral("NOTE"), QStringLiteral("Note cliente"), 80);
    aggiungi(QStringLiteral("CODCORR"), QStringLiteral("Codici corrispondenza"), 12);
    aggiungi(QStringLiteral("CODCORR2"), QString(), 12);
    aggiungi(QStringLiteral("CODCORR3"), QString(), 12);
    aggiungi(QStringLiteral("CODFISC"), QStringLiteral("Codice Fiscale"), 16);
    aggiungi(QStringLiteral("IDNAZIONENASCITA"), QStringLiteral("Nazione nascita"), 5);
    aggiungi(QStringLiteral("DATANASCITA"), QStringLiteral("Data nascita"), 10);
    connect(campo(QStringLiteral("COGNOME")), &QLineEdit::editingFinished, this, &TfrmNuovoCliente::txtCognomeExit);
    connect(btnCerca, &QPushButton::clicked, this, [this] {
        TfrmCercaCAP cerca(m_conn, this);
        if (cerca.exec() != QDialog::Accepted)
            return;
        if (const auto via = cerca.Via())
            campo(QStringLiteral("CAP"))->setText(via->cap);
        else if (const auto comune = cerca.Comune())
            campo(QStringLiteral("CAP"))->setText(comune->cap);
    });
    scegli = [this](const QList<TAnagraficaDitta::Trovato>& trovati) {
        TfrmLista lista(this);
        lista.grd->setColumnCount(3);
        lista.grd->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Cliente"), QStringLiteral("Cod. corr.")});
        lista.grd->setColumnWidth(1, 300);
        lista.grd->setRowCount(int(trovati.size()) + 1);
        lista.grd->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0")));
        lista.grd->setItem(0, 1, new QTableWidgetItem(QStringLiteral("<Nuovo cliente>")));
        for (int r = 0; r < trovati.size(); ++r) {
            lista.grd->setItem(r + 1, 0, new QTableWidgetItem(QString::number(trovati[r].codice)));
            lista.grd->setItem(r + 1, 1, new QTableWidgetItem(trovati[r].descrizione));
            lista.grd->setItem(r + 1, 2, new QTableWidgetItem(trovati[r].codcorr));
        }
        lista.grd->selectRow(1);
        return lista.exec() == QDialog::Accepted ? lista.grd->currentRow() : -1;
    };
}

bool TfrmNuovoCliente::TrovaCliente(int codice)
{
    m_scelto = m_riga.Carica(codice);
    mostra();
    return m_scelto;
}

void TfrmNuovoCliente::mostra()
{
    for (const QString& c : TAnagraficaDitta::Colonne(TAnagraficaDitta::Cliente))
        if (QLineEdit* e = campo(c))
            e->setText(m_riga.testo(c));
}

void TfrmNuovoCliente::txtCognomeExit()
{
    const QString cognome = campo(QStringLiteral("COGNOME"))->text();
    if (m_scelto || cognome.isEmpty())
        return;
    MostraAttesa(true);
    const QList<TAnagraficaDitta::Trovato> trovati = TAnagraficaDitta::CercaClienti(m_conn, cognome);
    MostraAttesa(false);
    int riga = 0;
    if (!trovati.isEmpty()) {
        riga = scegli(trovati);
        if (riga < 0)
            return;
    }
    if (riga == 0) {
        m_riga.Nuova();
        m_riga.Imposta(QStringLiteral("COGNOME"), Variant(cognome));
        m_scelto = true;
        mostra();
    } else {
        TrovaCliente(trovati[riga - 1].codice);
    }
}

bool TfrmNuovoCliente::conferma()
{
    if (!m_scelto) {
        QApplication::beep();
        campo(QStringLiteral("COGNOME"))->setFocus();
        return false;
    }
    try {
        m_riga.Salva(m_azienda);
        return true;
    } catch (const Exception& e) {
        Prompts().messageDlg(e.message(), MsgDlgType::Error, mbOK);
        return false;
    }
}

} // namespace variz
