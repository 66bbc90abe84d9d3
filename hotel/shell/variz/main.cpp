// variz: the back office. Keeps one copy per session (a second one asks, "/nomessage" lets it
// run beside the first), registers the program's services, creates the main window through
// the start-up steps and runs the window loop. "/headless" answers the start's known
// questions as stated and ends on any other; "/exitafterstart" ends once the start completed.
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/dbfilesystem.h"
#include "common/printing/ireportgenerico.h"
#include "common/printing/ui/tfrmmotivstorni.h"
#include "common/reports/reportprogramsettings.h"
#include "common/reports/stampareportgenerico.h"
#include "common/ui/dialogpromptservice.h"
#include "hotel/shell/avvio/avvioheadless.h"
#include "hotel/shell/avvio/avviovariz.h"
#include "hotel/shell/avvio/headlessprompts.h"
#include "hotel/shell/avvio/istanzasingola.h"
#include "hotel/shell/avvio/rigacomando.h"
#include "hotel/shell/avvio/serverautomazione.h"
#include "hotel/shell/startup/programservices.h"
#include "hotel/shell/ui/tavviofinestre.h"
#include "hotel/shell/ui/tfrmmain.h"
#include "hotel/frontoffice/dialogs/ui/quotefrmstoricopresenze.h"
#include "hotel/frontoffice/operations/storico.h"
#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <memory>

using namespace variz;

namespace {

int avvia(QApplication& app, const QStringList& argomenti, const TRigaComando& riga, IServerAutomazione& server)
{
    TAvvioOpzioni opzioni;
    opzioni.argomenti = argomenti;
    opzioni.eseguibile = QFileInfo(QCoreApplication::applicationFilePath()).fileName();

    std::unique_ptr<IAvvioInterfaccia> ui;
    shell::TAvvioFinestre* finestre = nullptr;
    if (riga.headless) {
        ui = std::make_unique<TAvvioHeadless>();
    } else {
        auto f = std::make_unique<shell::TAvvioFinestre>(1);
        finestre = f.get();
        ui = std::move(f);
    }
    TAvvioVariz avvio(opzioni, *ui);
    if (finestre)
        finestre->SetAvvio(&avvio);

    // The services the reports and the printing find through their hooks.
    std::unique_ptr<TDBFileSystem> archivio;
    SetReportGenerico(InstallReportGenerico(TStampaReportGenerico::Hooks{
        [&]() -> TDBFileSystem* {
            if (!archivio && avvio.Config())
                archivio = std::make_unique<TDBFileSystem>(*avvio.Config());
            return archivio.get();
        },
        {}, {}, {}, {}}));
    SetReportProgramSettingsHook([&] {
        TReportProgramSettings s;
        if (avvio.AvvioCompletato())
            s.ragioneSociale = avvio.NomeAzienda();
        return s;
    });
    if (!riga.headless)
        InstallMotivStorniDialog();

    const bool ok = avvio.Esegui();
    server.SetServerReady();
    server.AvvioCompletato(ok);
    // A start that handed over to the update's installer ends without error.
    int rc = avvio.AggiornamentoAvviato() ? 0 : 1;
    if (ok) {
        if (riga.exitAfterStart) {
            rc = 0;
        } else {
            shell::TfrmMain main(avvio);
            // The stay history that the check-in and reservation windows open.
            const TServiziStoricoPresenze storicoPrima = ServiziStoricoPresenze();
            InstallaFinestraStoricoPresenze(*avvio.Azienda(), &main);
            main.showMaximized();
            rc = app.exec();
            SetServiziStoricoPresenze(storicoPrima);
        }
    }
    SetReportProgramSettingsHook({});
    SetReportGenerico(nullptr);
    archivio.reset();
    avvio.Chiudi();
    return rc;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList argomenti;
    for (int i = 1; i < argc; ++i)
        argomenti << QString::fromLocal8Bit(argv[i]);
    const TRigaComando riga = TRigaComando::Leggi(argomenti);
    // An unattended start draws nothing on a screen.
    if (riga.headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Variz"));

    THeadlessPrompts headless;
    TDialogPromptService dialoghi(QStringLiteral("Variz"));
    if (riga.headless)
        SetPromptService(&headless);
    else
        SetPromptService(&dialoghi);

    int rc = 1;
    try {
        TIstanzaSingola istanza;
        if (!istanza.Acquisisci() && !riga.noMessage
            && MessageDlgBeep(TAvvioVariz::kSecondaCopia, MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
            return 0;
        InitProgramServices();
        TServerAutomazioneRegistro server;
        rc = avvia(app, argomenti, riga, server);
        if (riga.headless)
            for (const QString& c : server.chiamate)
                std::fprintf(stderr, "%s\n", c.toUtf8().constData());
        ShutdownProgramServices();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        rc = 1;
    }
    SetPromptService(nullptr);
    return rc;
}
