// The availability windows offscreen: the free rooms window driven to a confirmation, the
// day situation, the room dialogs and the period list; each saved as a PNG in the build
// folder for a person to look at.
#include "common/core/errors.h"
#include "common/db/transaction.h"
#include "common/ui/modaldriver.h"
#include "hotel/frontoffice/dialogs/availfixture.h"
#include "hotel/frontoffice/dialogs/ui/tfrmcamlibere.h"
#include "hotel/frontoffice/dialogs/ui/tfrmdisponib.h"
#include "hotel/frontoffice/dialogs/ui/tfrmdisponibilitacamere.h"
#include "hotel/frontoffice/dialogs/ui/tfrmquadrofiltraperiodo.h"
#include "hotel/frontoffice/dialogs/ui/tfrmscambiacamere.h"
#include "hotel/frontoffice/dialogs/ui/tfrmselezionacamera.h"
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

using namespace variz;
using namespace variz::test;

namespace {

class AvailWindows : public AvailFixture
{
protected:
    void SetUp() override
    {
        ensureApplication();
        AvailFixture::SetUp();
        QDir().mkpath(cartella);
    }

    void foto(QWidget& w, const QString& nome)
    {
        w.show();
        QApplication::processEvents();
        const QString file = cartella + QLatin1Char('/') + nome + QStringLiteral(".png");
        EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
        for (QLabel* l : w.findChildren<QLabel*>()) {
            if (l->isVisible() && !l->text().isEmpty()) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << l->text().toStdString();
            }
        }
        for (QPushButton* b : w.findChildren<QPushButton*>()) {
            if (b->isVisible()) {
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            }
        }
    }

    const QString cartella = QStringLiteral(VARIZ_BIN_DIR "/../screenshots");
};

TEST_F(AvailWindows, TheFreeRoomsWindowShowsTheGridAndWritesTheStaysOnOk)
{
    prenotaz(70, 10, 13);
    prenotaz(71, 11, 12);
    soggiorno(71, 101, 11, 12);
    soggiorno(70, 201, 10, 13, 2);
    Transaction tr(conn());
    TfrmCamlibere f(*dm, tr);
    f.SetModalita(cmAssegnaRic);
    f.Modello().dal = marzo(10);
    f.Modello().al = marzo(13);
    f.Modello().codpr = 70;
    ASSERT_TRUE(f.inizializza());
    f.imposta_richieste({{1, 1}});
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Camere libere"));
    EXPECT_EQ(f.grd->rowCount(), 4);
    EXPECT_EQ(f.grd->columnCount(), 4 + 3);
    EXPECT_EQ(f.grd->item(0, 5)->text(), QStringLiteral("1"));   // 101 on the 11th
    EXPECT_EQ(f.grdQuant->item(0, 5)->text(), QStringLiteral("1"));
    EXPECT_EQ(f.cboTipo->itemText(0), QStringLiteral("Tutte le Camere"));
    foto(f, QStringLiteral("camere-libere-automatica"));

    f.grdQuant->item(0, 5)->setText(QStringLiteral("2"));   // typed over the request
    f.btnPrenota->click();
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("Sono state prenotate 2 camere."));
    EXPECT_EQ(f.grdQuant->item(0, 6)->text(), QStringLiteral("2"));
    f.SetModalita(cmAssegna);
    foto(f, QStringLiteral("camere-libere-manuale"));

    f.btnOk->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.CamereAssegnate().size(), 3u);
    tr.commit();
    EXPECT_EQ(valore(QStringLiteral("SELECT LIST(CODCAM, ' ') FROM (SELECT CODCAM FROM CAMPRE WHERE CODPRE = 70 ORDER BY CODCAM)")),
              QStringLiteral("102 103 201"));
}

TEST_F(AvailWindows, TheDaySituationFollowsTheChosenDay)
{
    prenotaz(60, 10, 13);
    soggiorno(60, 101, 10, 13);
    soggiorno(60, 102, 10, 13);
    exec(QStringLiteral("INSERT INTO DETTPREN (CODPRE, DAL, AL, ADULTI1) VALUES (60, '2024-03-10', '2024-03-13', 3)"));
    TfrmDisponib f(*dm, marzo(10));
    for (const TRigaDisponibilita& r : TDisponibilita(*dm).Riepilogo(marzo(10), marzo(13)))
        f.AggiungiRiga(r);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Camere"));
    EXPECT_EQ(f.lv->topLevelItemCount(), 3);
    EXPECT_EQ(f.grdArrivi->rowCount(), 2);
    EXPECT_EQ(f.grdArrivi->item(0, 2)->text(), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(f.Situazione().paxArrivo, 3);
    foto(f, QStringLiteral("situazione-giorno"));
    f.txtData->setDate(QDate(2024, 3, 11));
    EXPECT_EQ(f.grdArrivi->item(0, 2), nullptr);   // one empty row
    EXPECT_EQ(f.grdPresenze->rowCount(), 2);
}

TEST_F(AvailWindows, TheRoomDialogsAndThePeriodList)
{
    TfrmScambiaCamere sc(*dm);
    EXPECT_EQ(sc.windowTitle(), QStringLiteral("Scambia camere"));
    sc.txtDaCamera->setText(QStringLiteral("01"));
    sc.txtACamera->setText(QStringLiteral("1"));
    sc.btnScambiaCamereOk->click();
    EXPECT_EQ(prompts.messages().last(), QStringLiteral("I valori inseriti non sono corretti."));
    EXPECT_NE(sc.result(), QDialog::Accepted);
    foto(sc, QStringLiteral("scambia-camere"));

    TfrmSelezionaCamera sel(nullptr, dm.get());
    int beep = 0;
    sel.Beep = [&] { ++beep; };
    sel.txtCam->setText(QStringLiteral("101"));
    emit sel.txtCam->editingFinished();   // no guest present: refused and cleared
    EXPECT_EQ(sel.txtCam->text(), QString());
    sel.btnOk->click();                   // nothing chosen: stays open
    EXPECT_EQ(beep, 2);
    EXPECT_NE(sel.result(), QDialog::Accepted);
    foto(sel, QStringLiteral("seleziona-camera"));

    TfrmQuadroFiltraPeriodo periodo;
    periodo.ImpostaPeriodo(marzo(10), marzo(15));
    EXPECT_EQ(periodo.txtGiorni->text(), QStringLiteral("5"));
    foto(periodo, QStringLiteral("seleziona-periodo"));

    prenotaz(90, 1, 12);
    soggiorno(90, 102, 5, 12);
    int chiesto = 0;
    TfrmDisponibilitaCamere lista(*dm, marzo(10), marzo(15), nullptr, [&](QWidget*, TDateTime&, TDateTime&) {
        ++chiesto;
        return true;
    });
    EXPECT_EQ(chiesto, 1);
    EXPECT_EQ(lista.windowTitle(), QStringLiteral("Disponibilità Camere DAL 10/03/2024 AL 15/03/2024"));
    EXPECT_EQ(lista.grdDispCamere->rowCount(), 3);   // 101, 103, 201
    int nuova = 0;
    lista.NuovaPrenotazione = [&](int camera, TDateTime dal, TDateTime) {
        nuova = camera;
        EXPECT_EQ(dal, marzo(10));
        return true;
    };
    emit lista.grdDispCamere->cellDoubleClicked(1, 0);
    EXPECT_EQ(nuova, 103);
    EXPECT_EQ(lista.result(), QDialog::Accepted);
    foto(lista, QStringLiteral("disponibilita-camere"));
}

} // namespace
