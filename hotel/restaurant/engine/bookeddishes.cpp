// Booked dishes (PRZRISTMOV) and tables (PRZRISTTAV) of the open table booking.
#include "common/core/errors.h"
#include "common/db/dbhelpers.h"
#include "common/db/generators.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"

namespace variz {

void TdmRist::aggiungi_movimento_prenotaz(int piatto, const QString& descrizione, double quant,
                                          Currency prezzo, int tipostampa, bool isCompPMix, int idPoolMenu,
                                          int omaggio, int externalLineId, int ayceTypeId,
                                          const QString& note)
{
    controllaPrenotazioneAperta();
    const bool libera = piatto == 0 || piatto == -1;
    QString desc = descrizione;
    Currency prz = prezzo;
    bool variazione = false, nonStampare = false;
    QString unmis;
    QMap<QString, Variant> p;
    if (libera) {
        for (int& d : FUltimaDestinaz)
            d = 0;
    } else {
        p = riga(QStringLiteral("SELECT * FROM PIATTI WHERE CODICE = :P"), {{"P", piatto}});
        if (p.isEmpty())
            throw Exception(QStringLiteral("Piatto non trovato"));
        FPiattoCorrente = piatto;
        CheckPrezzoListino(prezzo, quant, false);
        if (prezzo == PrezzoListino)
            prz = prezzoListino(piatto,
                                IntOf(valore(QStringLiteral("SELECT LISTINO FROM PRZRIST WHERE CODICE = :C"),
                                             {{"C", FPrenotazCorrente}})));
        if (desc.isEmpty())
            desc = StrOf(p.value("DESCRIZIONECOMANDA")).isEmpty() ? StrOf(p.value("DESCRIZIONE"))
                                                                  : StrOf(p.value("DESCRIZIONECOMANDA"));
        variazione = IsS(p.value("VARIAZIONE"));
        nonStampare =
            IsS(p.value("NONSTAMPARE")) || (variazione && FUltimoNonStampare.trimmed() == QLatin1String("S"));
        if (variazione && quant < 0 && !ParPostBool("R_ConteggiaVarNeg", false))
            prz = Currency();
        if (!variazione)
            for (int i = 0; i < 6; ++i)
                FUltimaDestinaz[i] = IntOf(p.value(QStringLiteral("DESTINAZ%1").arg(i + 1)));
        unmis = StrOf(p.value("UNMIS"));
    }
    const int id = int(GenId(DBAzienda(), QStringLiteral("PRZRISTMOV_ID_GEN")));
    SqlParamMap r{{"ID", id},
                  {"CODPRE", FPrenotazCorrente},
                  {"PIATTO", piatto},
                  {"DESCRIZIONE", desc},
                  {"QUANT", quant},
                  {"PREZZO", prz},
                  {"TIPOSTAMPA", tipostampa},
                  {"UNMIS", unmis},
                  {"OMAGGIO", omaggio},
                  {"NOTE", note}};
    if (variazione)
        r["IDMOVCOLLEG"] = FUltimoPiatto;
    if (nonStampare)
        r["NONSTAMPARE"] = QStringLiteral("S");
    for (int i = 0; i < 6; ++i)
        r[QStringLiteral("DESTINAZ%1").arg(i + 1)] = FUltimaDestinaz[i];
    if (externalLineId != 0)
        r["EXTERNALLINEID"] = externalLineId;
    if (ayceTypeId != 0)
        r["AYCETYPEID"] = ayceTypeId;
    if (idPoolMenu != 0) {
        r["IDMOVMENU"] = FUltimoMenu;
        r["IDPOOLMENU"] = idPoolMenu;
    }
    const bool mix = ParAzBool("R_AbilitaPiattiMIX", false);
    if (mix && isCompPMix && FUltimoPMix > 0)
        r["IDPIATTOMIX"] = FUltimoPMix;
    inserisci(DBAzienda(), QStringLiteral("PRZRISTMOV"), r);
    ricordaUltimaRiga(id, variazione, nonStampare, libera, p, mix, isCompPMix);
    if (!libera && ParAzBool("R_AbilitaGiacenzaPiatti", false) && quant != 0)
        AggiornaGiacenzaPiatto(piatto, -quant);
}

void TdmRist::modifica_movimento_prenotaz(int id, double quant, Currency prezzo, int tipostampa,
                                          const QString& descrizione, int omaggio, const QString& note)
{
    controllaPrenotazioneAperta();
    const auto m = riga(QStringLiteral("SELECT PIATTO, QUANT FROM PRZRISTMOV WHERE ID = :I"), {{"I", id}});
    if (m.isEmpty())
        throw Exception(QStringLiteral("Movimento non trovato"));
    const int piatto = IntOf(m.value("PIATTO"));
    const double nuova = DblOf(m.value("QUANT")) + quant;
    if (nuova > 0) {
        SqlParamMap set{
            {"ID", id}, {"QUANT", nuova}, {"TIPOSTAMPA", tipostampa}, {"OMAGGIO", omaggio}, {"NOTE", note}};
        QString sql = QStringLiteral("UPDATE PRZRISTMOV SET QUANT = :QUANT, TIPOSTAMPA = :TIPOSTAMPA, "
                                     "OMAGGIO = :OMAGGIO, NOTE = :NOTE");
        if (prezzo != PrezzoListino) {
            sql += QStringLiteral(", PREZZO = :PREZZO");
            set["PREZZO"] = prezzo;
        }
        if (!descrizione.isEmpty()) {
            sql += QStringLiteral(", DESCRIZIONE = :DESCRIZIONE");
            set["DESCRIZIONE"] = descrizione;
        }
        ExecSQLConn(DBAzienda(), sql + QStringLiteral(" WHERE ID = :ID"), set, 0);
    } else {
        cancella_movimento_prenotaz(id);
    }
    if (ParAzBool("R_AbilitaGiacenzaPiatti", false) && quant != 0)
        AggiornaGiacenzaPiatto(piatto, -quant);
}

void TdmRist::cancella_movimento_prenotaz(int id)
{
    // A main line goes with its variations; a variation goes alone.
    const bool variazione =
        IntOf(valore(QStringLiteral("SELECT IDMOVCOLLEG FROM PRZRISTMOV WHERE ID = :I"), {{"I", id}})) >= 1;
    ExecSQLConn(DBAzienda(),
                variazione ? QStringLiteral("DELETE FROM PRZRISTMOV WHERE ID = :I")
                           : QStringLiteral("DELETE FROM PRZRISTMOV WHERE ID = :I OR IDMOVCOLLEG = :I"),
                {{"I", id}}, 0);
}

void TdmRist::aggiungi_tavpre(int tavolo)
{
    controllaPrenotazioneAperta();
    ExecSQLConn(DBAzienda(), QStringLiteral("INSERT INTO PRZRISTTAV (CODPRE, TAVOLO) VALUES (:C, :T)"),
                {{"C", FPrenotazCorrente}, {"T", tavolo}}, 0);
}

void TdmRist::cancella_tavpre()
{
    controllaPrenotazioneAperta();
    ExecSQLConn(DBAzienda(), QStringLiteral("DELETE FROM PRZRISTTAV WHERE CODPRE = :C"),
                {{"C", FPrenotazCorrente}}, 0);
}

void TdmRist::cancella_prenotazione(int codice)
{
    const SqlParamMap c{{"C", codice}};
    ExecSQLConn(DBAzienda(), QStringLiteral("DELETE FROM TAVPRE WHERE CODPRE = :C"), c, 0);
    ExecSQLConn(DBAzienda(), QStringLiteral("DELETE FROM MENUPRE WHERE CODPRE = :C"), c, 0);
    ExecSQLConn(DBAzienda(), QStringLiteral("DELETE FROM PRZTAV WHERE CODICE = :C"), c, 0);
}

} // namespace variz
