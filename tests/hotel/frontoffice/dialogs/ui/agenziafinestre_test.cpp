// The agency and split windows off screen: driven through their controls, checked on their
// models, and a screenshot of each for a person to look at.
#include "hotel/frontoffice/dialogs/agenziafixture.h"
#include "common/ui/modaldriver.h"
#include "hotel/frontoffice/dialogs/ui/tformscorporocaparra.h"
#include "hotel/frontoffice/dialogs/ui/tfrmcercaprenotazcliente.h"
#include "hotel/frontoffice/dialogs/ui/grigliadataset.h"
#include "hotel/frontoffice/dialogs/ui/tfrmbuoni.h"
#include "hotel/frontoffice/dialogs/ui/tfrmdlgsedi.h"
#include "hotel/frontoffice/dialogs/ui/tfrmdlgstornodaacconto.h"
#include "hotel/frontoffice/dialogs/ui/tfrmimagebrowser.h"
#include "hotel/frontoffice/dialogs/ui/tfrmscorporomultiplo.h"
#include <QComboBox>
#include "hotel/frontoffice/dialogs/ui/tfrmstoricoprenotazioniagenzia.h"
#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

Currency Eur(double v) { return Currency::fromDouble(v); }

QString cartellaSchermate()
{
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    return folder;
}

void schermata(QWidget& w, const char* nome)
{
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(cartellaSchermate() + u'/' + QLatin1String(nome) + QStringLiteral(".png")));
}

class AgenziaFinestreTest : public AgenziaFixture
{
protected:
    void SetUp() override
    {
        ensureApplication();
        AgenziaFixture::SetUp();
    }
};

TEST_F(AgenziaFinestreTest, DepositSplitOfTheLastRoomClosesOnlyWithTheWholeDeposit)
{
    TformScorporoCaparra w(nullptr, Eur(100));
    EXPECT_TRUE(w.radNonScorporare->isChecked());
    EXPECT_FALSE(w.txtImporto->isEnabled());
    w.radScorpora->click();
    EXPECT_TRUE(w.txtImporto->isEnabled());
    w.radNonScorporare->click();
    EXPECT_FALSE(w.txtImporto->isEnabled());

    w.ForzaTrasferimento();
    EXPECT_FALSE(w.radNonScorporare->isEnabled());
    EXPECT_DOUBLE_EQ(w.txtImporto->value(), 100.0);
    schermata(w, "scorporo-caparra");
    w.txtImporto->setValue(60);
    w.btnOk->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompts.messages().last(),
              QStringLiteral("Ultima prenotazione. E' obbligatorio il trasferimento di tutta la caparra!"));
    w.txtImporto->setValue(100);
    w.btnOk->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(w.GetImporto(), Eur(100));
}

TEST_F(AgenziaFinestreTest, AdvanceReversalRestoresTheMaximum)
{
    TfrmDlgStornoDaAcconto w(nullptr, Eur(250));
    schermata(w, "storno-da-acconto");
    w.txtImporto->setValue(250.01);
    w.btnOk->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_DOUBLE_EQ(w.txtImporto->value(), 250.0);
    w.txtImporto->setValue(100);
    w.btnOk->click();
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(w.GetImporto(), Eur(100));
}

TEST_F(AgenziaFinestreTest, SearchWindowGrowsWithResultsAndReturnsTheCode)
{
    cliente(1, QStringLiteral("D'Amico"), QStringLiteral("Anna"));
    prenotazione(20, 1, QStringLiteral("2026-03-08"), QStringLiteral("2026-03-12"));
    campre(20, 101, QStringLiteral("2026-03-08"), QStringLiteral("2026-03-12"));
    campre(20, 102, QStringLiteral("2026-03-08"), QStringLiteral("2026-03-12"));
    TfrmCercaPrenotazCliente w(nullptr, *dm);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Cerca prenotazione cliente"));
    EXPECT_EQ(w.height(), TfrmCercaPrenotazCliente::AltezzaChiusa);
    EXPECT_TRUE(w.chkSoloAssegnate->isVisible());
    w.txtCognome->setText(QStringLiteral("d'amico"));
    w.btnCerca->click();
    EXPECT_EQ(w.grd->rowCount(), 2);
    EXPECT_EQ(w.height(), TfrmCercaPrenotazCliente::AltezzaAperta);
    schermata(w, "cerca-prenotazione");
    emit w.grd->cellDoubleClicked(1, 0);
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    EXPECT_EQ(w.FCodice, 20);

    TfrmCercaPrenotazCliente s(nullptr, *dm);
    s.SetLayoutCliente(false);
    s.show();
    QApplication::processEvents();
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Cerca schedina"));
    EXPECT_FALSE(s.chkSoloAssegnate->isVisible());
    EXPECT_TRUE(s.chkVecchieSchedine->isVisible());
    EXPECT_EQ(s.grd->horizontalHeaderItem(0)->text(), QStringLiteral("Sched."));
    s.btnCerca->click();
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Nominativo non specificato!"));
    s.reject();
}

TEST_F(AgenziaFinestreTest, BranchOfficesWindowEditsThroughTheChecks)
{
    agenzia(5, QStringLiteral("Viaggi Srl"));
    apriAgenzia(5);
    exec("INSERT INTO SEDI (CODICEAGENZIA, RAGSOC, PARTIVA, CODFISC, CODDESTPA) VALUES (5, 'Sede Milano', '01234567890', '', 'ABCDEFG')");
    TfrmDlgSedi w(nullptr, *dm, 5, QStringLiteral("01234567890"), false);
    w.show();
    QApplication::processEvents();
    EXPECT_FALSE(w.grpSede->isEnabled());
    EXPECT_EQ(w.campi[QStringLiteral("RAGSOC")]->text(), QStringLiteral("Sede Milano"));
    w.btnAggiungi->click();
    EXPECT_TRUE(w.grpSede->isEnabled());
    EXPECT_FALSE(w.btnChiudi->isEnabled());
    w.campi[QStringLiteral("RAGSOC")]->setText(QStringLiteral("Sede Roma"));
    w.campi[QStringLiteral("CAP")]->setText(QStringLiteral("0018"));
    w.campi[QStringLiteral("PROVINCIA")]->setText(QStringLiteral("RM"));
    w.campi[QStringLiteral("CITTA")]->setText(QStringLiteral("Roma"));
    schermata(w, "gestione-sedi");
    w.btnConferma->click();
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Il CAP della sede deve essere lungo 5 caratteri!"));
    EXPECT_TRUE(w.grpSede->isEnabled());
    w.campi[QStringLiteral("CAP")]->setText(QStringLiteral("00184"));
    w.btnConferma->click();
    EXPECT_FALSE(w.grpSede->isEnabled());
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT CAP FROM SEDI WHERE RAGSOC = 'Sede Roma'")).toString(),
              QStringLiteral("00184"));

    // The postcode search, once the shell has wired it: offered for a town with several
    // postcodes, its choice copied into the office.
    QString cercata;
    TfrmDlgSedi::SetCercaCap([&](QWidget*, const QString& citta) {
        cercata = citta;
        return std::optional<TSediAgenzia::LuogoCap>(
            TSediAgenzia::LuogoCap{QStringLiteral("Bologna"), QStringLiteral("40121"), QStringLiteral("BO"), QStringLiteral("I")});
    });
    w.btnModifica->click();
    EXPECT_TRUE(w.btnCercaCap->isEnabled());
    w.campi[QStringLiteral("CITTA")]->setText(QStringLiteral("Bologna"));
    prompts.answerDlg(mrYes);
    emit w.campi[QStringLiteral("CITTA")]->editingFinished();
    EXPECT_EQ(prompts.asked().back().text,
              QStringLiteral("Attenzione il comune inserito ha più c.a.p. si vuole aprire il cerca cap?"));
    EXPECT_EQ(cercata, QStringLiteral("Bologna"));
    EXPECT_EQ(w.campi[QStringLiteral("CAP")]->text(), QStringLiteral("40121"));
    EXPECT_EQ(w.campi[QStringLiteral("PROVINCIA")]->text(), QStringLiteral("BO"));
    const auto domande = prompts.asked().size();
    emit w.campi[QStringLiteral("CITTA")]->editingFinished();   // unchanged now: no question
    EXPECT_EQ(prompts.asked().size(), domande);
    w.btnConferma->click();
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT TRIM(CAP) || CITTA FROM SEDI WHERE RAGSOC = 'Sede Roma'")).toString(),
              QStringLiteral("40121Bologna"));
    TfrmDlgSedi::SetCercaCap({});
    w.reject();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(AgenziaFinestreTest, VoucherAndAllotmentGrids)
{
    agenzia(5, QStringLiteral("Viaggi Srl"));
    apriAgenzia(5);
    exec("INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA, FITTIZIA) VALUES (1, 'Doppia', 'DBL', ' ')");
    exec("INSERT INTO BUONI (IDAGENZIA, DESCRIZIONE, VALORE, SCONTOPERC, QFATT, QTOT) VALUES (5, 'Pranzo', 12.5, 10, 4, 10)");
    exec("INSERT INTO ALLOTMENT (IDAGENZIA, DAL, AL, TIPOCAM, QUANT, REL, NCAM) VALUES (5, '2026-06-01', '2026-06-30', 1, 3, 7, 0)");
    {
        TfrmBuoni w(nullptr, *dm);
        schermata(w, "buoni-pasto");
        auto* m = w.grd->model();
        EXPECT_EQ(m->rowCount(), 1);
        EXPECT_TRUE(m->setData(m->index(0, w.grd->colonna(QStringLiteral("QTOT"))), QStringLiteral("12")));
        EXPECT_TRUE(w.Elenco().tbBuoni.isEditing());
        prompts.answerDlg(mrNo);   // keep the pending edit
        w.reject();
        EXPECT_TRUE(w.isVisible());
        w.btnOk->click();   // stores it and closes
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT QTOT FROM BUONI")).toInt(), 12);
    }
    TfrmAllotment w(nullptr, *dm);
    schermata(w, "allotment");
    EXPECT_EQ(w.grd->model()->index(0, w.grd->colonna(QStringLiteral("TIPO"))).data().toString(), QStringLiteral("Doppia"));
    w.reject();
}

TEST_F(AgenziaFinestreTest, AgencyHistoryWindow)
{
    oggi(2026, 3, 15);
    cliente(1, QStringLiteral("Rossi"));
    agenzia(5, QStringLiteral("Viaggi Srl"));
    prenotazione(2, 1, QStringLiteral("2026-03-10"), QStringLiteral("2026-03-18"), QStringLiteral("AGENZIA = 5"));
    campre(2, 101, QStringLiteral("2026-03-10"), QStringLiteral("2026-03-18"));
    TfrmStoricoPrenotazioniAgenzia w(nullptr, conn(), QStringLiteral("5"), true);
    EXPECT_EQ(w.grdFuture->rowCount(), 1);
    EXPECT_EQ(w.grdFuture->item(0, 2)->text(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(w.lblTotaleDocumenti->text().left(9), QStringLiteral("Totale   "));
    schermata(w, "storico-prenotazioni-agenzia");
    w.rgpRuolo->button(1)->click();
    EXPECT_FALSE(w.grpDocumenti->isVisible());
    EXPECT_EQ(w.grdFuture->rowCount(), 0);
    w.txtDal->setDate(QDate(2026, 4, 1));
    w.CambioFiltro();
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("La data iniziale non può essere maggiore di quella finale."));
    w.close();
}

TEST_F(AgenziaFinestreTest, ImageBrowserShowsTheFirstPictureAndTheNote)
{
    QTemporaryDir dir;
    QImage img(320, 200, QImage::Format_RGB32);
    img.fill(QColor(70, 130, 180));
    ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("vista.jpg"))));
    img.fill(QColor(200, 80, 60));
    ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("bagno.png"))));   // not a kind the window shows
    TfrmImageBrowser w(nullptr, QStringLiteral("Variz"), TImageBrowserModel::TitoloCamera(12),
                       TImageBrowserModel::DettaglioTitolo(), dir.path());
    EXPECT_EQ(w.tlThumbs->count(), 1);
    EXPECT_TRUE(w.FileMostrato().endsWith(QStringLiteral("vista.jpg")));
    w.ShowNote(QStringLiteral("  "));
    EXPECT_TRUE(w.lblNote->isHidden());
    w.ShowNote(QStringLiteral("Vista mare"));
    EXPECT_FALSE(w.lblNote->isHidden());
    schermata(w, "immagini-camera");
    w.accept();
}

TEST_F(AgenziaFinestreTest, MultipleSplitWindow)
{
    exec("INSERT INTO TIP (CODICE, DESCRIZIONE, SIGLA, FITTIZIA) VALUES (1, 'Doppia', 'DBL', ' ')");
    exec("INSERT INTO PRODOTTI (ID, SIGLA, DESCRIZIONE, TIPOPREZZO, TRATTAMENTO) VALUES (7, 'MP', 'Mezza pensione', 0, 'MP')");
    cliente(1, QStringLiteral("Rossi"));
    cliente(2, QStringLiteral("Bianchi"), QStringLiteral("Eva"));
    exec("INSERT INTO LIST_PRODOTTI (CODLIS, ID_PRODOTTO) VALUES (2, 7)");
    prenotazione(10, 1, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-05"), QStringLiteral("CAPARRA = 100"));
    campre(10, 101, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-05"));
    campre(10, 102, QStringLiteral("2026-03-01"), QStringLiteral("2026-03-05"));
    TScorporo dati;
    dati.codlis = 2;
    dati.idProdotto = 7;
    dati.prezzo = Eur(400);
    dati.arrivo = giorno(2026, 3, 1);
    dati.partenza = giorno(2026, 3, 5);
    TfrmScorporoMultiplo w(nullptr, conn(), 10, dati, Eur(100), 3);
    w.ImpostaIniziali(Eur(400), dati.arrivo, dati.partenza);
    QList<TClienteScorporo> offerti;
    w.scegliCliente = [&](const QList<TClienteScorporo>& c) {
        offerti = c;
        return 1;
    };
    w.show();
    QApplication::processEvents();
    ASSERT_EQ(w.grdScorpori->rowCount(), 2);
    EXPECT_EQ(w.grdScorpori->item(0, 0)->text(), QStringLiteral("101"));
    EXPECT_EQ(w.grdScorpori->item(0, 3)->background().color(), QColor(255, 210, 210));   // no surname yet
    EXPECT_FALSE(w.txtPrezzo->isEnabled());
    EXPECT_EQ(w.cmbProdotto->currentText(), QStringLiteral("Mezza pensione"));

    // Typing a surname into an empty one and leaving it searches the guests.
    w.txtCognome->setFocus();
    QApplication::processEvents();
    w.txtCognome->setText(QStringLiteral("bian"));
    w.EsciCognome();
    ASSERT_EQ(offerti.size(), 2);
    EXPECT_EQ(w.Modello().Righe()[0].codiceCliente.toInt(), 2);
    EXPECT_EQ(w.txtNome->text(), QStringLiteral("Eva"));
    w.txtAdulti->setText(QStringLiteral("2"));
    w.txtCaparra->setValue(60);
    emit w.txtCaparra->editingFinished();
    EXPECT_EQ(w.grdScorpori->item(0, 3)->background().color(), QColor(217, 255, 210));
    EXPECT_EQ(w.lblCaparraInserita->text(), QStringLiteral("60,00 €"));
    EXPECT_EQ(w.lblAdultiRimanenti->text(), QStringLiteral("1"));

    w.btnSucc->click();
    EXPECT_EQ(w.RigaCorrente(), 1);
    w.txtCognome->setText(QStringLiteral("Verdi"));
    w.txtAdulti->setText(QStringLiteral("1"));
    w.txtCaparra->setValue(30);
    emit w.txtCaparra->editingFinished();
    schermata(w, "scorporo-multiplo");
    w.btnApplica->click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(prompts.messages().last(),
              QStringLiteral("La caparra non è stata scorporata correttamente impossibile proseguire!"));
    w.txtCaparra->setValue(40);
    emit w.txtCaparra->editingFinished();
    w.btnApplica->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    ASSERT_EQ(w.Modello().Scorpori().size(), 2u);
    EXPECT_EQ(w.Modello().Scorpori()[1].cognome, QStringLiteral("Verdi"));
}

} // namespace
