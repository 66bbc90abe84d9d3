// Cancelling a table's order (or one separate bill of it) with a reason, and deleting the
// open table booking.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "common/db/generators.h"
#include "common/db/programcontext.h"
#include "common/log/logcloud.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"
#include "hotel/restaurant/engine/tables_transazione.h"
#include "hotel/restaurant/kitchen/gestorecomandeescpos.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/company/clients.h"
#include <map>

namespace variz {

using namespace comande;

namespace {

using Riga = QMap<QString, Variant>;

QString importo(Currency c)
{
    return QStringLiteral("%1 €").arg(QString::number(c.toDouble(), 'f', 2).replace(u'.', u','));
}

QString marcaPrenotazione(int tipo)
{
    switch (tipo) {
    case 0: return QStringLiteral("(P)");
    case 1: return QStringLiteral("(D)");
    case 2: return QStringLiteral("(I)");
    case 4: return QStringLiteral("(A)");
    default: return QString();
    }
}

} // namespace

void TdmRist::azzera_tavolo(bool liberaTavolo, bool inviaComande, int idMotivoStorno, const QString& descMotivoStorno,
                            bool filtraRifConto, const QString& curRifConto)
{
    if (FTavoloCorrente != -1)
        posizionaTavolo(FTavoloCorrente);
    verifica_tavolo_aperto();
    TTransazioneRist tx(*this);
    azzeraTavoloInTransazione(liberaTavolo, inviaComande, idMotivoStorno, descMotivoStorno, filtraRifConto, curRifConto);
    tx.commit();
}

void TdmRist::azzeraTavoloInTransazione(bool liberaTavolo, bool inviaComande, int idMotivoStorno,
                                        const QString& descMotivoStorno, bool filtraRifConto, const QString& curRifConto)
{
    const int tavolo = FTavoloCorrente;
    const Riga t = rigaTavolo();
    const QString nota = IntOf(t.value("STATO")) == 1 ? QStringLiteral("(Preconto stampato)") : QString();
    const QString motivo = descMotivoStorno.isEmpty() ? QString() : QStringLiteral(" Motivazione storno: %1").arg(descMotivoStorno);
    const SqlParamMap tav{{"T", tavolo}};

    // The table's log line.
    QString marca, nominativo;
    bool scritto = false;
    if (IntOf(t.value("LCORRENTE")) != -1) {
        Currency totale;
        if (!filtraRifConto) {
            totale = CurOf(t.value("TOTCONTO"));
        } else {
            for (const Riga& m : righe(QStringLiteral("SELECT PREZZO, QUANT FROM MOVTAV WHERE TAVOLO = :T AND IDCONTOSEP = :R"),
                                       {{"T", tavolo}, {"R", curRifConto}}))
                totale = totale + CurOf(m.value("PREZZO")) * Currency::fromDouble(DblOf(m.value("QUANT")));
        }
        if (totale > Currency()) {
            QString testo;
            if (tavolo < -1) {
                const Riga p = riga(QStringLiteral("SELECT TIPO, CODCLI, DATAFINE FROM PRZRIST WHERE TMPTAVOLO = :T"), tav);
                marca = marcaPrenotazione(IntOf(p.value("TIPO")));
                nominativo = StrOf(valore(QStringLiteral("SELECT COGNOME || ' ' || NOME AS NOMINATIVO FROM CLIENTI WHERE CODICE = :C"),
                                          {{"C", IntOf(p.value("CODCLI"))}}));
                testo = QStringLiteral("Cancellato il tavolo %1 (data/ora asporto %2) %3 %4: %5")
                            .arg(marca, StrOf(p.value("DATAFINE")), nominativo, nota, importo(totale));
            } else if (!filtraRifConto) {
                testo = QStringLiteral("Cancellato il tavolo %1 (aperto alle %2) %3: %4")
                            .arg(StrOf(t.value("POSIZIONE")), StrOf(t.value("ORAOCCUPAZ")), nota, importo(totale));
            } else {
                testo = QStringLiteral("Cancellato il tavolo %1 (aperto alle %2) %3 Sottoconto %4: %5")
                            .arg(StrOf(t.value("POSIZIONE")), StrOf(t.value("ORAOCCUPAZ")), nota, curRifConto, importo(totale));
            }
            WriteLog(testo + motivo, false);
            scritto = true;
            if (ParAzBool("HR_Cloud_Attivo", false) && ParAzBool("HR_Cloud_EspScontiStorni", false)) {
                TLogCloudRecord r;
                r.tavoloNumero = IntOf(t.value("CODICE"));
                r.qtaStorno = Currency::fromDouble(1);
                r.valoreStorno = -totale;
                r.motivazioneDescr = descMotivoStorno;
                r.motivazioneId = idMotivoStorno;
                r.note = testo + motivo;
                r.cameriereId = IntOf(t.value("CCORRENTE"));
                r.tipo = 5;
                r.logOrlevo = true;
                WriteLogCloud(r);
            }
        }
    }
    if (!scritto)
        marca.clear(), nominativo.clear();

    // The lines: notices and cancellation tickets for the courses not yet called.
    const int avanz = IntOf(t.value("AVANZSEQ"));
    const QString cameriere = nomeCameriere(t.value("CCORRENTE"));
    std::vector<std::pair<int, QString>> avvisi;
    std::map<int, TOrder> tagliandi;
    auto avviso = [&](int dest) -> QString& {
        for (auto& [d, testo] : avvisi)
            if (d == dest)
                return testo;
        avvisi.emplace_back(dest, QString());
        return avvisi.back().second;
    };
    for (const Riga& m : righe(QStringLiteral("SELECT * FROM MOVTAV WHERE TAVOLO = :T ORDER BY ID"), tav)) {
        if (filtraRifConto && StrOf(m.value("IDCONTOSEP")) != curRifConto)
            continue;
        const int id = IntOf(m.value("ID"));
        const int piatto = IntOf(m.value("PIATTO"));
        const double quant = DblOf(m.value("QUANT"));
        const QString descr = StrOf(m.value("DESCRIZIONE"));
        const int seq = IntOf(m.value("SEQ"));
        const int colleg = IntOf(m.value("IDMOVCOLLEG"));
        if (inviaComande && (avanz == 0 || avanz < seq)) {
            for (int i = 1; i <= 6; ++i) {
                const int dest = IntOf(m.value(QStringLiteral("DESTINAZ%1").arg(i)));
                if (dest <= 0)
                    continue;
                if (DestinazioneComande(dest).TipoDispositivo == kTipoESCPOS) {
                    auto it = tagliandi.find(dest);
                    if (it == tagliandi.end())
                        it = tagliandi
                                 .emplace(dest, TOrder(int(GenId(DBAzienda(), QStringLiteral("ESCPOS_ORDER_ID_GEN"))), 0, tavolo,
                                                       StrOf(t.value("POSIZIONE")), cameriere, TDateTimeValue(Now()),
                                                       TDateTimeValue(), TDateTimeValue(), 0, 1, seq, 0, QString(), dest,
                                                       QString(), 0, StrOf(t.value("SESSIONUNIQUEID"))))
                                 .first;
                    if (colleg < 1) {
                        it->second.OrderLines.push_back(TOrderLine(id, 0, piatto, TDecimalValue::FromDouble(quant), descr, 2,
                                                                   seq, dest, false, 0, 0, 0, QString(), 0));
                    } else {
                        for (TOrderLine& l : it->second.OrderLines)
                            if (l.Id == colleg) {
                                l.Description = QString(l.Description + QStringLiteral("\r\n  ")
                                                        + (quant < 0 ? u'-' : u'+') + u' ' + descr)
                                                    .replace(QStringLiteral("\r\n"), kLineBreakMarker);
                                break;
                            }
                    }
                }
                avviso(dest) += colleg < 1 ? QStringLiteral("\r\n  %1 (%2)").arg(descr).arg(quant)
                                           : QStringLiteral("\r\n    %1%2 ").arg(QString(QChar(quant < 0 ? u'-' : u'+')), descr);
            }
        }
        if (ParAzBool("R_AbilitaGiacenzaPiatti", false) && quant != 0)
            AggiornaGiacenzaPiatto(piatto, quant);
        WriteLog(QStringLiteral("Cancellato articolo %1 %2 x %3 %4")
                     .arg(piatto)
                     .arg(quant)
                     .arg(descr, importo(CurOf(m.value("PREZZO")) * Currency::fromDouble(quant))),
                 true);
        ExecSQLConn(DBAzienda(), QStringLiteral("DELETE FROM MOVTAV WHERE ID = :I"), {{"I", id}}, 0);
    }

    // Notices through the message queue, in the transaction.
    if (auto* az = Azienda(); az && FAccodaMessaggio && !avvisi.empty()) {
        QString intestazione;
        if (tavolo < -1)
            intestazione = filtraRifConto ? QStringLiteral("Il tavolo %1 %2: sottoconto %3, è stato liberato").arg(marca, nominativo, curRifConto)
                                          : QStringLiteral("Il tavolo %1 %2: è stato liberato").arg(marca, nominativo);
        else
            intestazione = filtraRifConto ? QStringLiteral("Il tavolo %1: %2, sottoconto %3, è stato liberato")
                                                .arg(tavolo)
                                                .arg(StrOf(t.value("POSIZIONE")), curRifConto)
                                          : QStringLiteral("Il tavolo %1: %2 è stato liberato").arg(tavolo).arg(StrOf(t.value("POSIZIONE")));
        const auto clienti = az->Clients();
        for (int c = 0; clienti && c < clienti->Count(); ++c)
            for (const auto& [dest, testo] : avvisi)
                if (clienti->GetItem(c).Id() == dest)
                    FAccodaMessaggio(clienti->GetItem(c).Tipo(), dest, intestazione + testo);
    }

    // Cancellation tickets once the deletion is committed.
    if (!tagliandi.empty() && FGestoreComandeESCPOS)
        DopoCommit([this, tagliandi] {
            for (const auto& [dest, ordine] : tagliandi) {
                const TDestinazioneComande d = DestinazioneComande(dest);
                for (const TESCPOSPrinterInfo& p : FStampantiESCPOS) {
                    if (p.Description != d.StampanteESCPOS.trimmed())
                        continue;
                    TOrder copia = ordine;
                    try {
                        FGestoreComandeESCPOS->StampaComandeStorno(int(GenId(DBAzienda(), QStringLiteral("ESCPOS_PRINT_ID_GEN"))),
                                                                   d.Descrizione, p, copia);
                    } catch (const Exception& e) {
                        WriteLog(QStringLiteral("Stampa su ESC/POS (%1, %2:%3): %4.")
                                     .arg(p.Description, p.IpAddress)
                                     .arg(p.Port)
                                     .arg(e.message()),
                                 true);
                    }
                    break;
                }
            }
        });

    if (!liberaTavolo)
        return;
    const bool restano = SQLExistsConn(DBAzienda(), QStringLiteral("MOVTAV"), QStringLiteral("TAVOLO = :T"), {}, {}, tav);
    if (filtraRifConto && restano)
        return;
    if (tavolo < -1) {
        const Riga p = riga(QStringLiteral("SELECT IDPRZTLR, EXTERNALID FROM PRZRIST WHERE TMPTAVOLO = :T"), tav);
        FIdPrzTLR = p.value("IDPRZTLR").isNullOrUnassigned() ? -1 : p.value("IDPRZTLR").toInt64();
        FExternalId = StrOf(p.value("EXTERNALID"));
    } else {
        FIdPrzTLR = t.value("IDPRZTLR").isNullOrUnassigned() ? 0 : t.value("IDPRZTLR").toInt64();
        FExternalId = StrOf(t.value("EXTERNALID"));
    }
    const bool tablora = ParAzBool("HR_Tablora_Attivo", false) && !isTavoloContoImmed(tavolo);
    if (!filtraRifConto && restano && tablora && FIdPrzTLR > 0 && !FExternalId.isEmpty())
        TheForkUpdateOrderStatus(FIdPrzTLR, QStringLiteral("CLOSED"), QStringLiteral("MOVTAV"));
    if (ParAzBool("R_QodeUp_Attivo", false) && IsS(t.value("GESTIONEQODEUP")) && IntOf(t.value("STATOQODEUP")) != 0
        && !t.value("ORDINEQODEUP").isNullOrUnassigned())
        QodeUp_Webhook_ResetOrder(StrOf(t.value("ORDINEQODEUP")), Currency());
    posizionaTavolo(tavolo);
    libera_tavolo();
    if (tablora && FIdPrzTLR > 0 && UpdateReservationTLR(FIdPrzTLR, 8))
        ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE PRZRIST SET DATAFINE = :D WHERE IDPRZTLR = :I AND TIPO = 3"),
                    {{"D", Variant::fromDateTime(Now())}, {"I", Variant(int64_t(FIdPrzTLR))}}, 1);
}

void TdmRist::azzera_prenotazione()
{
    verifica_prenotazione_aperta();
    TTransazioneRist tx(*this);
    const SqlParamMap c{{"C", FPrenotazCorrente}};
    ExecSQLConn(DBAzienda(), QStringLiteral("DELETE FROM PRZRISTTAV WHERE CODPRE = :C"), c, 1);
    ExecSQLConn(DBAzienda(), QStringLiteral("DELETE FROM PRZRISTMOV WHERE CODPRE = :C"), c, 1);
    ExecSQLConn(DBAzienda(), QStringLiteral("DELETE FROM PRZRIST WHERE CODICE = :C"), c, 1);
    tx.commit();
    FPrenotazCorrente = -1;
    if (tbPrzRist.isOpen())
        tbPrzRist.refresh();
}

} // namespace variz
