#pragma once
// The main window's part for the automatic cash machines: the Cashlogy link at the start
// and its goodbye at the end, the workstation's registration with the Glory dashboard, and
// the dashboard's events (status texts for the operator, payment events passed on). The
// machine clients themselves belong to the payment modules: ICashlogy and IGloryDashboard.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace variz {

class TImpostazioniTimer;
class TProgrammiCompagni;

struct TImpostazioniCasse
{
    bool casseAutomatiche = true; // HR_CasseAutomatiche_Attivo
    bool cashlogy = false;
    int cashlogyConnettore = 0;   // 0: this program talks to the machine
    QString cashlogyProgramma;    // the connector program
    QString cashlogyIP;
    int cashlogyPorta = 0;
    bool glory = false;
    bool gloryCoupon = false;

    static TImpostazioniCasse Da(const TImpostazioniTimer& imp);
};

class ICashlogy
{
public:
    virtual ~ICashlogy() = default;
    virtual bool Connetti(const QString& host, int porta) = 0;
    virtual bool Connesso() const = 0;
    // One command and its reply; false when the send fails (UltimoErrore tells why).
    virtual bool Invia(const QString& comando, QString& risposta) = 0;
    virtual QString UltimoErrore() const = 0;
    virtual void Disconnetti() = 0;
};

class IGloryDashboard
{
public:
    virtual ~IGloryDashboard() = default;
    // Registers this workstation; the client number the service gives. Raises on failure.
    virtual int Registra() = 0;
};

enum class TGloryMessaggio { Unknown, CashStatus, PaymentStatus, ReplenishmentStatus, Info, Warning, Error,
                             LuggageNotEmptyError };
enum class TGloryCassa { Unknown, Alive, NotConnected, VerifyRequested };
enum class TGloryPagamento { Unknown, InProgress, Error, Completed, WaitingForChangeCollection, ChangeCollected,
                             ChangeNotDispensed, PrintRequired };

struct TEventoGlory
{
    TGloryMessaggio tipo = TGloryMessaggio::Unknown;
    TGloryCassa cassa = TGloryCassa::Unknown;
    TGloryPagamento pagamento = TGloryPagamento::Unknown;
    int servizio = -1;
    QString contenuto;
};

QString NomeStatoServizioGlory(int stato);
QString TestoStatoCassaGlory(TGloryCassa stato);
// The lines of the printed notice of the dashboard.
QStringList RigheAvvisoGlory(const QString& contenuto);

class TCasseMain
{
public:
    struct Servizi
    {
        std::function<std::unique_ptr<ICashlogy>()> creaCashlogy;
        std::function<std::unique_ptr<IGloryDashboard>()> creaGlory;
        // An operator message (tray balloon or information box); always called on the main thread.
        std::function<void(const QString&)> mostra;
        std::function<void(const TEventoGlory&)> inoltraPuntiVendita;
        std::function<void(const QStringList& righe)> stampaAvviso;
        std::function<void(int clientId)> salvaClientId;
        TProgrammiCompagni* programmi = nullptr; // the connector program is started through it
        std::function<bool(const QString& programma)> inEsecuzione; // any copy of a program runs
    };

    TCasseMain(TImpostazioniCasse imp, bool noHost, Servizi servizi);
    ~TCasseMain();

    // With true: false when the start is to be given up (the user answered No).
    bool CollegaCashlogy(bool connetti);
    bool CollegaGloryDashboard(bool connetti);
    // The dashboard's event, from any thread.
    void EventoGlory(const TEventoGlory& e);

    // The payment window driving the machine, while it does.
    std::function<void(const TEventoGlory&)> onGloryDashboardMessage;

    ICashlogy* Cashlogy() const { return m_cashlogy.get(); }
    IGloryDashboard* Glory() const { return m_glory.get(); }

private:
    bool attivo(bool macchina) const { return macchina && m_imp.casseAutomatiche && !m_noHost; }
    void eventoSulThreadPrincipale(const TEventoGlory& e);

    TImpostazioniCasse m_imp;
    bool m_noHost;
    Servizi m_servizi;
    std::unique_ptr<ICashlogy> m_cashlogy;
    std::unique_ptr<IGloryDashboard> m_glory;
};

} // namespace variz
