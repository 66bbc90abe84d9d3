// The main window after a hotel start, and the progress window of a schema update, with
// screenshots for a person to look at.
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/printing/ireportgenerico.h"
#include "common/ui/modaldriver.h"
#include "common/ui/tfrmprogress.h"
#include "mainwindowfixture.h"
#include "hotel/settings/schema/newdatabase.h"
#include "hotel/shell/avvio/avviovariz.h"
#include "hotel/settings/params/lockowner.h"
#include "hotel/settings/login/ui/tformlogin.h"
#include "hotel/shell/ui/tcomandifinestra.h"
#include "hotel/shell/jobs/jobsmain.h"
#include "hotel/shell/jobs/stampeescposmain.h"
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include "common/db/dbhelpers.h"
#include "hotel/shell/ui/tfrmmain.h"
#include "hotel/shell/ui/tfrmsbloccasezionali.h"
#include "hotel/shell/ui/tfrmsbloccatavoli.h"
#include "hotel/shell/ui/tribbon.h"
#include <QAction>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QDir>
#include <QLabel>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <thread>
#include <gtest/gtest.h>

using namespace variz;
using namespace variz::test;

namespace {

TEST_F(TfrmMainTest, HotelMainWindowShowsTheEditionsCommandsCompanyAndUser)
{
    TAvvioVariz& a = start(QStringLiteral("Variz"));
    shell::TfrmMain w(a);
    w.resize(1100, 500);
    w.show();
    QApplication::processEvents();

    EXPECT_EQ(w.Pannello(1)->text(), QStringLiteral("Azienda: AZIENDA"));
    EXPECT_EQ(w.Pannello(2)->text(), QStringLiteral("Utente: ADMIN"));
    EXPECT_EQ(w.windowTitle(), a.Caption());
    EXPECT_TRUE(w.Ribbon()->Schede().contains(QStringLiteral("Front office")));
    EXPECT_FALSE(w.Ribbon()->Comando(QStringLiteral("actMenuGestioneTavoli"))->isVisible());
    EXPECT_TRUE(w.Ribbon()->Comando(QStringLiteral("actEsci"))->isEnabled());
    EXPECT_TRUE(w.Ribbon()->Comando(QStringLiteral("actMagazzinoScarico"))->isEnabled());
    // The background work is there; with the default settings no timer runs and no endpoint opens.
    ASSERT_NE(w.Jobs(), nullptr);
    EXPECT_TRUE(w.Jobs()->Jobs().Registrato(QStringLiteral("tmrMessaggi")));
    EXPECT_FALSE(w.Jobs()->Jobs().Abilitato(QStringLiteral("tmrMessaggi")));
    EXPECT_EQ(w.Jobs()->EndpointNimbara(), nullptr);
    EXPECT_EQ(w.Jobs()->Relay(), nullptr);
    EXPECT_TRUE(w.grab().save(screenshotFolder() + QStringLiteral("/frmmain-hotel.png")));
}

TEST_F(TfrmMainTest, RestaurantMainWindowShowsTheTablesAndNotTheHotelCommands)
{
    shell::TfrmMain w(start(QStringLiteral("Orlevo")));
    EXPECT_TRUE(w.Ribbon()->Comando(QStringLiteral("actMenuGestioneTavoli"))->isVisible());
    EXPECT_FALSE(w.Ribbon()->Comando(QStringLiteral("actClientiPrenotazioni"))->isVisible());
    EXPECT_TRUE(w.Ribbon()->Comando(QStringLiteral("actClientiContab"))->isVisible());
    // The windows of this build open, the others are listed disabled.
    EXPECT_TRUE(w.Ribbon()->Comando(QStringLiteral("actSistemaListiniTempo"))->isEnabled());
    EXPECT_FALSE(w.Ribbon()->Comando(QStringLiteral("actMenuGestioneTavoli"))->isEnabled());
}

struct CasoEdizione
{
    const char* edizione;
    bool ristorante, hotel; // the edition's modules (beauty and beach are on in the test company)
};

class RibbonEdizione : public TfrmMainTest, public ::testing::WithParamInterface<CasoEdizione> {};

TEST_P(RibbonEdizione, ShowsTheCommandsOfTheEditionsModules)
{
    const CasoEdizione& c = GetParam();
    shell::TfrmMain w(start(QString::fromLatin1(c.edizione)));
    auto visibile = [&w](const char* nome) {
        QAction* a = w.findChild<QAction*>(QString::fromLatin1(nome));
        EXPECT_TRUE(a) << nome;
        return a && a->isVisible();
    };
    EXPECT_EQ(visibile("actMenuGestioneTavoli"), c.ristorante);
    EXPECT_EQ(visibile("actMenuPiatti"), c.ristorante) << "a command the rules do not name follows its bar";
    EXPECT_EQ(visibile("actClientiPrenotazioni"), c.hotel);
    EXPECT_EQ(visibile("actClientiPubSic"), c.hotel);
    EXPECT_TRUE(visibile("actBeautyPlanner"));
    EXPECT_TRUE(visibile("actSistemaCambioUtente"));
    // Commands whose windows are not part of this build are listed, disabled, with the reason.
    QAction* pubSic = w.findChild<QAction*>(QStringLiteral("actClientiPubSic"));
    ASSERT_TRUE(pubSic);
    EXPECT_FALSE(pubSic->isEnabled());
    EXPECT_EQ(pubSic->toolTip(), QStringLiteral("La finestra frmPubSic non è ancora disponibile in questa versione."));
    EXPECT_TRUE(w.Ribbon()->Comando(QStringLiteral("actSistemaCambioUtente"))->isEnabled());
    EXPECT_EQ(w.Ribbon()->Comando(QStringLiteral("actMenuSbloccaTavolo"))->isEnabled(), c.ristorante);
}

INSTANTIATE_TEST_SUITE_P(Edizioni, RibbonEdizione,
                         ::testing::Values(CasoEdizione{"Variz", false, true}, CasoEdizione{"Orlevo", true, false},
                                           CasoEdizione{"Rezu", true, true}, CasoEdizione{"Dirodo", false, false},
                                           CasoEdizione{"Beach", false, false}),
                         [](const auto& info) { return std::string(info.param.edizione); });

TEST_F(TfrmMainTest, AChangeOfUserMovesTheRestrictionsAndThePanel)
{
    TAvvioVariz& a = start(QStringLiteral("Orlevo"));
    // A second operator with the administrator's profile.
    ExecSQLConn(config(), QStringLiteral("INSERT INTO UTENTI (USERNAME, ID_PROFILO) "
                                         "SELECT 'MARIO', ID_PROFILO FROM UTENTI WHERE USERNAME = 'ADMIN'"), -1);
    shell::TfrmMain w(a);
    w.show();
    w.CambiaUtente(QStringLiteral("mario"));
    EXPECT_EQ(w.Pannello(2)->text(), QStringLiteral("Utente: MARIO"));
    EXPECT_EQ(a.NomeUtente(), QStringLiteral("MARIO"));

    // Interactively, through the login window: the operator chosen there takes over.
    test::ModalDriver driver;
    QString azienda;
    bool aziendaAttiva = true;
    driver.then([&](QWidget* finestra) {
        auto* login = qobject_cast<TformLogin*>(finestra);
        ASSERT_TRUE(login);
        azienda = login->cbxAzienda->currentText();
        aziendaAttiva = login->cbxAzienda->isEnabled();
        login->cbxOperatore->setCurrentIndex(login->cbxOperatore->findText(QStringLiteral("ADMIN")));
        login->btnOk->click();
    });
    w.Ribbon()->Comando(QStringLiteral("actSistemaCambioUtente"))->trigger();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(azienda, QStringLiteral("AZIENDA"));
    EXPECT_FALSE(aziendaAttiva);
    EXPECT_EQ(w.Pannello(2)->text(), QStringLiteral("Utente: ADMIN"));
    EXPECT_EQ(a.NomeUtente(), QStringLiteral("ADMIN"));
}

TEST_F(TfrmMainTest, AnAutomationClientChangesUserFromItsThreadOnlyWithTheCredential)
{
    TAvvioVariz& a = start(QStringLiteral("Orlevo"));
    ExecSQLConn(config(), QStringLiteral("INSERT INTO UTENTI (USERNAME, ID_PROFILO) "
                                         "SELECT 'MARIO', ID_PROFILO FROM UTENTI WHERE USERNAME = 'ADMIN'"), -1);
    shell::TfrmMain w(a);
    std::atomic<bool> finito{false};
    bool sbagliata = true, giusta = false;
    std::thread client([&] {
        sbagliata = w.CambiaUtenteAutomazione(QStringLiteral("MARIO"), QStringLiteral("indovinata"));
        giusta = w.CambiaUtenteAutomazione(QStringLiteral("MARIO"), QString());
        finito = true;
    });
    while (!finito)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    client.join();
    EXPECT_FALSE(sbagliata);
    EXPECT_TRUE(giusta);
    EXPECT_EQ(w.Pannello(2)->text(), QStringLiteral("Utente: MARIO"));
}

TEST_F(TfrmMainTest, SbloccaTavoloAsksTheTableAndFreesIt)
{
    shell::TfrmMain w(start(QStringLiteral("Orlevo")));
    ExecSQLConn(conn(), QStringLiteral("INSERT INTO TAVOLI (CODICE, POSIZIONE, LOCKEDBY, LOCKOWNER) VALUES (12, '12', 'MARIO', :O)"),
                {{QStringLiteral("O"), LockOwnerText(QStringLiteral("PC2"), 987654321)}}, -1);
    QAction* sblocca = w.Ribbon()->Comando(QStringLiteral("actMenuSbloccaTavolo"));
    ASSERT_TRUE(sblocca->isEnabled());
    test::ModalDriver driver;
    driver.then([](QWidget* finestra) {
        auto* dlg = qobject_cast<shell::TfrmSbloccaTavoli*>(finestra);
        ASSERT_TRUE(dlg);
        dlg->txtNumTavolo->setText(QStringLiteral("12"));
        EXPECT_TRUE(dlg->grab().save(screenshotFolder() + QStringLiteral("/frmsbloccatavoli.png")));
        dlg->accept();
    });
    sblocca->trigger();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith(QStringLiteral("Tavolo 12 sbloccato.")));
    EXPECT_TRUE(SQLValueConn(conn(), QStringLiteral("SELECT LOCKOWNER FROM TAVOLI WHERE CODICE = 12")).isNull());
}

TEST_F(TfrmMainTest, SbloccaSezionaleListsTheSeries)
{
    TAvvioVariz& a = start(QStringLiteral("Variz"));
    shell::TfrmSbloccaSezionali dlg(*a.Azienda(), a.NomePostazione());
    dlg.show();
    QApplication::processEvents();
    EXPECT_GT(dlg.cboSezionali->count(), 0);
    EXPECT_TRUE(dlg.FSezSingolo());
    EXPECT_NE(dlg.FIdSezionale(), -1);
    EXPECT_TRUE(dlg.grab().save(screenshotFolder() + QStringLiteral("/frmsbloccasezionali.png")));
}

TEST_F(TfrmMainTest, IsOpenRestoresTheOlderWindowOfThatNameAndBringsItToTheFront)
{
    shell::TfrmMain w(start(QStringLiteral("Variz")));
    w.show();
    auto* area = w.findChild<QMdiArea*>(QStringLiteral("mdiArea"));
    ASSERT_TRUE(area);
    QList<QMdiSubWindow*> finestre;
    for (const char* nome : {"frmTabelle", "frmTabelle", "frmSospesi"}) {
        auto* contenuto = new QWidget;
        contenuto->setObjectName(QString::fromLatin1(nome));
        finestre << area->addSubWindow(contenuto);
        finestre.last()->show();
    }
    finestre[0]->showMinimized();
    area->setActiveSubWindow(finestre[2]);
    EXPECT_TRUE(w.IsOpen(QStringLiteral("frmTabelle")));
    EXPECT_FALSE(finestre[0]->isMinimized());
    EXPECT_EQ(area->activeSubWindow(), finestre[0]);
    EXPECT_TRUE(w.IsNotOpen(QStringLiteral("frmPrenotaz")));
    EXPECT_FALSE(w.IsOpen(QStringLiteral("FrmTabelle"))) << "the name is compared exactly";
}

TEST_F(TfrmMainTest, OtherCommandsAreListedDisabledWithTheirReason)
{
    shell::TfrmMain w(start(QStringLiteral("Orlevo")));
    w.resize(1100, 500);
    w.show();
    QApplication::processEvents();
    QAction* piatti = w.findChild<QAction*>(QStringLiteral("actMenuPiatti"));
    ASSERT_TRUE(piatti);
    QMenu* menu = qobject_cast<QMenu*>(piatti->parent());
    ASSERT_TRUE(menu);
    EXPECT_FALSE(piatti->isEnabled());
    EXPECT_EQ(piatti->text(), QStringLiteral("Anagrafica articoli"));
    EXPECT_EQ(piatti->toolTip(), QStringLiteral("La finestra frmPiatti non è ancora disponibile in questa versione."));
    w.Ribbon()->setCurrentIndex(w.Ribbon()->Schede().indexOf(QStringLiteral("Ristorante")));
    menu->popup(w.mapToGlobal(QPoint(700, 80)));
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(screenshotFolder() + QStringLiteral("/frmmain-ristorante.png")));
    EXPECT_TRUE(menu->grab().save(screenshotFolder() + QStringLiteral("/frmmain-altri-comandi.png")));
    menu->hide();
    w.Ribbon()->setCurrentIndex(w.Ribbon()->Schede().indexOf(QStringLiteral("Sistema")));
    QApplication::processEvents();
    EXPECT_LE(w.width(), 1100) << "the ribbon does not widen the window";
    EXPECT_TRUE(w.grab().save(screenshotFolder() + QStringLiteral("/frmmain-sistema.png")));
}

// Records where the generic report ran; a destination named "guasta" fails.
class ReportFinto : public IReportGenerico
{
public:
    void StampaReportGenerico(const QStringList& sLinee, const QString& sDest, bool, const QString&, bool) override
    {
        thread = QThread::currentThread();
        linee = sLinee;
        if (sDest == QStringLiteral("guasta"))
            throw Exception(QStringLiteral("Stampante guasta non installata"));
    }
    QThread* thread = nullptr;
    QStringList linee;
};

TEST_F(TfrmMainTest, TheGenericReportRunsOnTheMainThreadAndItsErrorReachesTheCaller)
{
    shell::TfrmMain w(start(QStringLiteral("Variz")));
    ReportFinto report;
    IReportGenerico* prima = ReportGenerico();
    SetReportGenerico(&report);
    QString errore;
    std::atomic<bool> finito{false};
    std::thread altro([&] {
        w.StampaReportGenerico({QStringLiteral("riga 1"), QStringLiteral("riga 2")}, QStringLiteral("Cassa"), false, {}, false);
        try {
            w.StampaReportGenerico({}, QStringLiteral("guasta"), false, {}, false);
        } catch (const Exception& e) {
            errore = e.message();
        }
        finito = true;
    });
    while (!finito)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    altro.join();
    SetReportGenerico(prima);
    EXPECT_EQ(report.thread, w.thread());
    EXPECT_EQ(errore, QStringLiteral("Stampante guasta non installata"));
}

TEST_F(TfrmMainTest, WithInternalMessagesOnThePollRunsOnItsTimerAndClosingStopsIt)
{
    ExecSQLConn(config(), QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_PARAMETRO, VAL_PARAMETRO) "
                                         "VALUES ('AZIENDA', 'HR_Messaggi', 'si')"), -1);
    shell::TfrmMain w(start(QStringLiteral("Variz")));
    ASSERT_NE(w.Jobs(), nullptr);
    TRegistroJob& jobs = w.Jobs()->Jobs();
    EXPECT_TRUE(jobs.Abilitato(QStringLiteral("tmrMessaggi")));
    EXPECT_EQ(jobs.Intervallo(QStringLiteral("tmrMessaggi")), 5000);

    ExecSQLConn(conn(), QStringLiteral("INSERT INTO MESSAGGI (ID, TIPOTO, IDTO, TIPOFROM, IDFROM, FAX, MESSAGGIO, CRITICO, ORA) "
                                       "VALUES (1, 0, 99, 0, 1, ' ', 'scaduto', ' ', DATEADD(SECOND, -30, CURRENT_TIMESTAMP))"), -1);
    EXPECT_TRUE(jobs.Avvia(QStringLiteral("tmrMessaggi")));
    EXPECT_EQ(SQLValueConn(conn(), QStringLiteral("SELECT COUNT(*) FROM MESSAGGI")).toInt(), 0);
    EXPECT_TRUE(jobs.Abilitato(QStringLiteral("tmrMessaggi"))) << "re-armed after its run";

    prompts.answerConfirm(false);
    EXPECT_FALSE(w.close()) << "the user answered no";
    EXPECT_TRUE(jobs.Abilitato(QStringLiteral("tmrMessaggi")));
    prompts.answerConfirm(true);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(prompts.asked().back().text, QStringLiteral("Attenzione! Si vuole veramente uscire dal programma?"));
    EXPECT_FALSE(jobs.Abilitato(QStringLiteral("tmrMessaggi")));
}

TEST_F(TfrmMainTest, QueuedKitchenTicketsChangeTheCloseQuestion)
{
    // The loopback refuses port 9 at once: the printer answers, so no warning.
    ExecSQLConn(config(), QStringLiteral("INSERT INTO STAMPANTI_ESCPOS (ID, DESCRIZIONE, IPADDRESS, PORT, ENABLED) "
                                         "VALUES (1, 'Cucina', '127.0.0.1', 9, TRUE)"), -1);
    shell::TfrmMain w(start(QStringLiteral("Variz")));
    ASSERT_NE(w.Jobs(), nullptr);
    ASSERT_NE(w.Jobs()->StampeESCPOS(), nullptr);
    TGestoreComandeESCPOS* gestore = w.Jobs()->StampeESCPOS()->Gestore();
    ASSERT_NE(gestore, nullptr);
    EXPECT_EQ(w.Jobs()->StampeESCPOS()->Stampanti().size(), 1u);
    gestore->SospendiThreadDiStampa();
    gestore->StampaMessaggio(1, w.Jobs()->StampeESCPOS()->Stampanti()[0], QStringLiteral("PC1"), QStringLiteral("prova"));

    prompts.answerConfirm(false);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(prompts.asked().back().text,
              QStringLiteral("Attenzione! Ci sono code di stampa ESC/POS in sospeso che verrano eliminate in caso di "
                             "chiusura del programma. Si vuole veramente uscire?"));
    prompts.answerConfirm(true);
    EXPECT_TRUE(w.close());
}

TEST_F(TfrmMainTest, ACompanionProgramStartsOnceAndEndsWithTheWindow)
{
    ExecSQLConn(config(), QStringLiteral("INSERT INTO PARAMETRI (ID_AZIENDA, ID_PARAMETRO, VAL_PARAMETRO) "
                                         "VALUES ('AZIENDA', 'R_MB_Abilita', 'si')"), -1);
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Menuvox")));
    const QString programma = dir.path() + QStringLiteral("/Menuvox/Menuvox");
    {
        QFile f(programma);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho $$ >> avvii.txt\nexec sleep 30\n");
    }
    QFile::setPermissions(programma, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const auto avvii = [&] {
        QFile f(dir.path() + QStringLiteral("/Menuvox/avvii.txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts) : QStringList{};
    };

    shell::TfrmMain w(start(QStringLiteral("Variz")));
    ASSERT_NE(w.Jobs(), nullptr);
    TJobsMain& jobs = *w.Jobs();
    jobs.CartellaProgrammi(dir.path());
    jobs.AbilitaTimers(true);
    for (int i = 0; i < 200 && avvii().isEmpty(); ++i)
        QThread::msleep(10);
    jobs.AbilitaTimers(false);
    jobs.AbilitaTimers(true);
    QThread::msleep(200);
    const QStringList pid = avvii();
    ASSERT_EQ(pid.size(), 1) << "still running: not started again";
    EXPECT_TRUE(jobs.Compagni().InEsecuzione(QStringLiteral("Menuvox")));

    prompts.answerConfirm(true);
    EXPECT_TRUE(w.close());
    bool finito = false;
    for (int i = 0; i < 200 && !finito; ++i) {
        finito = !QFileInfo::exists(QStringLiteral("/proc/") + pid[0].trimmed());
        QThread::msleep(10);
    }
    EXPECT_TRUE(finito) << "the program this window started ends with it";
}

// Forwards to the progress window and takes its picture half-way (the update reports percent).
class Photographer : public ProgressReporter
{
public:
    explicit Photographer(TfrmProgress& w) : m_w(w) {}
    void start(const QString& c, int m) override { m_w.start(c, m); }
    void step(int p, const QString& t) override
    {
        m_w.step(p, t);
        if (!saved && p >= 50) {
            QApplication::processEvents();
            saved = m_w.grab().save(screenshotFolder() + QStringLiteral("/progress-schema-update.png"));
        }
    }
    void finish() override { m_w.finish(); }
    bool saved = false;

private:
    TfrmProgress& m_w;
};

TEST(ProgressWindow, ShownDuringASchemaUpdate)
{
    ensureApplication();
    QTemporaryDir dir;
    TfrmProgress w;
    w.setCaption(QStringLiteral("Attendere prego..."));
    Photographer p(w);
    NewDatabaseOptions o;
    o.update.progress = &p;
    CreateNewDatabase(dir.filePath(QStringLiteral("nuovo.fdb")), DatabaseKind::Cfg, o);
    EXPECT_TRUE(p.saved);
}

} // namespace
