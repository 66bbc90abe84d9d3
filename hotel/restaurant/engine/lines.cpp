// Adding, changing and deleting the order lines of the open table.
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/formatsettings.h"
#include "common/core/prompt.h"
#include "common/db/dbhelpers.h"
#include "common/db/generators.h"
#include "common/db/programcontext.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/company/clients.h"
#include <QSet>
#include <optional>
#include <set>

namespace variz {

namespace {

// Runs one step of a line operation: a failure is logged as "<operation> <step>: <message>"
// and raised again.
template <typename F> void passo(const char* operazione, const char* nome, F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        WriteLog(
            QStringLiteral("%1 %2: %3").arg(QLatin1String(operazione), QLatin1String(nome), e.message()));
        throw;
    }
}


QString oraTavolo(const Variant& v)
{
    return v.isNullOrUnassigned()
               ? QString()
               : FormatDateTime(QStringLiteral("hh:nn:ss"), v.toDateTime(), TFormatSettings::Italian());
}

} // namespace

void inserisci(Connection& conn, const QString& tabella, const QMap<QString, Variant>& valori)
{
    QStringList colonne, marker;
    SqlParamMap params;
    for (auto it = valori.begin(); it != valori.end(); ++it) {
        colonne << it.key();
        marker << u':' + it.key();
        params.insert(it.key(), it.value());
    }
    ExecSQLConn(
        conn,
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabella, colonne.join(u','), marker.join(u',')),
        params, 0);
}

void TdmRist::ricordaUltimaRiga(int id, bool variazione, bool nonStampare, bool libera,
                                const QMap<QString, Variant>& piatto, bool mix, bool isCompPMix)
{
    if (!variazione) {
        FUltimoPiatto = id;
        FUltimoNonStampare = nonStampare ? QStringLiteral("S") : QString();
    }
    if (!libera && IsS(piatto.value("MENU")))
        FUltimoMenu = id;
    if (mix) {
        if (!libera && IntOf(piatto.value("MODPIATTIMIX")) > 0 && IntOf(piatto.value("NUMPIATTIMIX")) > 0)
            FUltimoPMix = id;
        else if (!isCompPMix)
            FUltimoPMix = 0;
    }
}

void TdmRist::CheckPrezzoListino(Currency prezzo, double quant, bool componenteMenu)
{
    if (prezzo == PrezzoListino)
        return;
    const auto t = rigaTavolo();
    int listino;
    QString nota;
    if (FTavoloCorrente == -1 && FPrenotazCorrente > 0) {
        listino = IntOf(valore(QStringLiteral("SELECT LISTINO FROM PRZRIST WHERE CODICE = :C"),
                               {{"C", FPrenotazCorrente}}));
    } else {
        listino = IntOf(t.value("LCORRENTE"));
        if (IntOf(t.value("STATO")) == 1)
            nota = QStringLiteral("Preconto stampato.");
    }
    const int piatto = FPiattoCorrente;
    const QString descPiatto =
        StrOf(valore(QStringLiteral("SELECT DESCRIZIONE FROM PIATTI WHERE CODICE = :P"), {{"P", piatto}}));
    const Currency listPrice = prezzoListino(piatto, listino);
    const QString pos = StrOf(t.value("POSIZIONE"));
    const QString ora = oraTavolo(t.value("ORAOCCUPAZ"));
    const auto& fs = TFormatSettings::Italian();
    if (ParPostBool("R_ControlloIntegritaPrezzi", false) && prezzo != Currency() &&
        prezzo.raw() >= listPrice.raw() * 10) {
        WriteLog(Format(
            QStringLiteral("Tavolo %s (aperto alle %s). %s Corretto il prezzo del piatto %s da %g a %g."),
            {pos, ora, nota, descPiatto, prezzo.toDouble(), listPrice.toDouble()}, fs));
        prezzo = listPrice;
    }
    if (prezzo == listPrice || componenteMenu)
        return;
    QString testo;
    const Currency valore = (prezzo - listPrice).mulDouble(quant);
    if (!ParPostBool("R_ConteggiaVarNeg", false) && prezzo == Currency() && quant < 0)
        testo = Format(QStringLiteral("Tavolo %s (aperto alle %s). %s Inserita variazione negativa %s"),
                       {pos, ora, nota, descPiatto}, fs);
    else
        testo = Format(QStringLiteral("Tavolo %s (aperto alle %s). %s Modificato il prezzo del piatto %s da "
                                      "%g a %g. Differenza %m"),
                       {pos, ora, nota, descPiatto, listPrice.toDouble(), prezzo.toDouble(), valore}, fs);
    WriteLog(testo);
}

void TdmRist::AggiornaGiacenzaPiatto(int piatto, double variazione)
{
    const auto p =
        riga(QStringLiteral("SELECT GIACENZAATTUALE, GIACENZASTANDARD FROM PIATTI WHERE CODICE = :P"),
             {{"P", piatto}});
    if (DblOf(p.value("GIACENZASTANDARD")) <= 0)
        return;
    const int tentativi = ParAzInt("HR_TentativiSQL", -1);
    try {
        ExecSQLConn(
            DBAzienda(),
            QStringLiteral(
                "UPDATE PIATTI SET GIACENZAATTUALE = COALESCE(GIACENZAATTUALE, 0) + :V WHERE CODICE = :P"),
            {{"V", variazione}, {"P", piatto}}, tentativi);
        if (DblOf(p.value("GIACENZAATTUALE")) + variazione <= 0)
            ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE PIATTI SET ESAURITO = 'S' WHERE CODICE = :P"),
                        {{"P", piatto}}, tentativi);
    } catch (const Exception& e) {
        // The stock is a hint for the waiters: the line itself stays.
        Messaggio(e.message());
    }
}

int TdmRist::aggiungi_movimento(int piatto, const QString& descrizione, double quant, int seq,
                                Currency prezzo, int tipostampa, const QString& card, int idPoolMenu,
                                bool isCompPMix, const QString& rifConto, const QString& imgData,
                                TDateTime dataOraComanda, const TRigaOpzioni* opzioni, bool aggiornaGiacenza,
                                bool movTavTmp)
{
    const TRigaOpzioni o = opzioni ? *opzioni : TRigaOpzioni{};
    static constexpr const char* op = "aggiungi_movimento";
    controllaTavoloAperto();
    const bool libera = piatto == 0 || piatto == -1;
    QString desc = descrizione;
    Currency prz = prezzo;
    bool variazione = false;
    bool nonStampare = false;
    QString unmis;
    QMap<QString, Variant> p;
    if (libera) {
        for (int& d : FUltimaDestinaz)
            d = 0;
        seq = 0;
    } else {
        p = riga(QStringLiteral("SELECT * FROM PIATTI WHERE CODICE = :P"), {{"P", piatto}});
        if (p.isEmpty())
            throw Exception(QStringLiteral("Piatto non trovato"));
        FPiattoCorrente = piatto;
        const auto t = rigaTavolo();
        if (seq < 0 || seq > 9)
            throw Exception(QStringLiteral("Numero di sequenza non valido"));
        if (seq >= 1 && seq < IntOf(t.value("AVANZSEQ")))
            throw Exception(QStringLiteral("Sequenza già chiusa"));
        if (seq > IntOf(t.value("PROGRSEQ")))
            passo(op, "tbTavoli.Edit-Post", [&] {
                ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE TAVOLI SET PROGRSEQ = :S WHERE CODICE = :T"),
                            {{"S", seq}, {"T", FTavoloCorrente}}, 0);
            });
        if (desc.isEmpty())
            desc = StrOf(p.value("DESCRIZIONE"));
        passo(op, "CheckPrezzoListino", [&] { CheckPrezzoListino(prezzo, quant, idPoolMenu != 0); });
        passo(op, "variazione e prezzo", [&] {
            variazione = IsS(p.value("VARIAZIONE"));
            if (prezzo == PrezzoListino) {
                const int listino = IntOf(t.value("LCORRENTE"));
                if (variazione && IsS(p.value("USAPERCENTUALE"))) {
                    const Currency principale =
                        CurOf(valore(QStringLiteral("SELECT PREZZO FROM %1 WHERE ID = :I")
                                         .arg(movTavTmp ? "MOVTAV_TEMP" : "MOVTAV"),
                                     {{"I", FUltimoPiatto}}));
                    const double perc = prezzoPercentuale(piatto, listino).toDouble();
                    prz =
                        principale.raw() <= 0 || perc == 0 ? Currency() : principale.mulDouble(perc / 100.0);
                } else {
                    prz = prezzoListino(piatto, listino);
                }
            }
            nonStampare = IsS(p.value("NONSTAMPARE")) ||
                          (variazione && FUltimoNonStampare.trimmed() == QLatin1String("S"));
            if (variazione && quant < 0) {
                if (!ParPostBool("R_ConteggiaVarNeg", false))
                    prz = Currency();
                else if (IsS(p.value("USA_VAL_VARIAZ_NEGATIVA")))
                    prz = CurOf(p.value("VAL_VARIAZ_NEGATIVA"));
            }
        });
        passo(op, "destinazioni", [&] {
            const int ci1 = TavoloContoImmed("R_TavContoImmed"), ci2 = TavoloContoImmed("R_TavContoImmed2");
            if (ParPostBool("HR_OttimizzaTrafficoRete", false) && ParPostBool("R_ContoImmedAuto", false) &&
                ParPostBool("R_NoComandeContoImmed", false) &&
                (FTavoloCorrente == ci1 || FTavoloCorrente == ci2)) {
                for (int& d : FUltimaDestinaz)
                    d = 0;
            } else if (!variazione) {
                destinazioniPiatto(piatto, FTavoloCorrente, FUltimaDestinaz);
            }
        });
        unmis = StrOf(p.value("UNMIS"));
    }

    const int id = int(GenId(DBAzienda(), movTavTmp ? QStringLiteral("MOVTAV_TEMP_ID_GEN")
                                                    : QStringLiteral("MOVTAV_ID_GEN")));
    QMap<QString, Variant> r;
    r["ID"] = id;
    r["TAVOLO"] = FTavoloCorrente;
    r["PIATTO"] = piatto;
    r["DESCRIZIONE"] = desc;
    r["QUANT"] = quant;
    r["PREZZO"] = prz;
    r["TIPOSTAMPA"] = tipostampa;
    if (variazione)
        r["IDMOVCOLLEG"] = FUltimoPiatto;
    if (nonStampare)
        r["NONSTAMPARE"] = QStringLiteral("S");
    for (int i = 0; i < 6; ++i)
        r[QStringLiteral("DESTINAZ%1").arg(i + 1)] = FUltimaDestinaz[i];
    r["UNMIS"] = unmis;
    r["SEQ"] = seq;
    if (!imgData.isEmpty())
        r["IMGDATA"] = imgData;
    if (card != QLatin1String("-1") && !card.isEmpty())
        r["TCODE"] = int64_t(card.toLongLong());
    if (idPoolMenu != 0) {
        r["IDMOVMENU"] = FUltimoMenu;
        r["IDPOOLMENU"] = idPoolMenu;
    }
    const bool mix = ParAzBool("R_AbilitaPiattiMIX", false);
    if (mix && isCompPMix && FUltimoPMix >= 1)
        r["IDPIATTOMIX"] = FUltimoPMix;
    if (ParAzBool("R_AbilitaSottoConti", false))
        r["IDCONTOSEP"] = rifConto.trimmed().isEmpty() ? Variant::null() : Variant(rifConto);
    if (dataOraComanda != 0)
        r["DATAORACOMANDA"] = Variant::fromDateTime(dataOraComanda);
    if (ParAzBool("R_VincoloComCam", false))
        r["IDCAMERIERE"] = rigaTavolo().value("CCORRENTE");
    if (o.idCameriere != -1)
        r["IDCAMERIERE"] = o.idCameriere;
    if (o.codPiattoKit != 0)
        r["CODPIATTOKIT"] = o.codPiattoKit;
    if (o.idPrzPienissimo != 0)
        r["IDPRZPIENISSIMO"] = o.idPrzPienissimo;
    r["PRIORITARIO"] = o.prioritario;
    r["OMAGGIO"] = o.omaggio;
    if (!o.note.isEmpty())
        r["NOTE"] = o.note;
    if (!movTavTmp && o.idPrzTLR != 0)
        r["IDPRZTLR"] = o.idPrzTLR;
    if (!movTavTmp && !o.externalId.isEmpty())
        r["EXTERNALID"] = o.externalId;
    if (FTavoloCorrente < 0) {
        if (o.ksqOrderId != 0)
            r["KSQORDERID"] = o.ksqOrderId;
        r["EXTERNALRIDERID"] = QString::number(o.externalRiderId);
        r["ORDERSOURCE"] = o.orderSource;
        if (!movTavTmp && !o.deliverectOrderId.isEmpty()) {
            r["DELIVERECTPHONEACCESSCODE"] = o.deliverectPhoneAccessCode;
            r["DELIVERECTORDERID"] = o.deliverectOrderId;
            r["DELIVERECTORDERSTATUS"] = o.deliverectOrderStatus;
            if (!o.channelOrderId.isEmpty()) {
                r["CHANNELDESCRIPTION"] = o.channelDescription;
                r["CHANNELORDERDISPLAYID"] = o.channelOrderDisplayId;
                r["CHANNELORDERID"] = o.channelOrderId;
            }
        }
    }
    if (o.origineOmaggio != 0)
        r["ORIGINEOMAGGIO"] = o.origineOmaggio;
    if (o.externalLineId != 0)
        r["EXTERNALLINEID"] = o.externalLineId;
    if (o.ayceTypeId != 0)
        r["AYCETYPEID"] = o.ayceTypeId;
    passo(op, "tbMovTav.Append-Post", [&] {
        inserisci(DBAzienda(), movTavTmp ? QStringLiteral("MOVTAV_TEMP") : QStringLiteral("MOVTAV"), r);
    });

    ricordaUltimaRiga(id, variazione, nonStampare, libera, p, mix, isCompPMix);
    if (!movTavTmp && aggiornaGiacenza && !libera && ParAzBool("R_AbilitaGiacenzaPiatti", false) &&
        quant != 0)
        AggiornaGiacenzaPiatto(piatto, -quant);
    return id;
}

int TdmRist::aggiungi_movimentoTavTmpToTav(int idTemp)
{
    controllaTavoloAperto();
    auto r = riga(QStringLiteral("SELECT * FROM MOVTAV_TEMP WHERE ID = :I"), {{"I", idTemp}});
    const int piatto = IntOf(r.value("PIATTO"));
    const auto p = riga(
        QStringLiteral("SELECT VARIAZIONE, MENU, MODPIATTIMIX, NUMPIATTIMIX FROM PIATTI WHERE CODICE = :P"),
        {{"P", piatto}});
    if (r.isEmpty() || p.isEmpty())
        throw Exception(QStringLiteral("Piatto non trovato"));
    const int id = int(GenId(DBAzienda(), QStringLiteral("MOVTAV_ID_GEN")));
    const bool mix = ParAzBool("R_AbilitaPiattiMIX", false);
    const bool piattoMix = IntOf(p.value("MODPIATTIMIX")) > 0 && IntOf(p.value("NUMPIATTIMIX")) > 0;
    passo("aggiungi_movimentoTavTmpToTav", "tbMovTav.Append-Post", [&] {
        r["ID"] = id;
        r["TAVOLO"] = FTavoloCorrente;
        if (IsS(p.value("VARIAZIONE")))
            r["IDMOVCOLLEG"] = FUltimoPiatto;
        if (IntOf(r.value("IDPOOLMENU")) != 0)
            r["IDMOVMENU"] = FUltimoMenu;
        if (mix && IntOf(r.value("IDPIATTOMIX")) > 0 && FUltimoPMix > 0)
            r["IDPIATTOMIX"] = FUltimoPMix;
        inserisci(DBAzienda(), QStringLiteral("MOVTAV"), r);
        if (!IsS(p.value("VARIAZIONE")))
            FUltimoPiatto = id;
        if (IsS(p.value("MENU")))
            FUltimoMenu = id;
        if (mix) {
            if (piattoMix)
                FUltimoPMix = id;
            else if (IntOf(r.value("IDPIATTOMIX")) < 1)
                FUltimoPMix = 0;
        }
    });
    return id;
}

void TdmRist::accodaLineaComanda(int id, double quantita, int tipostampa, bool corsoVisto)
{
    const auto m = riga(QStringLiteral("SELECT * FROM MOVTAV WHERE ID = :I"), {{"I", id}});
    const int piatto = IntOf(m.value("PIATTO"));
    const int seq = IntOf(m.value("SEQ"));
    const auto info =
        riga(QStringLiteral("SELECT p.MODPIATTIMIX, p.TEMPOPREPARAZIONE, p.CATEGORIA, ip.PREPARATIONTIME "
                            "FROM PIATTI p LEFT JOIN ITEMSPREPARATIONTIME ip ON ip.ITEMCOREID = p.CODICE "
                            "AND ip.SEQUENCENUMBER = :S WHERE p.CODICE = :P"),
             {{"S", seq}, {"P", piatto}});
    const bool variazione = !m.value("IDMOVCOLLEG").isNullOrUnassigned();
    QString testo = DescrizioneComanda(piatto, StrOf(m.value("DESCRIZIONE")));
    if (IntOf(m.value("IDMOVMENU")) >= 1 && IntOf(m.value("IDMOVCOLLEG")) <= 0)
        testo += QStringLiteral(" (M)");
    testo += DescrizioneLinguaComanda(piatto);
    int corso = seq;
    if (corsoVisto && seq == IntOf(rigaTavolo().value("AVANZSEQ")))
        corso = 0;
    const int prep = info.value("PREPARATIONTIME").isNullOrUnassigned()
                         ? IntOf(info.value("TEMPOPREPARAZIONE"))
                         : IntOf(info.value("PREPARATIONTIME"));
    FScontrinoComanda->Add(TLineaComanda(
        testo, quantita, variazione, tipostampa, IntOf(m.value("DESTINAZ1")), IntOf(m.value("DESTINAZ2")),
        IntOf(m.value("DESTINAZ3")), IntOf(m.value("DESTINAZ4")), IntOf(m.value("DESTINAZ5")),
        IntOf(m.value("DESTINAZ6")), corso, QString(), UnitaAPeso(StrOf(m.value("UNMIS"))), piatto, id,
        StrOf(m.value("IMGDATA")), StrOf(m.value("IDCONTOSEP")), IntOf(m.value("IDMOVMENU")), piatto,
        IntOf(m.value("IDMOVCOLLEG")), IntOf(info.value("MODPIATTIMIX")) > 0, IntOf(m.value("IDPIATTOMIX")),
        prep, IntOf(info.value("TEMPOPREPARAZIONE")), IntOf(info.value("CATEGORIA")),
        IntOf(m.value("PRIORITARIO")), IntOf(m.value("OMAGGIO")), StrOf(m.value("NOTE")),
        IntOf(m.value("IDCAMERIERE")), IntOf(m.value("EXTERNALLINEID")), IntOf(m.value("AYCETYPEID"))));
}

void TdmRist::cancella_movimento(int id, int tipostampa, bool singolo)
{
    const auto riga0 = riga(QStringLiteral("SELECT * FROM MOVTAV WHERE ID = :I"), {{"I", id}});
    if (riga0.isEmpty())
        throw Exception(QStringLiteral("Movimento non trovato"));
    const bool lineaVariazione = !riga0.value("IDMOVCOLLEG").isNullOrUnassigned();
    // The rows of the table from the line on, in ID order: those that hang on it follow it.
    const auto seguenti =
        righe(QStringLiteral("SELECT ID, QUANT, TIPOSTAMPA, NONSTAMPARE, IDMOVCOLLEG FROM MOVTAV "
                             "WHERE TAVOLO = :T AND ID >= :I ORDER BY ID"),
              {{"T", IntOf(riga0.value("TAVOLO"))}, {"I", id}});
    double quantTicket = -DblOf(riga0.value("QUANT"));
    for (size_t i = 0; i < seguenti.size(); ++i) {
        const auto& r = seguenti[i];
        if (i > 0) {
            const bool varR = !r.value("IDMOVCOLLEG").isNullOrUnassigned();
            if (singolo && !(varR && IsS(r.value("NONSTAMPARE"))))
                break;
            quantTicket = DblOf(r.value("QUANT"));
            if (!varR)
                break;
            if (!(IntOf(r.value("IDMOVCOLLEG")) == id || IsS(r.value("NONSTAMPARE"))))
                break;
        }
        const int idR = IntOf(r.value("ID"));
        if ((IntOf(r.value("TIPOSTAMPA")) & tscNoPrint) && !(tipostampa & tscNoPrint) &&
            (!lineaVariazione || !IsS(r.value("NONSTAMPARE"))))
            accodaLineaComanda(idR, quantTicket, tipostampa, false);
        ExecSQLConn(DBAzienda(), QStringLiteral("DELETE FROM MOVTAV WHERE ID = :I"), {{"I", idR}}, 0);
    }
}

void TdmRist::cancella_movimenti_ns()
{
    const SqlParamMap t{{"T", FTavoloCorrente}};
    if (SQLExistsConn(
            DBAzienda(), QStringLiteral("MOVTAV"),
            QStringLiteral("TAVOLO = :T AND NOT ((NONSTAMPARE = 'S') AND (PREZZO=0)) AND IDMOVMENU IS NULL"),
            {}, {}, t))
        return;
    for (const auto& m :
         righe(QStringLiteral(
                   "SELECT M.ID FROM MOVTAV M INNER JOIN PIATTI P ON M.PIATTO = P.CODICE "
                   "WHERE (P.MENU = 'S') AND (M.TAVOLO = :T) AND (M.NONSTAMPARE = 'S') AND (M.PREZZO=0)"),
               t))
        ExecSQLConn(DBAzienda(),
                    QStringLiteral("DELETE FROM MOVTAV WHERE (TAVOLO = :T) AND (IDMOVMENU = :M)"),
                    {{"T", FTavoloCorrente}, {"M", m.value("ID")}}, 1);
    ExecSQLConn(
        DBAzienda(),
        QStringLiteral("DELETE FROM MOVTAV WHERE (TAVOLO = :T) AND (NONSTAMPARE = 'S' AND (PREZZO=0))"), t,
        1);
}

void TdmRist::modifica_movimento(int id, double quant, int seq, Currency prezzo, int tipostampa,
                                 const QString& descrizione, int omaggio, const QString& note,
                                 int /*idCameriere*/)
{
    controllaTavoloAperto();
    const auto m = riga(QStringLiteral("SELECT * FROM MOVTAV WHERE ID = :I"), {{"I", id}});
    if (m.isEmpty())
        throw Exception(QStringLiteral("Movimento non trovato"));
    const int piatto = IntOf(m.value("PIATTO"));
    const auto p = riga(QStringLiteral("SELECT * FROM PIATTI WHERE CODICE = :P"), {{"P", piatto}});
    if (p.isEmpty())
        throw Exception(QStringLiteral("Piatto non trovato"));
    FPiattoCorrente = piatto;
    const auto t = rigaTavolo();
    const int avanz = IntOf(t.value("AVANZSEQ"));
    const int seqVecchia = IntOf(m.value("SEQ"));
    const int seqNuova = seqVecchia + seq;
    const double quantNuova = DblOf(m.value("QUANT")) + quant;
    const bool variazione = IntOf(m.value("IDMOVCOLLEG")) > 0;
    if (seq != 0) {
        if (seqVecchia < avanz)
            throw Exception(QStringLiteral("Modifica non consentita a piatto in sequenza già chiusa"));
        if (seqNuova < 0 || seqNuova > 9)
            throw Exception(QStringLiteral("Numero di sequenza non valido"));
        if (seqNuova >= 1 && seqNuova < avanz)
            throw Exception(QStringLiteral("Impossibile spostare un piatto in una sequenza già chiusa"));
    }
    if (quant < 0 && m.value("IDMOVCOLLEG").isNullOrUnassigned()) {
        const QString cameriere = StrOf(valore(QStringLiteral("SELECT NOMINATIVO FROM ANAGRAF WHERE ID = :I"),
                                               {{"I", IntOf(t.value("CCORRENTE"))}}));
        WriteLog(Format(QStringLiteral("Tavolo %s (aperto alle %s), Cameriere %s. %s Diminuita la quantità "
                                       "del piatto %s di %g. Differenza %m"),
                        {StrOf(t.value("POSIZIONE")), oraTavolo(t.value("ORAOCCUPAZ")), cameriere,
                         IntOf(t.value("STATO")) == 1 ? QStringLiteral("Preconto stampato.") : QString(),
                         StrOf(m.value("DESCRIZIONE")), -quant,
                         prezzoListino(piatto, IntOf(t.value("LCORRENTE"))).mulDouble(quant)},
                        TFormatSettings::Italian()));
    }
    const bool stampa = !(tipostampa & tscNoPrint);
    if (quantNuova == 0 || (quantNuova < 0 && !variazione)) {
        cancella_movimento(id, tipostampa, false);
    } else {
        CheckPrezzoListino(prezzo, quantNuova, false);
        QMap<QString, Variant> set{{"QUANT", quantNuova}};
        if (prezzo != PrezzoListino)
            set["PREZZO"] = prezzo;
        if (!descrizione.isEmpty())
            set["DESCRIZIONE"] = descrizione;
        if (omaggio != IntOf(m.value("OMAGGIO")))
            set["OMAGGIO"] = omaggio;
        if (note != StrOf(m.value("NOTE")))
            set["NOTE"] = note;
        QStringList assegna;
        SqlParamMap params{{"ID", id}};
        for (auto it = set.begin(); it != set.end(); ++it) {
            assegna << it.key() + QStringLiteral(" = :") + it.key();
            params.insert(it.key(), it.value());
        }
        ExecSQLConn(DBAzienda(),
                    QStringLiteral("UPDATE MOVTAV SET %1 WHERE ID = :ID").arg(assegna.join(u',')), params, 0);

        const auto variazioni =
            righe(QStringLiteral("SELECT ID FROM MOVTAV WHERE IDMOVCOLLEG = :I AND TAVOLO = :T ORDER BY ID"),
                  {{"I", id}, {"T", IntOf(m.value("TAVOLO"))}});
        const bool pesato = !variazione && UnitaAPeso(StrOf(p.value("UNMIS")));
        if (quant != 0 && m.value("IDMOVMENU").isNullOrUnassigned() && !pesato)
            ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE MOVTAV SET QUANT = :Q WHERE IDMOVCOLLEG = :I"),
                        {{"Q", quantNuova}, {"I", id}}, 0);
        if (seq != 0) {
            if (IntOf(t.value("PROGRSEQ")) < seqNuova)
                ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE TAVOLI SET PROGRSEQ = :S WHERE CODICE = :T"),
                            {{"S", seqNuova}, {"T", FTavoloCorrente}}, 0);
            ExecSQLConn(DBAzienda(),
                        QStringLiteral("UPDATE MOVTAV SET SEQ = :S WHERE ID = :I OR IDMOVCOLLEG = :I"),
                        {{"S", seqNuova}, {"I", id}}, 0);
            if (stampa) {
                avvisaKitchenMonitor(id, seqNuova == avanz ? 0 : seqNuova);
                accodaCambioSequenza(id, seqVecchia, seqNuova == avanz ? 0 : seqNuova);
            }
        }
        if (quant != 0 && stampa) {
            accodaLineaComanda(id, quant, tipostampa, true);
            for (const auto& v : variazioni)
                accodaLineaComanda(IntOf(v.value("ID")),
                                   DblOf(valore(QStringLiteral("SELECT QUANT FROM MOVTAV WHERE ID = :I"),
                                                {{"I", v.value("ID")}})),
                                   tipostampa, true);
        }
    }
    if (ParAzBool("R_AbilitaGiacenzaPiatti", false) && quant != 0)
        AggiornaGiacenzaPiatto(piatto, -quant);
}

void TdmRist::accodaCambioSequenza(int idMov, int seqVecchia, int seqMostrata)
{
    if (!FAccodaMessaggio)
        return;
    const auto m = riga(QStringLiteral("SELECT * FROM MOVTAV WHERE ID = :I"), {{"I", idMov}});
    QString testo = QStringLiteral("   ") +
                    DescrizioneComanda(IntOf(m.value("PIATTO")), StrOf(m.value("DESCRIZIONE"))) +
                    QStringLiteral("\r\n");
    for (const auto& v :
         righe(QStringLiteral(
                   "SELECT PIATTO, DESCRIZIONE, QUANT FROM MOVTAV WHERE IDMOVCOLLEG = :I ORDER BY ID"),
               {{"I", idMov}}))
        testo += (DblOf(v.value("QUANT")) > 0 ? QStringLiteral("   + ") : QStringLiteral("   - ")) +
                 DescrizioneComanda(IntOf(v.value("PIATTO")), StrOf(v.value("DESCRIZIONE"))) +
                 QStringLiteral("\r\n");
    const QString messaggio =
        QStringLiteral("TAVOLO %1\r\n\r\nCAMBIO SEQUENZA:\r\n%2   > Da seq. %3 a seq. %4")
            .arg(StrOf(rigaTavolo().value("POSIZIONE")), testo)
            .arg(seqVecchia)
            .arg(seqMostrata);
    auto* azienda = Azienda();
    if (!azienda)
        return;
    const auto clients = azienda->Clients();
    for (int i = 1; i <= 6; ++i) {
        const int dest = IntOf(m.value(QStringLiteral("DESTINAZ%1").arg(i)));
        for (int c = 0; clients && c < clients->Count(); ++c)
            if (clients->GetItem(c).Id() == dest) {
                FAccodaMessaggio(clients->GetItem(c).Tipo(), dest, messaggio);
                break;
            }
    }
}

void TdmRist::avvisaKitchenMonitor(int idMov, int seqMostrata)
{
    if (!FKitchenMonitorManager)
        return;
    try {
        auto* par = ParametriAzienda();
        const auto m = riga(
            QStringLiteral("SELECT TAVOLO, DESTINAZ1, DESTINAZ2, DESTINAZ3, DESTINAZ4, DESTINAZ5, DESTINAZ6 "
                           "FROM MOVTAV WHERE ID = :I"),
            {{"I", idMov}});
        // Monitor id of a destination when it is bound to a kitchen monitor; whole-order flag.
        auto monitor = [&](int dest, bool* globale) -> std::optional<int> {
            if (!par || dest == 0 || !par->p_Destinazioni || !par->p_Abbinamenti)
                return std::nullopt;
            const QString desc = par->Destinazioni().GetDescFromId(dest);
            if (par->Abbinamenti().GetTipoDispFromDest(desc) != QLatin1String("KitchenMonitor"))
                return std::nullopt;
            if (globale)
                *globale = par->Abbinamenti().GetComandaGlobale(desc);
            return FKitchenMonitorManager->FindByDesc(par->Abbinamenti().GetKitchenMonitorFromDest(desc));
        };
        std::set<int> globali;
        std::vector<int> diretti;
        for (int i = 1; i <= 6; ++i) {
            bool glob = false;
            if (auto dev = monitor(IntOf(m.value(QStringLiteral("DESTINAZ%1").arg(i))), &glob)) {
                diretti.push_back(*dev);
                if (glob)
                    globali.insert(*dev);
            }
        }
        if (diretti.empty()) {
            for (const auto& o :
                 righe(QStringLiteral("SELECT ID, IDMOVCOLLEG, DESTINAZ1, DESTINAZ2, DESTINAZ3, DESTINAZ4, "
                                      "DESTINAZ5, DESTINAZ6 FROM MOVTAV WHERE TAVOLO = :T"),
                       {{"T", FTavoloCorrente}})) {
                if (IntOf(o.value("ID")) == idMov || !o.value("IDMOVCOLLEG").isNullOrUnassigned())
                    continue;
                for (int i = 1; i <= 6; ++i) {
                    bool glob = false;
                    if (auto dev = monitor(IntOf(o.value(QStringLiteral("DESTINAZ%1").arg(i))), &glob);
                        dev && glob)
                        globali.insert(*dev);
                }
            }
        }
        const QString sessione = StrOf(rigaTavolo().value("SESSIONUNIQUEID"));
        const TDateTime adesso = Now();
        const int tavolo = IntOf(m.value("TAVOLO"));
        for (int dev : diretti)
            FKitchenMonitorManager->SendEditLineSequence(tavolo, idMov, seqMostrata, dev, sessione, adesso);
        for (int dev : globali)
            FKitchenMonitorManager->SendEditLineSequence(tavolo, idMov, seqMostrata, dev, sessione, adesso);
    } catch (const Exception& e) {
        // A monitor that cannot be reached never stops the change of the line.
        Messaggio(QStringLiteral("Kitchen Monitor: %1.").arg(e.message()));
    }
}

} // namespace variz
