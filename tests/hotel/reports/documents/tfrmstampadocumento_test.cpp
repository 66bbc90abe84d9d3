// The document issue window off screen: it shows the model's kind, series, number and
// heading, closes with OK only when the print command passes, and a screenshot for a
// person to look at.
#include "common/ui/modaldriver.h"
#include "emissionefixture.h"
#include "hotel/reports/documents/ui/tfrmcercacap.h"
#include "hotel/reports/documents/ui/tfrmdlgconfigfattelettpa.h"
#include "hotel/reports/documents/ui/tfrmdlgnuovasede.h"
#include "hotel/reports/documents/ui/tfrmnuovaditta.h"
#include "hotel/reports/documents/ui/tfrmlista.h"
#include "hotel/reports/documents/ui/tfrmnuovocliente.h"
#include <QKeyEvent>
#include "hotel/reports/documents/ui/tfrmstampadocumento.h"
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

class TfrmStampaDocumentoTest : public EmissioneFixture
{
protected:
    void SetUp() override
    {
        ensureApplication();
        EmissioneFixture::SetUp();
    }
};

TEST_F(TfrmStampaDocumentoTest, ShowsTheModelAndClosesWithOkOnlyWhenTheChecksPass)
{
    opz.hSezionaleRF = nuovaSerie(QStringLiteral("RF"), QStringLiteral("R"), 15, QString());
    opz.hSezionaleFT = nuovaSerie(QStringLiteral("FT"), QStringLiteral("F"), 42, QStringLiteral("A"));
    TEmissioneDocumento& e = emissione(Eur(122));
    TfrmStampaDocumento w(e);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stampa documento"));
    EXPECT_EQ(w.cboTipoDoc->currentText(), QStringLiteral("Ricevuta fiscale intestata"));
    EXPECT_EQ(w.lblNumDoc->text(), QStringLiteral("N. 15"));
    EXPECT_EQ(w.txtIntestaz->toPlainText().section(u'\n', 0, 0), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(w.btnContoStampa->text(), QStringLiteral("&Stampa"));

    w.cboTipoDoc->setCurrentIndex(2);
    EXPECT_EQ(w.lblNumDoc->text(), QStringLiteral("N. 42/A"));
    w.cboAgenzia->setCurrentIndex(w.cboAgenzia->findData(7));
    emit w.cboAgenzia->activated(w.cboAgenzia->currentIndex());
    EXPECT_EQ(w.txtIntestaz->toPlainText().section(u'\n', 0, 0), QStringLiteral("Alfa Srl"));
    EXPECT_EQ(e.agenziaScelta(), 7);

    w.grdPagamenti->item(0, 1)->setText(QStringLiteral("100,00"));
    w.btnContoStampa->click();
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.messages().value(0), QStringLiteral("Totale a saldo e somma dei corrispettivi non coincidenti!"));
    w.grdPagamenti->item(0, 1)->setText(QStringLiteral("122,00"));
    w.btnContoStampa->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("MOVFISC")), 0) << "the window writes nothing";

    w.cboTipoDoc->setCurrentIndex(5);
    EXPECT_EQ(w.btnContoStampa->text(), QStringLiteral("Conferma"));
}

TEST_F(TfrmStampaDocumentoTest, DiscountNeedsItsChargeItemBeforePrinting)
{
    exec(QStringLiteral("INSERT INTO VOC (CODICE, VOCE, IDALIQUOTAIVA) VALUES (4, 'Bar', 1)"));
    opz.hSezionaleRF = nuovaSerie(QStringLiteral("RF"), QStringLiteral("R"), 15, QString());
    TEmissioneDocumento& e = emissione(Eur(100));
    TfrmStampaDocumento w(e);
    EXPECT_FALSE(w.cbxVoceAddSconto->isEnabled());
    w.txtSconto->setValue(10);
    EXPECT_EQ(e.totaleSaldo, Eur(90));
    EXPECT_EQ(w.lblTotaleSaldo->text(), QStringLiteral("90,00 €"));
    ASSERT_TRUE(w.cbxVoceAddSconto->isEnabled());
    w.btnContoStampa->click();
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(e.fuoco, QStringLiteral("cbxVoceAddSconto"));
    w.cbxVoceAddSconto->setCurrentIndex(w.cbxVoceAddSconto->findData(4));
    emit w.cbxVoceAddSconto->activated(w.cbxVoceAddSconto->currentIndex());
    w.btnContoStampa->click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(e.Scelte().pagamenti.at(0).importo, Eur(90));
}

TEST_F(TfrmStampaDocumentoTest, Screenshot)
{
    opz.hSezionaleRF = nuovaSerie(QStringLiteral("RF"), QStringLiteral("R"), 15, QStringLiteral("A"));
    TEmissioneDocumento& e = emissione(Eur(245.50));
    e.AggiungiPagamento(e.TrovaTipoPagamento(22), Eur(0));
    TfrmStampaDocumento w(e);
    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    w.show();
    QApplication::processEvents();
    for (QWidget* c : {static_cast<QWidget*>(w.btnContoStampa), static_cast<QWidget*>(w.btnAnnulla)})
        EXPECT_GE(c->width(), c->sizeHint().width());
    EXPECT_TRUE(w.grab().save(folder + QStringLiteral("/stampa-documento.png")));
    w.reject();
}

} // namespace

namespace {

class EditoriTest : public TfrmStampaDocumentoTest {};

TEST_F(EditoriTest, NewBranchOfficeTakesTheCompanysVatNumberAndHeadsTheDocument)
{
    TEmissioneDocumento& e = emissione(Eur(100), 7);
    e.SetTipoDocIndex(2);
    TfrmStampaDocumento w(e);
    ModalDriver driver;
    driver.then([](QWidget* dlg) {
        auto* sede = qobject_cast<TfrmDlgNuovaSede*>(dlg);
        ASSERT_NE(sede, nullptr);
        EXPECT_EQ(sede->windowTitle(), QStringLiteral("Nuova sede"));
        EXPECT_FALSE(sede->campo(QStringLiteral("PARTIVA"))->isEnabled());
        sede->campo(QStringLiteral("RAGSOC"))->setText(QStringLiteral("Alfa Srl - Milano"));
        sede->campo(QStringLiteral("INDIRIZZO"))->setText(QStringLiteral("Corso Como 5"));
        sede->btnOk->click();
    });
    w.btnNuovaSede->click();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(count(QStringLiteral("SEDI"), QStringLiteral("CODICEAGENZIA = 7 AND PARTIVA = '01234567890'")), 1);
    EXPECT_EQ(w.txtIntestaz->toPlainText().section(u'\n', 0, 1), QStringLiteral("Alfa Srl - Milano\nCorso Como 5"));
    EXPECT_GT(e.sedeScelta(), 0);
}

TEST_F(EditoriTest, PublicAdministrationDataClearedWithTheirBox)
{
    TDatiFattElettPA dati;
    dati.Sezione = 0;
    dati.IdDocumento = QStringLiteral("ORD-1");
    dati.CodiceCIG = QStringLiteral("Z1");
    dati.RifAmministrazione = QStringLiteral("RIF");
    dati.Allegati = true;
    TfrmDlgConfigFattElettPA dlg(dati);
    EXPECT_TRUE(dlg.chkCodiciCUPCIG->isChecked());
    EXPECT_TRUE(dlg.txtCodiceCIG->isEnabled());
    dlg.txtIdDocumento->clear();
    EXPECT_EQ(dlg.txtCodiceCIG->text(), QString());
    EXPECT_FALSE(dlg.txtCodiceCIG->isEnabled());
    dlg.btnOk->click();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(prompts.messages().value(0), QStringLiteral("Id Documento non valorizzato!"));
    dlg.chkCodiciCUPCIG->click();
    EXPECT_EQ(dlg.cbxSezione->currentIndex(), -1);
    dlg.btnOk->click();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Dati().Sezione, -1);
    EXPECT_EQ(dlg.Dati().RifAmministrazione, QStringLiteral("RIF"));
    EXPECT_TRUE(dlg.Dati().Allegati);
}

TEST_F(EditoriTest, CompanyEditorKeepsItsDialogOpenOnADuplicateAndScreenshot)
{
    TAnagraficaDitta riga(conn(), TAnagraficaDitta::Ditta);
    riga.Nuova();
    TfrmNuovaDitta dlg(riga, false, conn());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Nuova ditta"));
    EXPECT_FALSE(dlg.cboNaturaEsenzione->isEnabled());
    dlg.cbxAliquotaIVA->setCurrentIndex(dlg.cbxAliquotaIVA->findData(3));
    dlg.cbxAliquotaIVAClick();
    EXPECT_TRUE(dlg.cboNaturaEsenzione->isEnabled());
    dlg.campo(QStringLiteral("RAGSOC"))->setText(QStringLiteral("Gamma Srl"));
    dlg.campo(QStringLiteral("PARTIVA"))->setText(QStringLiteral("01234567890"));
    dlg.btnOk->click();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.messages().value(0).endsWith(QStringLiteral("Impossibile salvare l'anagrafica!")));
    dlg.campo(QStringLiteral("PARTIVA"))->setText(QStringLiteral("05555555555"));

    const QString folder = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
    QDir().mkpath(folder);
    dlg.show();
    QApplication::processEvents();
    EXPECT_TRUE(dlg.grab().save(folder + QStringLiteral("/nuova-ditta.png")));
    dlg.btnOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(riga.testo(QStringLiteral("RAGSOC")), QStringLiteral("Gamma Srl"));
    EXPECT_EQ(count(QStringLiteral("AGENZIE"), QStringLiteral("RAGSOC = 'Gamma Srl'")), 0) << "the caller stores the row";
}

} // namespace

namespace {

class CercaCapTest : public TfrmStampaDocumentoTest
{
protected:
    static void digita(QLineEdit* e, const QString& testo)
    {
        e->setText(testo);
        e->setCursorPosition(int(testo.size()));
        emit e->textEdited(testo);
    }
};

TEST_F(CercaCapTest, LargeCityWaitsForAStreetOtherTownsConfirmAtOnce)
{
    exec(QStringLiteral("INSERT INTO COMUNI (ID, COMUNE, CAP, PROVINCIA, PREFISSO, NAZIONE) VALUES (1, 'ROMA', '00100', 'RM', 6, 'I')"));
    exec(QStringLiteral("INSERT INTO COMUNI (ID, COMUNE, CAP, PROVINCIA, PREFISSO, NAZIONE) VALUES (2, 'ROCCA DI PAPA', '00040', 'RM', 6, 'I')"));
    exec(QStringLiteral("INSERT INTO VIE (PROVINCIA, VIA, CAP, NOTE) VALUES ('RM', 'VIA DEL CORSO', '00186', 'tutta')"));
    exec(QStringLiteral("INSERT INTO VIE (PROVINCIA, VIA, CAP, NOTE) VALUES ('MI', 'CORSO BUENOS AIRES', '20124', NULL)"));
    TfrmCercaCAP w(conn());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Ricerca CAP"));
    digita(w.txtComune, QStringLiteral("rom"));
    w.tmrComuniTimer();
    EXPECT_EQ(w.txtComune->text(), QStringLiteral("ROMA"));
    EXPECT_EQ(w.txtComune->selectedText(), QStringLiteral("A"));
    EXPECT_FALSE(w.pnlVie->isHidden());
    EXPECT_FALSE(w.btnOk->isEnabled());
    digita(w.txtVia, QStringLiteral("corso"));
    w.tmrVieTimer();
    ASSERT_TRUE(w.Via().has_value());
    EXPECT_EQ(w.Via()->cap, QStringLiteral("00186")) << "only the streets of the city's province";
    EXPECT_TRUE(w.btnOk->isEnabled());

    digita(w.txtComune, QStringLiteral("roc"));
    w.tmrComuniTimer();
    EXPECT_EQ(w.Comune()->cap, QStringLiteral("00040"));
    EXPECT_TRUE(w.pnlVie->isHidden());
    EXPECT_TRUE(w.btnOk->isEnabled());
    digita(w.txtComune, QString());
    w.tmrComuniTimer();
    EXPECT_FALSE(w.btnOk->isEnabled());
    EXPECT_FALSE(w.Comune().has_value());
}

} // namespace

namespace {

class NuovoClienteTest : public TfrmStampaDocumentoTest {};

TEST(TfrmLista, EnterPicksThePreselectedRow)
{
    ensureApplication();
    TfrmLista lista;
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Lista anagrafiche"));
    lista.grd->setRowCount(3);
    lista.grd->selectRow(2);
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&lista, &invio);
    EXPECT_EQ(lista.result(), QDialog::Accepted);
    EXPECT_EQ(lista.grd->currentRow(), 2);
}

TEST_F(NuovoClienteTest, SurnameSearchEditsTheChosenCustomerOrCreatesOne)
{
    exec(QStringLiteral("INSERT INTO CLIENTI (CODICE, COGNOME, NOME, OBSOLETO) VALUES (40, 'D''Amico', 'Anna', ' ')"));
    TAnagraficaDitta riga(conn(), TAnagraficaDitta::Cliente);
    TfrmNuovoCliente dlg(riga, *azienda, conn());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Nuovo cliente"));
    dlg.btnOk->click();
    EXPECT_NE(dlg.result(), QDialog::Accepted) << "nothing chosen yet";

    QList<TAnagraficaDitta::Trovato> visti;
    dlg.scegli = [&](const QList<TAnagraficaDitta::Trovato>& t) {
        visti = t;
        return 1; // the first customer found
    };
    dlg.campo(QStringLiteral("COGNOME"))->setText(QStringLiteral("d'am"));
    dlg.txtCognomeExit();
    ASSERT_EQ(visti.size(), 1);
    EXPECT_EQ(visti[0].descrizione, QStringLiteral("D'Amico Anna  "));
    EXPECT_EQ(dlg.campo(QStringLiteral("NOME"))->text(), QStringLiteral("Anna"));
    dlg.campo(QStringLiteral("CODFISC"))->setText(QStringLiteral("DMCNNA80A41H501X"));
    dlg.btnOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("CLIENTI"), QStringLiteral("CODICE = 40 AND CODFISC = 'DMCNNA80A41H501X'")), 1);

    TAnagraficaDitta nuova(conn(), TAnagraficaDitta::Cliente);
    TfrmNuovoCliente crea(nuova, *azienda, conn());
    crea.scegli = [](const QList<TAnagraficaDitta::Trovato>&) { return 0; }; // "<Nuovo cliente>"
    crea.campo(QStringLiteral("COGNOME"))->setText(QStringLiteral("Rossi"));
    crea.txtCognomeExit();
    crea.btnOk->click();
    EXPECT_EQ(crea.result(), QDialog::Accepted);
    EXPECT_EQ(count(QStringLiteral("CLIENTI"), QStringLiteral("COGNOME = 'Rossi'")), 2);
}

} // namespace
