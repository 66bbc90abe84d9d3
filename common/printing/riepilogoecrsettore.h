#pragma once
// StampaRiepilogoECRSettore: the definitive register summary of the workstation's sector for
// one day, printed at a management cash closing with the cash-desk totals the caller counted.
// This unit sets the summary up; the summary module itself (its reads, print and record of
// the new definitive summary) belongs to the hotel operations and is reached through
// IRiepilogoECR, created for each run by the factory registered at start-up.
#include "common/core/currency.h"
#include "common/core/datetime.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace variz {

// The last document, payment, order-history, cash-book and card-movement ids a definitive
// summary covered (RIEPILOGHI_ECR).
struct TIdsRiepilogoECR
{
    int64_t idMovFisc = 0;
    int64_t idMovPag = 0;
    int64_t idStMovTav = 0;
    int64_t idPrNota = 0;
    int64_t idMovCard = 0;
    bool operator==(const TIdsRiepilogoECR&) const = default;
};

struct TOpzioniRiepilogoECR
{
    QString tipiDocumento;               // "FRS", or "FRSP" with pro-formas accounted
    int idSettore = -1;
    QString descrizioneSettore;
    QString utente;
    TDateTime dal = 0;                   // the day from 00:00:00.000 ...
    TDateTime al = 0;                    // ... to 23:59:59.999
    bool limitiOrari = false;
    QString suffisso;
    int cameriere = 0;
    QString descrizioneCameriere;
    int tipoCliente = 0;
    QString descrizioneTipoCliente;
    int cliente = 0;
    QString descrizioneCliente;
    bool definitivo = false;
    bool dettaglioTicket = false;
    bool riepilogoCategorie = false;
    bool riepilogoCassa = false;
    bool stampaSuRegistratore = false;
    TIdsRiepilogoECR ultimo;             // of the sector's last definitive summary, 0 when none
    bool chiusuraGestionale = false;
    Currency contanti, cartaCredito, card, ticket, sospeso;
    int caratteriRiga = 0;               // the register's characters per line ...
    int caratteriDescrizione = 0;        // ... and per description
};

class IRiepilogoECR
{
public:
    virtual ~IRiepilogoECR() = default;
    // SETTORI.DESCRIZIONE of the sector; empty when there is none.
    virtual QString DescrizioneSettore(int idSettore) = 0;
    // The sector's latest definitive summary (by DATAORA), none when it has none.
    virtual std::optional<TIdsRiepilogoECR> UltimoRiepilogo(int idSettore) = 0;
    // Prints the summary and, when anything was summarised, records a new definitive one.
    virtual void RiepilogoECR(const TOpzioniRiepilogoECR& opzioni, bool chiusuraServerRT) = 0;
};

using RiepilogoECRFactory = std::function<std::unique_ptr<IRiepilogoECR>()>;
void SetRiepilogoECRFactory(RiepilogoECRFactory factory); // an empty function removes it

// The workstation's values the summary needs: "HR_Settore" (-1 when not set),
// "R_ContabilizzaProforme" and the register's line values (TParametri::ReadECRLineValues).
struct TPostazioneRiepilogoECR
{
    int settore = -1;
    bool contabilizzaProforme = false;
    int caratteriRiga = 0;
    int caratteriDescrizione = 0;
};

// The options of the definitive summary of one day (without sector description and ids).
TOpzioniRiepilogoECR OpzioniRiepilogoECRSettore(TDateTime data, const TPostazioneRiepilogoECR& postazione);

// Raises when no summary module is registered; the module's errors pass to the caller.
void StampaRiepilogoECRSettore(TDateTime data, Currency contanti, Currency cartaCredito, Currency card,
                               Currency ticket, Currency sospeso, const TPostazioneRiepilogoECR& postazione);

} // namespace variz
