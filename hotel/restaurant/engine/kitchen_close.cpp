// Sending a table's pending lines to the kitchen (merging equal lines first), closing a
// table with the course advance, and the device work kept until the transaction commits.
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/services/dbutils.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/engine/linesettings.h"
#include "hotel/restaurant/engine/scontrinocomanda.h"
#include "hotel/restaurant/engine/tables_transazione.h"
#include "hotel/restaurant/kitchen/contatoricomande.h"
#include "hotel/settings/company/azienda.h"
#include "hotel/settings/company/clients.h"
#include <QSet>
#include <algorithm>
#include <cmath>
#include <set>

namespace variz {

using namespace comande;

namespace {

using Riga = QMap<QString, Variant>;

std::vector<int> destinazioniRiga(const Riga& m)
{
    std::vector<int> d;
    for (int i = 1; i <= 6; ++i)
        d.push_back(IntOf(m.value(QStringLiteral("DESTINAZ%1").arg(i))));
    return d;
}

// One line taken into a merge pass; id -1: excluded, or merged away.
struct TComLineData
{
    int id = 0;
    int piatto = 0;
    QString descr;
    Currency prezzo;
    double quant = 0;
    QString unmis;
    bool accorpato = false;
    int seq = 0;
    int64_t tCode = -1;
    bool mainpmix = false;
    bool comppmix = false;
    QString imgdata;
    QString rifContoSep;
    int codPiattoKit = 0;
    int idCategoria = 0;
    int idMovMenu = 0;
    int idMovColleg = 0;
    bool variazione = false;
    int prioritario = 0;
    int omaggio = 0;
    QString note;
    int idCameriere = 0;
    int externalLineId = 0;
    int ayceTypeId = 0;

    bool aPeso() const { return UnitaAPeso(unmis); }
    bool chiaveUguale(const TComLineData& o) const
    {
        return piatto == o.piatto && descr == o.descr && prezzo == o.prezzo && seq == o.seq && tCode == o.tCode
               && rifContoSep == o.rifContoSep && prioritario == o.prioritario && omaggio == o.omaggio
               && note == o.note && idCameriere == o.idCameriere && externalLineId == o.externalLineId
               && ayceTypeId == o.ayceTypeId;
    }
};

bool rigaSemplice(const Riga& m)
{
    return IntOf(m.value("MOVCARD")) == 0 && IntOf(m.value("IDMOVCOLLEG")) == 0 && IntOf(m.value("IDMOVMENU")) == 0
           && IntOf(m.value("CODPIATTOKIT")) == 0;
}

void escludi(std::vector<TComLineData>& lista, int id)
{
    for (TComLineData& c : lista)
        if (c.id == id && id != 0)
            c.id = -1;
}

void escludiKit(std::vector<TComLineData>& lista, int piattoKit)
{
    for (TComLineData& c : lista)
        if (c.id != -1 && c.piatto == piattoKit) {
            c.id = -1;
            return;
        }
}

} // namespace

// ---- device work after the commit ----

void TdmRist::DopoCommit(std::function<void()> azione)
{
    if (FLivelloTransazione > 0) {
        FDopoCommit.push_back(std::move(azione));
        return;
    }
    FDopoCommit.push_back(std::move(azione));
    EseguiDopoCommit();
}

void TdmRist::EseguiDopoCommit()
{
    auto azioni = std::move(FDopoCommit);
    FDopoCommit.clear();
    for (auto& azione : azioni) {
        // The data is committed: a device that fails is told, never undoes the operation.
        try {
            azione();
        } catch (const Exception& e) {
            WriteLog(QStringLiteral("Invio ai dispositivi di cucina: %1").arg(e.message()), true);
            Messaggio(QStringLiteral("Invio ai dispositivi di cucina: %1.").arg(e.message()));
        } catch (const std::exception& e) {
            WriteLog(QStringLiteral("Invio ai dispositivi di cucina: %1").arg(QString::fromLocal8Bit(e.what())), true);
        }
    }
}

void TdmRist::avvisaErroreKitchenMonitor(const QString& messaggio)
{
    const QString risposta = FKitchenMonitorManager ? FKitchenMonitorManager->LastReply() : QString();
    WriteLog(QStringLiteral("Kitchen Monitor: %1(%2)").arg(messaggio, risposta), true);
    Messaggio(QStringLiteral("Kitchen Monitor: %1.").arg(messaggio));
}

QString TdmRist::nomeCameriere(const Variant& idCameriere)
{
    if (IntOf(idCameriere) <= 0)
        return QStringLiteral("-");
    return StrOf(valore(QStringLiteral("SELECT NOMINATIVO FROM ANAGRAF WHERE ID = :I"), {{"I", idCameriere}}));
}

// ---- the ticket ----

TdmRist::TTestataOrdineCucina TdmRist::testataComanda(int progrComanda)
{
    const Riga t = rigaTavolo();
    TTestataOrdineCucina h;
    const TIntestazioneComanda& i = FIntestazioneComanda;
    h.IdTavolo = i.FIdTavolo.isEmpty() ? QString::number(FTavoloCorrente) : i.FIdTavolo;
    h.DescrizioneTavolo = i.FDescrizioneTavolo.isEmpty() ? StrOf(t.value("POSIZIONE")) : i.FDescrizioneTavolo;
    const QString cameriere = nomeCameriere(t.value("CCORRENTE"));
    h.Cameriere = cameriere == u"-" ? QString() : cameriere;
    h.ProgrComanda = progrComanda;
    h.ProgrComande = ParPostBool("R_ProgrComande", false);
    h.DataOraAsporto = i.FDataOraAsporto;
    h.AvanzSeq = IntOf(t.value("AVANZSEQ"));
    h.NoteMappa = StrOf(t.value("NOTEMAPPA"));
    h.SessionUniqueId = StrOf(t.value("SESSIONUNIQUEID"));
    h.TipoAsporto = std::max(0, i.FTipoAsporto);
    h.CodiceAsporto = i.FCodiceAsporto;
    h.Nominativo = i.FNominativo;
    h.Indirizzo = i.FIndirizzo;
    h.Telefono = i.FTelefono;
    h.Cellulare = i.FCellulare;
    h.NoteAsporto = i.FNoteAsporto;
    h.Pager = i.FPager;
    return h;
}

void TdmRist::inviaScontrinoComanda(const TTestataOrdineCucina& testata)
{
    TListaComande linee = FScontrinoComanda->Linee();
    FScontrinoComanda->Clear();
    if (linee.empty())
        return;
    DopoCommit([this, linee, testata] {
        TTestataOrdineCucina t = testata;
        SendToPrinters(linee, t);
        SendToKitchenMonitor(linee, testata);
    });
}

// ---- merging and the print pass ----

void TdmRist::accorpa_comande(Currency& totaleConto)
{
    const SqlParamMap tav{{"T", FTavoloCorrente}};
    const QString tutte = QStringLiteral("SELECT * FROM MOVTAV WHERE TAVOLO = :T ORDER BY ID");
    const bool saltaAccorpamenti = ParPostStr("R_BETA_SALTAACCORPAMENTI").trimmed().toLower() == u"si";
    const bool noSemplice = ParPostBool("R_DisabilitaRaggruppaPiatti", false);
    const bool noGruppi = ParAzBool("R_DisabilitaRaggruppamentoConto", false);
    const bool mix = ParAzBool("R_AbilitaPiattiMIX", false);
    const bool sottoConti = ParAzBool("R_AbilitaSottoConti", false);
    const int modoMenu = ParAzInt("R_ModComandePiattiMenu", 0);
    const int avanzSeq = IntOf(rigaTavolo().value("AVANZSEQ"));

    auto dato = [&](const Riga& m) {
        TComLineData c;
        c.id = IntOf(m.value("ID"));
        c.piatto = IntOf(m.value("PIATTO"));
        c.descr = DescrizioneComanda(c.piatto, StrOf(m.value("DESCRIZIONE")));
        c.prezzo = CurOf(m.value("PREZZO"));
        c.quant = DblOf(m.value("QUANT"));
        c.unmis = StrOf(m.value("UNMIS"));
        c.seq = IntOf(m.value("SEQ"));
        c.tCode = m.value("TCODE").isNullOrUnassigned() ? -1 : m.value("TCODE").toInt64();
        c.mainpmix = mix && TDBUtils::IsMainPiattoMix(DBAzienda(), c.piatto);
        c.comppmix = mix && IntOf(m.value("IDPIATTOMIX")) > 0;
        c.imgdata = StrOf(m.value("IMGDATA")).trimmed();
        c.rifContoSep = sottoConti ? StrOf(m.value("IDCONTOSEP")) : QString();
        c.codPiattoKit = IntOf(m.value("CODPIATTOKIT"));
        c.idCategoria = IntOf(valore(QStringLiteral("SELECT CATEGORIA FROM PIATTI WHERE CODICE = :P"), {{"P", c.piatto}}));
        c.idMovMenu = IntOf(m.value("IDMOVMENU"));
        c.idMovColleg = IntOf(m.value("IDMOVCOLLEG"));
        c.variazione = c.idMovColleg != 0;
        c.prioritario = IntOf(m.value("PRIORITARIO"));
        c.omaggio = IntOf(m.value("OMAGGIO"));
        c.note = StrOf(m.value("NOTE"));
        c.idCameriere = IntOf(m.value("IDCAMERIERE"));
        c.externalLineId = IntOf(m.value("EXTERNALLINEID"));
        c.ayceTypeId = IntOf(m.value("AYCETYPEID"));
        return c;
    };
    auto escludiSpeciali = [](std::vector<TComLineData>& lista) {
        for (TComLineData& c : lista)
            if (c.mainpmix || c.comppmix || !c.imgdata.isEmpty())
                c.id = -1;
    };
    // Simple lines, with the lines that later lines hang on excluded.
    auto raccogliSemplici = [&](bool soloPendenti) {
        std::vector<TComLineData> lista;
        for (const Riga& m : righe(tutte, tav)) {
            if (IntOf(m.value("MOVCARD")) != 0)
                continue;
            if (soloPendenti && (IntOf(m.value("TIPOSTAMPA")) & 1))
                continue;
            if (rigaSemplice(m))
                lista.push_back(dato(m));
            escludi(lista, IntOf(m.value("IDMOVMENU")));
            escludi(lista, IntOf(m.value("IDMOVCOLLEG")));
            if (IntOf(m.value("CODPIATTOKIT")) != 0)
                escludiKit(lista, IntOf(m.value("CODPIATTOKIT")));
        }
        escludiSpeciali(lista);
        return lista;
    };
    auto scriviQuantita = [&](const std::vector<TComLineData>& lista, bool variazioniConIlPiatto) {
        for (const TComLineData& c : lista) {
            if (!c.accorpato || c.id == -1)
                continue;
            if (c.quant != 0)
                ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE MOVTAV SET QUANT = :Q WHERE ID = :I"),
                            {{"Q", c.quant}, {"I", c.id}}, 0);
            else if (!(variazioniConIlPiatto && c.variazione))
                cancella_movimento(c.id, tscNoPrint, false);
        }
    };
    auto fondiSemplici = [&](std::vector<TComLineData>& lista, bool dopoStampa) {
        if (noSemplice)
            return;
        for (size_t i = 0; i < lista.size(); ++i) {
            if (lista[i].id == -1 || lista[i].aPeso())
                continue;
            for (size_t k = i + 1; k < lista.size(); ++k) {
                if (lista[k].id == -1 || lista[k].aPeso() || !lista[i].chiaveUguale(lista[k]))
                    continue;
                if (dopoStampa)
                    for (TLineaComanda& l : const_cast<TListaComande&>(FScontrinoComanda->Linee()))
                        if (l.FIdMovTav == lista[k].id) {
                            l.FIdMovTav = lista[i].id;
                            break;
                        }
                lista[i].quant += lista[k].quant;
                lista[i].accorpato = true;
                ExecSQLConn(DBAzienda(), QStringLiteral("DELETE FROM MOVTAV WHERE ID = :I"), {{"I", lista[k].id}}, 0);
                lista[k].id = -1;
            }
        }
        scriviQuantita(lista, false);
    };

    // 1-2. Totals, and the pending simple lines merged before they are printed.
    for (const Riga& m : righe(tutte, tav))
        if (IntOf(m.value("OMAGGIO")) == 0)
            totaleConto = totaleConto + CurOf(m.value("PREZZO")) * Currency::fromDouble(DblOf(m.value("QUANT")));
    if (!saltaAccorpamenti) {
        auto pendenti = raccogliSemplici(true);
        fondiSemplici(pendenti, false);
    }

    // 3. The print pass.
    std::set<int> giaStampati;
    for (const Riga& m : righe(tutte, tav)) {
        const int id = IntOf(m.value("ID"));
        if (IntOf(m.value("TIPOSTAMPA")) & 1) {
            giaStampati.insert(id);
            continue;
        }
        const int piatto = IntOf(m.value("PIATTO"));
        const int seq = IntOf(m.value("SEQ"));
        const Riga info = riga(QStringLiteral("SELECT p.MODPIATTIMIX, p.TEMPOPREPARAZIONE, p.CATEGORIA, ip.PREPARATIONTIME "
                                              "FROM PIATTI p LEFT JOIN ITEMSPREPARATIONTIME ip ON ip.ITEMCOREID = p.CODICE "
                                              "AND ip.SEQUENCENUMBER = :S WHERE p.CODICE = :P"),
                               {{"S", seq}, {"P", piatto}});
        const int cottura = info.value("PREPARATIONTIME").isNullOrUnassigned() ? IntOf(info.value("TEMPOPREPARAZIONE"))
                                                                                : IntOf(info.value("PREPARATIONTIME"));
        const int cottura0 = IntOf(info.value("TEMPOPREPARAZIONE"));
        const int categoria = IntOf(info.value("CATEGORIA"));
        const bool piattoMix = IntOf(info.value("MODPIATTIMIX")) > 0;
        const bool variazione = IntOf(m.value("IDMOVCOLLEG")) != 0;
        const int corso = seq == avanzSeq ? 0 : seq;
        const bool isMenu = TDBUtils::IsPiattoMenu(DBAzienda(), piatto);
        const bool componente = IntOf(m.value("IDMOVMENU")) >= 1 && !variazione;
        const std::vector<int> d = destinazioniRiga(m);
        auto aggiungi = [&](const QString& testo, const Riga& r, double quant, const std::vector<int>& dd, int corsoR,
                            bool var, int piattoR, bool mixR) {
            FScontrinoComanda->Add(TLineaComanda(
                testo, quant, var, IntOf(r.value("TIPOSTAMPA")), dd[0], dd[1], dd[2], dd[3], dd[4], dd[5], corsoR, QString(),
                UnitaAPeso(StrOf(r.value("UNMIS"))), piattoR, IntOf(r.value("ID")), StrOf(r.value("IMGDATA")),
                StrOf(r.value("IDCONTOSEP")), IntOf(r.value("IDMOVMENU")), piattoR, IntOf(r.value("IDMOVCOLLEG")), mixR,
                IntOf(r.value("IDPIATTOMIX")), cottura, cottura0, categoria, IntOf(r.value("PRIORITARIO")),
                IntOf(r.value("OMAGGIO")), StrOf(r.value("NOTE")), IntOf(r.value("IDCAMERIERE")),
                IntOf(r.value("EXTERNALLINEID")), IntOf(r.value("AYCETYPEID"))));
        };
        if (modoMenu == 1 && isMenu) {
            // The whole menu on each destination of its components, the others' in brackets.
            const auto parti = righe(QStringLiteral("SELECT * FROM MOVTAV WHERE ID = :I OR IDMOVMENU = :I ORDER BY ID"),
                                     {{"I", id}});
            std::vector<int> destMenu;
            for (const Riga& p : parti)
                for (int x : destinazioniRiga(p))
                    if (x > 0 && std::find(destMenu.begin(), destMenu.end(), x) == destMenu.end())
                        destMenu.push_back(x);
            for (int x : destMenu)
                for (size_t k = 0; k < parti.size(); ++k) {
                    const Riga& p = parti[k];
                    const QString kd = DescrizioneComanda(IntOf(p.value("PIATTO")), StrOf(p.value("DESCRIZIONE")));
                    const auto pd = destinazioniRiga(p);
                    const bool suo = std::find(pd.begin(), pd.end(), x) != pd.end();
                    const QString testo = k == 0 ? kd
                                          : suo  ? QStringLiteral("  ") + kd + QStringLiteral(" (M)")
                                                 : QStringLiteral("  (") + kd + QStringLiteral(") (M)");
                    aggiungi(testo, p, DblOf(p.value("QUANT")), {x, 0, 0, 0, 0, 0}, IntOf(p.value("SEQ")),
                             IntOf(p.value("IDMOVCOLLEG")) != 0, IntOf(p.value("PIATTO")), false);
                }
        } else if (!isMenu && !(modoMenu == 1 && IntOf(m.value("IDMOVMENU")) >= 1)) {
            QString testo = DescrizioneComanda(piatto, StrOf(m.value("DESCRIZIONE")));
            if (componente) {
                const Riga menu = riga(QStringLiteral("SELECT * FROM MOVTAV WHERE ID = :I"), {{"I", m.value("IDMOVMENU")}});
                if (!menu.isEmpty()) {
                    Riga h = menu;
                    h.insert(QStringLiteral("TIPOSTAMPA"), m.value("TIPOSTAMPA"));
                    h.insert(QStringLiteral("PRIORITARIO"), 0);
                    h.insert(QStringLiteral("OMAGGIO"), 0);
                    h.insert(QStringLiteral("NOTE"), Variant());
                    h.insert(QStringLiteral("IDPIATTOMIX"), 0);
                    aggiungi(DescrizioneComanda(IntOf(menu.value("PIATTO")), StrOf(menu.value("DESCRIZIONE"))), h,
                             DblOf(m.value("QUANT")), d, corso, false, piatto, false);
                }
                testo += QStringLiteral(" (M)");
            }
            testo += DescrizioneLinguaComanda(piatto);
            aggiungi(testo, m, DblOf(m.value("QUANT")), d, corso, variazione, piatto, piattoMix);
        }
        ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE MOVTAV SET TIPOSTAMPA = 1 WHERE ID = :I"), {{"I", id}}, 0);
    }
    if (saltaAccorpamenti && noGruppi)
        return;

    // 5. Merging after the print: simple lines, then equal groups printed in this run.
    if (!saltaAccorpamenti) {
        auto dopo = raccogliSemplici(false);
        fondiSemplici(dopo, true);
    }
    if (noGruppi)
        return;
    std::vector<TComLineData> lista;
    for (const Riga& m : righe(tutte, tav)) {
        const int id = IntOf(m.value("ID"));
        const int menu = IntOf(m.value("IDMOVMENU"));
        if (IntOf(m.value("MOVCARD")) != 0 || giaStampati.count(id) || (menu != 0 && giaStampati.count(menu)))
            continue;
        if (IntOf(m.value("CODPIATTOKIT")) != 0) {
            escludiKit(lista, IntOf(m.value("CODPIATTOKIT")));
            continue;
        }
        lista.push_back(dato(m));
    }
    escludiSpeciali(lista);
    const int n = int(lista.size());
    auto lunghezzaGruppo = [&](int a) {
        if (a >= n || lista[a].variazione || lista[a].idMovMenu != 0 || lista[a].aPeso())
            return 0;
        const bool menu = a + 1 < n && lista[a + 1].idMovMenu != 0 && !lista[a + 1].variazione;
        int g = 1;
        while (a + g < n && (lista[a + g].variazione || (menu && lista[a + g].idMovMenu != 0)))
            ++g;
        return g;
    };
    auto gruppiUguali = [&](int a, int b, int g) {
        if (a + g > n || b + g > n)
            return false;
        for (int s : {a, b})
            if (s + g < n && (lista[s + g].variazione || lista[s + g].mainpmix || lista[s + g].idMovMenu != 0))
                return false;
        for (int h = 0; h < g; ++h) {
            const TComLineData &x = lista[a + h], &y = lista[b + h];
            if (x.id == -1 || y.id == -1 || x.mainpmix || y.mainpmix)
                return false;
            if (x.piatto != y.piatto || x.variazione != y.variazione || x.descr != y.descr || x.seq != y.seq
                || x.idCategoria != y.idCategoria || x.prezzo != y.prezzo || x.prioritario != y.prioritario
                || x.omaggio != y.omaggio || x.note != y.note || x.rifContoSep != y.rifContoSep
                || x.idCameriere != y.idCameriere)
                return false;
            if (h > 0 && lista[a].quant != 0 && lista[b].quant != 0
                && std::abs(x.quant / lista[a].quant - y.quant / lista[b].quant) > 1e-9)
                return false;
        }
        return true;
    };
    auto aggiornaLineeComanda = [&](const TComLineData& resta, int rimossa) {
        auto& linee = const_cast<TListaComande&>(FScontrinoComanda->Linee());
        bool trovate = false;
        if (resta.quant != 0)
            for (TLineaComanda& l : linee)
                if (l.FIdMovTav == resta.id) {
                    l.FQuantita = resta.quant;
                    trovate = true;
                }
        for (int i = int(linee.size()) - 1; i >= 0; --i) {
            if (linee[i].FIdMovTav != rimossa)
                continue;
            if (trovate) {
                linee.erase(linee.begin() + i);
            } else {
                linee[i].FIdMovTav = resta.id;
                linee[i].FIdMovMenu = resta.idMovMenu;
                linee[i].FIdMovColleg = resta.idMovColleg;
                break;
            }
        }
    };
    for (int a = n - 1; a >= 1; --a) {
        const int g = lunghezzaGruppo(a);
        if (g <= 1)
            continue;
        for (int b = a - g; b >= 0; --b) {
            if (lunghezzaGruppo(b) != g || !gruppiUguali(a, b, g))
                continue;
            for (int h = 0; h < g; ++h) {
                lista[b + h].quant += lista[a + h].quant;
                lista[b + h].accorpato = lista[a + h].accorpato = true;
                lista[a + h].quant = 0;
                aggiornaLineeComanda(lista[b + h], lista[a + h].id);
            }
            break;
        }
    }
    scriviQuantita(lista, true);
}

// ---- sending the order and closing ----

void TdmRist::stampa_comande()
{
    if (FTavoloCorrente == -1 || !FScontrinoComanda)
        return;
    const Riga tav = rigaTavolo();
    if (tav.isEmpty() || StrOf(tav.value("LOCKEDBY")).isEmpty())
        return;
    TTransazioneRist tx(*this);
    const bool numerate = ParPostBool("R_ProgrComande", false);
    const bool perDestinazione = ParPostBool("R_ProgrComandePerDestinaz", false);
    const int limite = ParPostInt("R_LimiteNumComande", 0);
    const bool conRighe = SQLExistsConn(DBAzienda(), QStringLiteral("MOVTAV"), QStringLiteral("TAVOLO = :T"), {}, {},
                                        {{"T", FTavoloCorrente}});
    int numero = 0;
    if (conRighe) {
        Currency totale;
        accorpa_comande(totale);
        if (numerate && !FScontrinoComanda->Linee().empty()) {
            if (FScontrinoComanda->FComModificata) {
                numero = IntOf(rigaTavolo().value("PROGRCOMANDA"));
            } else {
                Connection* config = FDBConfig ? FDBConfig : &DBAzienda();
                const TParametriAzienda* par = ParametriAzienda();
                numero = PrendiNumeroComanda(*config, par ? par->p_Azienda : QString(), limite, perDestinazione);
                ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE TAVOLI SET PROGRCOMANDA = :N WHERE CODICE = :T"),
                            {{"N", numero}, {"T", FTavoloCorrente}}, 0);
            }
        }
        TTestataOrdineCucina testata = testataComanda(numero);
        if ((FTavoloCorrente == TavoloContoImmed("R_TavContoImmed") || FTavoloCorrente == TavoloContoImmed("R_TavContoImmed2"))
            && ParAzBool("R_ContoImmedNumPager", false)) {
            QString nota;
            int pager = 0;
            if (SeparaNotaPager(StrOf(rigaTavolo().value("NOTEMAPPA")), nota, pager))
                testata.Pager = pager;
        }
        inviaScontrinoComanda(testata);
        ExecSQLConn(DBAzienda(),
                    QStringLiteral("UPDATE TAVOLI SET TOTCONTO = :C, PROGR = COALESCE(PROGR, 0) + 1 WHERE CODICE = :T"),
                    {{"C", totale}, {"T", FTavoloCorrente}}, 0);
    } else {
        if (numerate && FScontrinoComanda->FComModificata && !FScontrinoComanda->Linee().empty())
            numero = IntOf(rigaTavolo().value("PROGRCOMANDA"));
        inviaScontrinoComanda(testataComanda(numero));
        if (FTavoloCorrente < -1) {
            const Riga p = riga(QStringLiteral("SELECT IDPRZTLR, EXTERNALID FROM PRZRIST WHERE TMPTAVOLO = :T"),
                                {{"T", FTavoloCorrente}});
            FIdPrzTLR = p.value("IDPRZTLR").isNullOrUnassigned() ? -1 : p.value("IDPRZTLR").toInt64();
            FExternalId = StrOf(p.value("EXTERNALID"));
        } else {
            FIdPrzTLR = tav.value("IDPRZTLR").isNullOrUnassigned() ? 0 : tav.value("IDPRZTLR").toInt64();
            FExternalId = StrOf(tav.value("EXTERNALID"));
        }
        posizionaTavolo(FTavoloCorrente);
        libera_tavolo();
    }
    tx.commit();
}

void TdmRist::avanzaSequenza()
{
    const SqlParamMap tav{{"T", FTavoloCorrente}};
    const Riga t = rigaTavolo();
    const int avanz = IntOf(t.value("AVANZSEQ"));
    const Variant prossima = valore(QStringLiteral("SELECT MIN(SEQ) FROM MOVTAV WHERE TAVOLO = :T AND SEQ > :A"),
                                    {{"T", FTavoloCorrente}, {"A", avanz}});
    int nuova = 2147483647;
    if (!prossima.isNullOrUnassigned()) {
        nuova = prossima.toInt();
        ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE TAVOLI SET AVANZSEQ = :S WHERE CODICE = :T"),
                    {{"S", nuova}, {"T", FTavoloCorrente}}, 0);

        const bool tutteLeDest = ParAzBool("R_StampaAllDestAvSeq", false);
        const bool ristampa = ParAzBool("R_RistampaComandeAvSeq", false);
        const QString cameriere = nomeCameriere(t.value("CCORRENTE"));
        const QString testata = QStringLiteral("TAVOLO %1, %2\r\nOPERATORE %3\r\nAVANZAMENTO SEQ.\r\n---\r\nAvanza a seq. %4\r\n---")
                                    .arg(StrOf(t.value("POSIZIONE")), StrOf(t.value("NOTEMAPPA")), cameriere)
                                    .arg(nuova);
        const auto linee = righe(QStringLiteral("SELECT * FROM MOVTAV WHERE TAVOLO = :T ORDER BY ID"), tav);
        std::vector<std::pair<int, QString>> messaggi;
        auto offri = [&](int dest, const QString& testo) {
            for (auto& [d, m] : messaggi)
                if (d == dest) {
                    if (!testo.trimmed().isEmpty())
                        m += QStringLiteral("\r\n") + testo;
                    return;
                }
            messaggi.emplace_back(dest, testata + QStringLiteral("\r\n") + testo);
        };
        std::vector<int> destCorso;
        if (tutteLeDest)
            for (const Riga& m : linee)
                if (IntOf(m.value("SEQ")) == nuova)
                    for (int d : destinazioniRiga(m))
                        if (d != 0 && std::find(destCorso.begin(), destCorso.end(), d) == destCorso.end())
                            destCorso.push_back(d);
        for (const Riga& m : linee) {
            QString testo;
            if (ristampa && IntOf(m.value("SEQ")) == nuova) {
                const QString descr = DescrizioneComanda(IntOf(m.value("PIATTO")), StrOf(m.value("DESCRIZIONE")));
                if (IntOf(m.value("IDMOVCOLLEG")) == 0) {
                    testo = QStringLiteral("%1 %2").arg(DblOf(m.value("QUANT")), 0, 'g').arg(descr);
                    if (!StrOf(m.value("NOTE")).isEmpty())
                        testo += QStringLiteral("\r\nNote. %1").arg(StrOf(m.value("NOTE")));
                } else {
                    testo = (DblOf(m.value("QUANT")) > 0 ? QStringLiteral("   + ") : QStringLiteral("   - ")) + descr;
                }
                if (IntOf(m.value("IDMOVMENU")) != 0 && IntOf(m.value("IDMOVCOLLEG")) == 0)
                    testo += QStringLiteral(" (M)");
            }
            const auto proprie = destinazioniRiga(m);
            if (tutteLeDest) {
                for (int d : destCorso) {
                    const bool sua = std::find(proprie.begin(), proprie.end(), d) != proprie.end();
                    const bool monitor = DestinazioneComande(d).TipoDispositivo == kTipoKitchenMonitor;
                    offri(d, !sua && !testo.isEmpty() && !monitor ? QStringLiteral("**") + testo : testo);
                }
            } else if (IntOf(m.value("SEQ")) == nuova) {
                for (int d : proprie)
                    if (d != 0)
                        offri(d, testo);
            }
        }
        if (auto* az = Azienda(); az && FAccodaMessaggio) {
            const auto clienti = az->Clients();
            std::set<int> avvisate;
            for (const auto& [dest, testo] : messaggi) {
                if (dest <= 0 || !avvisate.insert(dest).second)
                    continue;
                for (int c = 0; clienti && c < clienti->Count(); ++c)
                    if (clienti->GetItem(c).Id() == dest) {
                        FAccodaMessaggio(clienti->GetItem(c).Tipo(), dest, testo);
                        break;
                    }
            }
        }
    }
    if (FKitchenMonitorManager) {
        const int tavolo = FTavoloCorrente;
        DopoCommit([this, tavolo, nuova] {
            try {
                FKitchenMonitorManager->SendStepSequence(tavolo, nuova);
            } catch (const Exception& e) {
                avvisaErroreKitchenMonitor(e.message());
            }
        });
    }
}

void TdmRist::chiudi_tavolo(bool avanzaSeq)
{
    if (FTavoloCorrente == -1)
        return;
    if (StrOf(rigaTavolo().value("LOCKEDBY")).isEmpty())
        return;
    TTransazioneRist tx(*this);
    stampa_comande();
    if (FTavoloCorrente == -1) {
        // The table had no lines left: printing freed it.
        tx.commit();
        return;
    }
    if (avanzaSeq)
        avanzaSequenza();
    if (FTavoloCorrente < -1
        && SQLExistsConn(DBAzienda(), QStringLiteral("PRZRIST"), QStringLiteral("TMPTAVOLO = :T"), {}, {},
                         {{"T", FTavoloCorrente}})) {
        int piatti = 0;
        for (const Riga& m : righe(QStringLiteral("SELECT PIATTO, QUANT FROM MOVTAV WHERE TAVOLO = :T AND IDMOVCOLLEG IS NULL"),
                                   {{"T", FTavoloCorrente}}))
            if (IsS(valore(QStringLiteral("SELECT C.TOTASP FROM CPIATTI C INNER JOIN PIATTI P ON P.CATEGORIA = C.CODICE "
                                          "WHERE P.CODICE = :CODICE"),
                           {{"CODICE", m.value("PIATTO")}})))
                piatti += int(std::nearbyint(DblOf(m.value("QUANT"))));
        ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE PRZRIST SET TOTPIATTI = :N WHERE TMPTAVOLO = :T"),
                    {{"N", piatti}, {"T", FTavoloCorrente}}, 1);
    }
    ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE TAVOLI SET LOCKEDBY = NULL, LOCKOWNER = NULL WHERE CODICE = :T"),
                {{"T", FTavoloCorrente}}, 0);
    const Riga t = rigaTavolo();
    if (ParAzBool("R_QodeUp_Attivo", false) && IsS(t.value("GESTIONEQODEUP")) && IntOf(t.value("STATOQODEUP")) != 0
        && !t.value("ORDINEQODEUP").isNullOrUnassigned())
        QodeUp_Webhook_UpdateOrder(StrOf(t.value("ORDINEQODEUP")), Currency(), Currency(), Currency(), QString(), true);
    tx.commit();
    FScontrinoComanda = std::make_unique<TScontrinoComanda>();
    FTavoloCorrente = -1;
    if (tbTavoli.isOpen())
        tbTavoli.refresh();
}

void TdmRist::chiudi_prenotaz()
{
    if (FPrenotazCorrente == -1 || !tbPrzRist.isOpen() || tbPrzRist.isEmpty() || tbPrzRist[QStringLiteral("LOCKEDBY")].isNull())
        return;
    TTransazioneRist tx(*this);
    compatta_movimenti_prenotaz();
    ExecSQLConn(DBAzienda(), QStringLiteral("UPDATE PRZRIST SET LOCKEDBY = NULL, LOCKOWNER = NULL WHERE CODICE = :C"),
                {{"C", FPrenotazCorrente}}, 0);
    tx.commit();
    FPrenotazCorrente = -1;
    tbPrzRist.refresh();
}

} // namespace variz
