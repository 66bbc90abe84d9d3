#include "hotel/shell/startup/programservices.h"
#include "common/db/programcontext.h"
#include "common/log/userlog.h"
#include "common/services/listinotavolo.h"
#include "common/services/ricercapartitaiva.h"
#include "hotel/data/dmhotel.h"
#include "hotel/fiscal/documents/stampadocumentofile.h"
#include "hotel/fiscal/ecr/renderersecr.h"
#include "hotel/fiscal/ecr/scontrinodigitale.h"
#include "hotel/fiscal/ecr/stampadocumentoecr.h"
#include "hotel/fiscal/paper/stampadocumentocarta.h"
#include "hotel/frontoffice/operations/azzeramenti.h"
#include "hotel/reports/forms/tlayoutdocumentoreport.h"
#include "hotel/settings/params/parametriazienda.h"
#include "hotel/fiscal/summary/riepilogoecrhotel.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/fiscal/touristtax/tassasoggiornoholder.h"
#include "hotel/settings/company/aziendamaintenanceservices.h"
#include "hotel/settings/params/elencostampanti.h"
#include "hotel/settings/params/parametri.h"
#include "hotel/settings/params/qtprintersystem.h"
#include "hotel/settings/params/secretcodecaesgcm.h"
#include "hotel/settings/seasons/creditsafeparametri.h"
#include "hotel/settings/seasons/pricelistsource.h"
#include "hotel/shell/startup/listiniatempoprogramsettings.h"
#include "hotel/shell/startup/programpaths.h"
#include "hotel/shell/startup/regivoxhostlink.h"
#include "common/core/errors.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <memory>
#include <mutex>

namespace variz {

namespace {

struct State
{
    bool initialized = false;
    // What InitProgramServices registered, so that shutdown (or a failed start) removes
    // only that.
    bool codec = false;
    bool printers = false;
    bool tassaSoggiorno = false;
    bool serviceSettings = false;
    bool registerHostLink = false;
    bool hotelResets = false;
    bool priceListSource = false;
    bool riepilogoECR = false;
    std::unique_ptr<TStampaDocumentoFile> stampaTesto;
    std::unique_ptr<TStampaDocumentoCarta> stampaCarta;
    std::unique_ptr<TStampaDocumentoECR> stampaDocumento;
    std::unique_ptr<TFormDocumenti> formDocumenti;
    bool renderersECR = false;

    Connection* company = nullptr;
    std::unique_ptr<TLogs> logs;
};

std::mutex& stateLock()
{
    static std::mutex lock;
    return lock;
}

State& state()
{
    static State s;
    return s;
}

// Stateless, so it never dangles: a caller still holding it after shutdown reads through
// the program's settings object like before.
TListiniATempoProgramSettings& listiniATempoSettings()
{
    static TListiniATempoProgramSettings settings;
    return settings;
}

TCreditSafeAccount creditSafeAccount()
{
    const TParametri* parametri = Parametri();
    if (!parametri)
        throw Exception(QStringLiteral("Servizio Credit Safe non configurato"));
    return CreditSafeAccountOf(*parametri);
}

void detachLocked(State& s)
{
    // The log is saved while the configuration connection is still open; its destructor
    // removes the WriteLog hook it installed.
    s.logs.reset();
    if (s.company && ProgramContext::companyConnection() == s.company)
        SetDbAzienda(nullptr);
    s.company = nullptr;
}

void shutdownLocked(State& s)
{
    detachLocked(s);
    if (s.stampaDocumento) {
        SetStampaDocumento(nullptr);
        s.stampaDocumento.reset();
        s.stampaCarta.reset();
        s.stampaTesto.reset();
    }
    s.formDocumenti.reset();
    if (s.renderersECR) {
        TabellaStampaECR().Clear();
        s.renderersECR = false;
    }
    if (s.riepilogoECR) {
        UnregisterRiepilogoECRHotel();
        s.riepilogoECR = false;
    }
    if (s.priceListSource) {
        SetPriceListSourceFactory({});
        s.priceListSource = false;
    }
    if (s.registerHostLink) {
        TAziendaMaintenanceServices services = AziendaMaintenanceServices();
        services.registerHostLink = nullptr;
        SetAziendaMaintenanceServices(std::move(services));
        s.registerHostLink = false;
    }
    if (s.hotelResets) {
        TAziendaMaintenanceServices services = AziendaMaintenanceServices();
        services.hotelResets = nullptr;
        SetAziendaMaintenanceServices(std::move(services));
        s.hotelResets = false;
    }
    if (s.serviceSettings) {
        SetCreditSafeAccountSource({});
        SetListiniATempoSettings(nullptr);
        s.serviceSettings = false;
    }
    if (s.tassaSoggiorno) {
        UnregisterTassaSoggiornoFactory();
        s.tassaSoggiorno = false;
    }
    if (s.printers) {
        SetElencoStampanti({});
        s.printers = false;
    }
    if (s.codec) {
        SetProgramSecretCodec(nullptr);
        s.codec = false;
    }
    s.initialized = false;
}

void initLocked(State& s, const TProgramServicesOptions& options)
{
    const QString keyPath =
        options.keyFilePath.isEmpty() ? AesGcmSecretCodec::DefaultKeyFilePath() : options.keyFilePath;
    if (options.createKeyFile || QFileInfo::exists(keyPath)) {
        SetProgramSecretCodec(AesGcmSecretCodec::FromKeyFile(keyPath));
        s.codec = true;
    }

    if (options.loadPrinters) {
        if (options.printers) {
            LoadElencoStampanti(*options.printers);
        } else {
            const TQtPrinterSystem system;
            LoadElencoStampanti(system);
        }
        s.printers = true;
    }

    RegisterTassaSoggiornoFactory();
    s.tassaSoggiorno = true;

    SetListiniATempoSettings(&listiniATempoSettings());
    SetCreditSafeAccountSource(&creditSafeAccount);
    s.serviceSettings = true;

    TAziendaMaintenanceServices services = AziendaMaintenanceServices();
    services.registerHostLink = [] { return std::make_unique<TRegivoxHostLink>(); };
    // The hotel's archive resets remove reservations as the program's settings say.
    services.hotelResets = []() -> std::unique_ptr<THotelArchiveResets> {
        const TParametri* p = Parametri();
        return std::make_unique<TAzzeramentiArchivi>(p ? TImpostazioniManutenzione::FromParametri(*p)
                                                       : TImpostazioniManutenzione());
    };
    SetAziendaMaintenanceServices(std::move(services));
    s.registerHostLink = true;
    s.hotelResets = true;

    SetPriceListSourceFactory([] { return std::make_unique<TdmHotel>(); });
    s.priceListSource = true;

    RegisterRiepilogoECRHotel();
    s.riepilogoECR = true;

    // Every register renderer registers into the one table before the first print.
    s.renderersECR = true;
    RegistraRendererECRProgramma(TabellaStampaECR(), [](TFattura1& documento) {
        const TParametri* p = Parametri();
        const TAzienda* a = Azienda();
        if (!p)
            return;   // no settings loaded: nothing to deliver through
        ConsegnaScontrinoDigitaleStandard(*p, a ? a->nome() : QString(), QCoreApplication::applicationDirPath())(documento);
    });

    s.stampaTesto = std::make_unique<TStampaDocumentoFile>(
        options.documentFolder.isEmpty() ? DefaultDocumentFolder() : options.documentFolder, options.registerLink);
    // Paper documents: the form registered for the kind, else the text form; then the
    // archive copy the settings ask for.
    s.stampaCarta = std::make_unique<TStampaDocumentoCarta>(*s.stampaTesto, [] {
        const TParametri* p = Parametri();
        return p ? TImpostazioniArchivioPdf::FromParametri(*p) : TImpostazioniArchivioPdf();
    });
    // The invoice, receipt, delivery-note and pro-forma forms of the report engine.
    s.formDocumenti = std::make_unique<TFormDocumenti>([] {
        TImpostazioniFormDocumenti imp;
        if (const TParametri* p = Parametri())
            imp.supfatt = p->Fm.supfatt;
        if (const TParametriAzienda* pa = ParametriAzienda()) {
            const TConfigAzienda& c = pa->ConfigAzienda();
            imp.intestazione = {c.p_RagioneSociale, c.p_Indirizzo,
                                QStringLiteral("%1 %2 %3").arg(c.p_Cap, c.p_Citta, c.p_Provincia).simplified(),
                                c.p_CodFisc.isEmpty() ? QString() : QStringLiteral("C.F. ") + c.p_CodFisc};
            imp.partitaIva = c.p_PartitaIva;
        }
        imp.connessione = ProgramContext::companyConnection();
        return imp;
    });
    TServiziStampaECR stampa;
    stampa.impostazioni = [] {
        const TParametri* p = Parametri();
        if (!p) {
            TImpostazioniECR nessuna;   // no register: paper documents only
            nessuna.protocollo = -1;
            return nessuna;
        }
        TImpostazioniECR imp = TImpostazioniECR::FromParametri(*p);
        imp.utente = p->Context().utente;
        if (const TAzienda* a = Azienda())
            imp.suffissoAzFattura = a->suffisso_az_fattura;
        return imp;
    };
    stampa.azienda = [] { return Azienda(); };
    stampa.connessione = [] { return ProgramContext::companyConnection(); };
    stampa.impostazioniDocumenti = [] {
        const TParametri* p = Parametri();
        return p ? TImpostazioniDocumenti::FromParametri(*p) : TImpostazioniDocumenti();
    };
    stampa.carta = s.stampaCarta.get();
    s.stampaDocumento = std::make_unique<TStampaDocumentoECR>(std::move(stampa));
    SetStampaDocumento(s.stampaDocumento.get());

    s.initialized = true;
}

} // namespace

void InitProgramServices(const TProgramServicesOptions& options)
{
    std::lock_guard guard(stateLock());
    State& s = state();
    if (s.initialized)
        return;
    try {
        initLocked(s, options);
    } catch (...) {
        shutdownLocked(s);
        throw;
    }
}

void ShutdownProgramServices()
{
    std::lock_guard guard(stateLock());
    shutdownLocked(state());
}

bool ProgramServicesInitialized()
{
    std::lock_guard guard(stateLock());
    return state().initialized;
}

void AttachProgramDatabases(Connection& company, Connection& config, const TProgramDatabasesOptions& options)
{
    std::lock_guard guard(stateLock());
    State& s = state();
    detachLocked(s);
    SetDbAzienda(&company);
    s.company = &company;
    if (options.utente.isEmpty())
        return;
    try {
        s.logs = std::make_unique<TLogs>(options.azienda, options.utente, config);
        s.logs->installWriteLogHook(options.userLogging);
    } catch (...) {
        detachLocked(s);
        throw;
    }
}

void DetachProgramDatabases()
{
    std::lock_guard guard(stateLock());
    detachLocked(state());
}

TLogs* ProgramLogs()
{
    std::lock_guard guard(stateLock());
    return state().logs.get();
}

} // namespace variz
