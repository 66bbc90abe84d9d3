// The new booking, new group and wake-up windows driven as a receptionist does: typed guest,
// list and product, the OK buttons, the group's room requests, the wake-up time; and
// screenshots for a person to look at.
#include "common/ui/modaldriver.h"
#include "hotel/frontoffice/dialogs/nuovaprenotazfixture.h"
#include "hotel/frontoffice/dialogs/ui/tfrmimpostasveglia.h"
#include "hotel/frontoffice/dialogs/ui/tfrmnuovogruppo.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class TfrmNuovaPrenotazTest : public NuovaPrenotazFixture
{
protected:
    void SetUp() override
    {
        NuovaPrenotazFixture::SetUp();
        ensureApplication();
    }

    static void scegli(QComboBox* c, const QString& testo)
    {
        const int i = c->findText(testo);
        ASSERT_GE(i, 0) << testo.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }

    static void digita(QLineEdit* e, const QString& testo)
    {
        e->setText(testo);
        emit e->editingFinished();
    }

    static void foto(QWidget& w, const char* nome)
    {
        w.show();
        QApplication::processEvents();
        const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
        QDir().mkpath(folder);
        EXPECT_TRUE(w.grab().save(folder + u'/' + QString::fromUtf8(nome)));
    }

    int beep = 0;
};

TEST_F(TfrmNuovaPrenotazTest, ABookingIsTypedAndConfirmedWithOkApri)
{
    TfrmNuovaPrenotaz dlg(std::make_unique<TNuovaPrenotazModel>(conn(), TImpostazioniNuovaPrenotaz()));
    dlg.Beep = [this] { ++beep; };
    dlg.SetDataInizio(giorno(2026, 7, 3));
    dlg.SetDataFine(giorno(2026, 7, 10));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Nuova prenotazione"));
    EXPECT_FALSE(dlg.cbxEsitoPrenotazione->isVisible() && !dlg.Modello().EsitoVisibile());
    EXPECT_FALSE(dlg.btnOk->isDefault());
    EXPECT_FALSE(dlg.btnOkApri->autoDefault());

    // OK without a guest only beeps and goes to the surname.
    dlg.btnOk->click();
    EXPECT_EQ(beep, 1);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);

    digita(dlg.txtCognome, QStringLiteral("Verdi"));
    EXPECT_EQ(dlg.Modello().StatoOspite(), TStatoOspite::Nuovo);
    EXPECT_TRUE(dlg.txtNome->isEnabled());
    dlg.txtNome->setText(QStringLiteral("Giulia"));
    scegli(dlg.txtListinoPrenotaz, QStringLiteral("1"));
    EXPECT_EQ(dlg.lblDescListino->text(), QStringLiteral("Estate"));
    EXPECT_EQ(dlg.cbxSegmentoMercato->currentText(), QStringLiteral("Leisure")) << "the list's segment";
    scegli(dlg.cbxListProdotto, QStringLiteral("MEZZA PENSIONE"));
    dlg.grdPax->item(0, 1)->setText(QStringLiteral("2"));
    dlg.grdPax->item(1, 1)->setText(QStringLiteral("-1"));
    EXPECT_EQ(dlg.grdPax->item(1, 1)->text(), QStringLiteral("0")) << "a negative count is refused";
    scegli(dlg.cboAgenzia, QStringLiteral("Viaggi Sole"));
    EXPECT_TRUE(dlg.cboTipoCredito->isEnabled());
    EXPECT_EQ(dlg.cboTipoCredito->currentText(), QStringLiteral("Full credit"));
    EXPECT_EQ(dlg.txtListinoPrenotaz->currentText(), QStringLiteral("2")) << "the agency's list";
    scegli(dlg.txtListinoPrenotaz, QStringLiteral("1"));
    scegli(dlg.cbxListProdotto, QStringLiteral("MEZZA PENSIONE"));
    dlg.txtNotePrenotaz->setText(QStringLiteral("Vista mare"));
    foto(dlg, "nuova-prenotazione.png");

    dlg.btnOkApri->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(dlg.ConfermaApri());
    const TNuovaPrenotazione& d = dlg.Modello().Dati();
    EXPECT_EQ(d.Ospite.Cognome, QStringLiteral("Verdi"));
    EXPECT_EQ(d.Ospite.Nome, QStringLiteral("Giulia"));
    EXPECT_EQ(d.Adulti(), 2);
    EXPECT_EQ(d.IdProdotto, prodotto("MP"));
    EXPECT_EQ(d.Prenotazione.Agenzia, 5);
    EXPECT_EQ(d.Prenotazione.Note, QStringLiteral("Vista mare"));
    EXPECT_EQ(d.Ospite.Listino, 1) << "the list chosen becomes the guest's";
}

TEST_F(TfrmNuovaPrenotazTest, AKeyAsksForTheChosenGuestsStayHistory)
{
    TfrmNuovaPrenotaz dlg(std::make_unique<TNuovaPrenotazModel>(conn(), TImpostazioniNuovaPrenotaz()));
    std::vector<int> storico;
    dlg.StoricoCliente = [&storico](int codice) { storico.push_back(codice); };
    dlg.SceltaCliente = [](const std::vector<QStringList>&, int) { return 4; };
    dlg.show();
    QApplication::processEvents();
    dlg.txtNome->setFocus();
    QApplication::processEvents();
    const auto tasto = [&dlg] {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : dlg.txtNome, &e);
    };
    tasto();
    EXPECT_TRUE(storico.empty()) << "no guest chosen yet";
    digita(dlg.txtCognome, QStringLiteral("D'Amico"));
    ASSERT_EQ(dlg.Modello().StatoOspite(), TStatoOspite::Esistente);
    dlg.txtNome->setFocus();
    QApplication::processEvents();
    tasto();
    EXPECT_EQ(storico, std::vector<int>{4});
}

class Disponibilita : public IDisponibilitaTipiCamera
{
public:
    std::vector<Riga> CamereLibere(TDateTime, TDateTime) override
    {
        return {{1, QStringLiteral("Doppia"), 2, 3}, {2, QStringLiteral("Singola"), 1, 1}};
    }
};

TEST_F(TfrmNuovaPrenotazTest, AGroupRefusesMoreRoomsThanFreeOnThatRow)
{
    auto modello = std::make_unique<TNuovoGruppoModel>(conn(), TImpostazioniNuovaPrenotaz());
    modello->SetPeriodo(giorno(2026, 7, 3), giorno(2026, 7, 10));
    Disponibilita disponibilita;
    modello->CaricaQuantita(disponibilita);
    TfrmNuovoGruppo dlg(std::move(modello));
    dlg.setWindowTitle(QStringLiteral("Nuovo gruppo, dal 03/07/2026 al 10/07/2026"));
    dlg.Beep = [this] { ++beep; };
    dlg.MostraQuantita();
    EXPECT_EQ(dlg.lblCamere->text(), QStringLiteral("Camere"));
    EXPECT_TRUE(dlg.grdQuant->isColumnHidden(4));
    EXPECT_FALSE(dlg.grdQuant->item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(dlg.grdQuant->item(0, 3)->flags() & Qt::ItemIsEditable);
    digita(dlg.txtCognome, QStringLiteral("Gita"));
    scegli(dlg.txtListinoPrenotaz, QStringLiteral("1"));
    scegli(dlg.cbxListProdotto, QStringLiteral("PENSIONE COMPLETA"));
    dlg.grdQuant->item(0, 3)->setText(QStringLiteral("2"));
    dlg.grdQuant->item(1, 3)->setText(QStringLiteral("2"));
    foto(dlg, "nuovo-gruppo.png");

    dlg.btnOk->click();
    EXPECT_EQ(beep, 1);
    EXPECT_EQ(dlg.grdQuant->currentRow(), 1);
    EXPECT_EQ(dlg.grdQuant->currentColumn(), 3);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);

    dlg.grdQuant->item(1, 3)->setText(QStringLiteral("1"));
    dlg.btnOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(dlg.Gruppo().Dati().TipiCamera.size(), 2u);
    EXPECT_EQ(dlg.Gruppo().Dati().TipiCamera[1].Quantita, 1);
}

TEST_F(TfrmNuovaPrenotazTest, TheWakeUpWindowReturnsOnlyAValidTime)
{
    TfrmImpostaSveglia dlg;
    dlg.Beep = [this] { ++beep; };
    dlg.pnlCamera->setText(QStringLiteral("Camera 101"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Imposta sveglia"));
    EXPECT_EQ(dlg.lblSveglia->text(), QStringLiteral("Sveglia alle ore"));
    dlg.txtSveglia->setText(QStringLiteral("2500"));
    dlg.btnOk->click();
    EXPECT_EQ(beep, 1);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    dlg.txtSveglia->setText(QStringLiteral("0730"));
    foto(dlg, "imposta-sveglia.png");
    dlg.btnOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Ora().Ore, 7);
    EXPECT_EQ(dlg.Ora().Minuti, 30);
}

} // namespace
