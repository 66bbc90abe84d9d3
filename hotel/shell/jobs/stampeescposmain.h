#pragma once
// The program's one ESC/POS kitchen-ticket spooler and its printers, set up at the start and
// again whenever a printer is switched on or off; and the notices of printer errors to the
// workstations that asked for them.
#include "hotel/restaurant/kitchen/escposprinterslist.h"
#include "hotel/restaurant/kitchen/escposprotocol.h"
#include <QDateTime>
#include <functional>
#include <memory>

namespace variz {

class Connection;
class TClients;
class TGestoreComandeESCPOS;

using TPingStampante = std::function<bool(const QString& indirizzo, int porta)>;

// The enabled printers of the configuration database, in their order. Each one that does not
// answer is named in a warning (the start waits for it to be closed) and stays in the list:
// tickets are still sent to it. A database error reaches the caller.
TESCPOSPrintersList CaricaStampantiESCPOS(Connection& config, const TPingStampante& ping);

class TStampeESCPOSMain
{
public:
    using CreaGestore = std::function<std::unique_ptr<TGestoreComandeESCPOS>()>;
    // ping: PingAddress by default; crea: the spooler with a 3-second printing interval
    // and the settings read now.
    explicit TStampeESCPOSMain(TPingStampante ping = {}, CreaGestore crea = {});
    ~TStampeESCPOSMain();

    // Reads the printers and keeps the spooler only when there is at least one. A spooler
    // that already runs is kept (tickets still queued in it are never dropped by a reload);
    // without printers and without queued tickets it is freed.
    void Inizializza(Connection& config);

    const TESCPOSPrintersList& Stampanti() const { return m_stampanti; }
    TGestoreComandeESCPOS* Gestore() const { return m_gestore.get(); }
    bool CodeDiStampaPresenti() const;
    // The moment of the last error notice: reset when the spooler is created.
    QDateTime UltimoAvvisoErrore() const { return m_ultimoAvviso; }

private:
    TPingStampante m_ping;
    CreaGestore m_crea;
    TESCPOSPrintersList m_stampanti;
    std::unique_ptr<TGestoreComandeESCPOS> m_gestore;
    QDateTime m_ultimoAvviso;
};

// Text of a printer error kind, as the notice says it.
QString TestoErroreESCPOS(TESCPOSErrorType tipo);

// Printer-error notices: at most one every 10 seconds, whatever printer fails; each workstation
// and handheld host of the company with rows in DESTINAZ_ERRORI_ESCPOS gets a critical message.
class TAvvisiErroriESCPOS
{
public:
    struct Errore
    {
        TESCPOSErrorType tipo = eptGeneric;
        QString ip;
        int porta = 0;
        QString descrizione;
    };
    // accoda: queues one critical message from this workstation (AccodaMessaggio);
    // destinazione: the print destination linked to the printer on this workstation.
    using Accoda = std::function<void(int tipoTo, int idTo, const QString& testo)>;
    TAvvisiErroriESCPOS(Connection& config, Accoda accoda,
                        std::function<QString(const QString& descrizioneStampante)> destinazione);
    // The usual queue: MESSAGGI of company, from workstation idPostazione, critical.
    static Accoda SuMessaggi(Connection& company, int idPostazione);

    void Riparti(const QDateTime& adesso) { m_ultimo = adesso; }
    // Answers how many messages were queued; 0 when inside the 10 seconds.
    int Avvisa(const Errore& e, const TClients& clienti, const QDateTime& adesso);

private:
    Connection& m_config;
    Accoda m_accoda;
    std::function<QString(const QString&)> m_destinazione;
    QDateTime m_ultimo;
};

} // namespace variz
