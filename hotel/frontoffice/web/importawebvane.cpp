#include "hotel/frontoffice/web/importawebvane.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include <algorithm>

namespace variz {

namespace {

Variant Data(TDateTime d)
{
    return Variant::fromDateTime(DateOf(d));
}

// Rates come with any precision; the columns keep four decimals.
Variant Valuta(double v)
{
    return Variant(Currency::fromDouble(v));
}

bool Presente(Connection& db, Transaction& tr, int64_t id)
{
    Cursor cur(db, QStringLiteral("SELECT 1 FROM PRENOTAZ WHERE BKWID = :ID"), &tr);
    cur.setParam(QStringLiteral("ID"), Variant(id));
    cur.open();
    return !cur.eof();
}

// The client of the booking: a new one, a known one left as it is, or a known one whose
// data the user chose to replace.
int Cliente(Connection& db, Transaction& tr, const TBkwPrenotaz& p)
{
    const QStringList colonne{QStringLiteral("COGNOME"), QStringLiteral("NOME"), QStringLiteral("INDIRIZZO"),
                              QStringLiteral("CAP"), QStringLiteral("CITTA"), QStringLiteral("PROVINCIA"),
                              QStringLiteral("NAZIONE"), QStringLiteral("TELEFONO"), QStringLiteral("EMAIL")};
    const QString valori[] = {p.cognome.left(25), p.nome.left(25), p.indirizzo.left(60), p.cap.left(9), p.citta.left(30),
                              p.prov.left(2), p.nazione.left(3), p.telefono.left(15), p.email.left(255)};
    auto lega = [&](Statement& st) {
        for (int i = 0; i < colonne.size(); ++i)
            st.setParam(colonne[i], Variant(valori[i]));
    };
    if (p.codcli != 0) {
        Cursor c(db, QStringLiteral("SELECT 1 FROM CLIENTI WHERE CODICE = :C"), &tr);
        c.setParam(QStringLiteral("C"), Variant(p.codcli));
        c.open();
        if (c.eof())
            throw Exception(QStringLiteral("Cliente %1 inesistente.").arg(p.codcli));
        if (p.replace) {
            QStringList set;
            for (const QString& col : colonne)
                set << col + QStringLiteral(" = :") + col;
            Statement up(db, QStringLiteral("UPDATE CLIENTI SET ") + set.join(QStringLiteral(", ")) +
                                 QStringLiteral(" WHERE CODICE = :CODICE"),
                         &tr);
            lega(up);
            up.setParam(QStringLiteral("CODICE"), Variant(p.codcli));
            up.execute();
        }
        return p.codcli;
    }
    Statement ins(db, QStringLiteral("INSERT INTO CLIENTI (") + colonne.join(QStringLiteral(", ")) +
                          QStringLiteral(") VALUES (:") + colonne.join(QStringLiteral(", :")) +
                          QStringLiteral(") RETURNING CODICE"),
                  &tr);
    lega(ins);
    ins.execute();
    return ins.field(0).toInt();
}

void Scrivi(Connection& db, Transaction& tr, TBkwPrenotaz& p, int colore)
{
    const int codcli = Cliente(db, tr, p);

    Statement pren(db, QStringLiteral("INSERT INTO PRENOTAZ (CODCLI, ARRIVO, PARTENZA, NOTE, COLORE, BKWID, IDPRENOTAZIONEWEB) "
                                      "VALUES (:CODCLI, :ARRIVO, :PARTENZA, :NOTE, :COLORE, :BKWID, :IDWEB) RETURNING CODICE"),
                   &tr);
    pren.setParam(QStringLiteral("CODCLI"), Variant(codcli));
    pren.setParam(QStringLiteral("ARRIVO"), Data(p.arrivo));
    pren.setParam(QStringLiteral("PARTENZA"), Data(p.partenza));
    pren.setParam(QStringLiteral("NOTE"), Variant(p.note.left(180)));
    pren.setParam(QStringLiteral("COLORE"), Variant(colore));
    pren.setParam(QStringLiteral("BKWID"), Variant(p.id));
    pren.setParam(QStringLiteral("IDWEB"), Variant(QString::number(p.id)));
    pren.execute();
    const int codpre = pren.field(0).toInt();

    Cursor camera(db, QStringLiteral("SELECT TIPO, SISTEMAZ FROM CAMERE WHERE NUMERO = :N"), &tr);
    Statement campre(db, QStringLiteral("INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA, TIPOCAM, SISTEMAZ) "
                                        "VALUES (:CODPRE, :CODCAM, :ARRIVO, :PARTENZA, :TIPOCAM, :SISTEMAZ)"),
                     &tr);
    for (const TBkwCampre& c : p.camere) {
        camera.close();
        camera.setParam(QStringLiteral("N"), Variant(c.camera));
        camera.open();
        if (camera.eof())
            throw Exception(QStringLiteral("Camera %1 inesistente.").arg(c.camera));
        campre.setParam(QStringLiteral("CODPRE"), Variant(codpre));
        campre.setParam(QStringLiteral("CODCAM"), Variant(c.camera));
        campre.setParam(QStringLiteral("ARRIVO"), Data(c.arrivo));
        campre.setParam(QStringLiteral("PARTENZA"), Data(c.partenza));
        campre.setParam(QStringLiteral("TIPOCAM"), camera.field(0));
        campre.setParam(QStringLiteral("SISTEMAZ"), camera.field(1));
        campre.execute();
    }

    Statement dett(db, QStringLiteral("INSERT INTO DETTPREN (CODPRE, DAL, AL, TRATT, RETTA) "
                                      "VALUES (:CODPRE, :DAL, :AL, :TRATT, :RETTA) RETURNING ID"),
                   &tr);
    Statement retta(db, QStringLiteral("INSERT INTO DETTPAXRETTA (IDDETTPREN, IDTIPOPAX, QUANTITA, PREZZO, SCONTOIMP, "
                                       "SCONTOPERC) VALUES (:ID, :IDTIPOPAX, :QUANTITA, :PREZZO, :SCONTOIMP, :SCONTOPERC)"),
                    &tr);
    Statement suppl(db, QStringLiteral("INSERT INTO DETTSUPRETTA (IDDETTPREN, IDSUP, QUANTITA, PREZZO, SCONTOIMP, SCONTOPERC) "
                                       "VALUES (:ID, :IDSUP, :QUANTITA, :PREZZO, :SCONTOIMP, :SCONTOPERC)"),
                    &tr);
    Cursor tipo(db, QStringLiteral("SELECT TIPO FROM TIPIPAX WHERE ID = :ID"), &tr);
    Statement conti(db, QStringLiteral("UPDATE DETTPREN SET ADULTI1 = :ADULTI, BAMBINI1 = :BAMBINI, PREZZO = :PREZZO "
                                       "WHERE ID = :ID"),
                    &tr);
    for (TBkwDettpren& d : p.dettagli) {
        dett.setParam(QStringLiteral("CODPRE"), Variant(codpre));
        dett.setParam(QStringLiteral("DAL"), Data(d.arrivo));
        dett.setParam(QStringLiteral("AL"), Data(d.partenza));
        dett.setParam(QStringLiteral("TRATT"), Variant(d.trattam));
        dett.setParam(QStringLiteral("RETTA"), Variant(d.retta));
        dett.execute();
        const int64_t id = dett.field(0).toInt64();
        int adulti = 0, bambini = 0;
        Variant prezzo = Variant::null();
        for (const TBkwDettprenRetta& r : p.rette) {
            if (r.iddettpren != d.idretta)
                continue;
            retta.setParam(QStringLiteral("ID"), Variant(id));
            retta.setParam(QStringLiteral("IDTIPOPAX"), Variant(r.tipopax));
            retta.setParam(QStringLiteral("QUANTITA"), Variant(r.pax));
            retta.setParam(QStringLiteral("PREZZO"), Valuta(r.prezzo));
            retta.setParam(QStringLiteral("SCONTOIMP"), Valuta(r.scontoimp));
            retta.setParam(QStringLiteral("SCONTOPERC"), Valuta(r.scontoperc));
            retta.execute();
            tipo.close();
            tipo.setParam(QStringLiteral("ID"), Variant(r.tipopax));
            tipo.open();
            if (!tipo.eof())
                (tipo.field(0).toString() == u"A" ? adulti : bambini) += r.pax;
            prezzo = Valuta(r.prezzo);
        }
        for (const TBkwDettprenSuppl& s : p.supplementi) {
            if (s.iddettpren != d.idretta)
                continue;
            suppl.setParam(QStringLiteral("ID"), Variant(id));
            suppl.setParam(QStringLiteral("IDSUP"), Variant(s.idsuppl));
            suppl.setParam(QStringLiteral("QUANTITA"), Variant(s.qtasuppl));
            suppl.setParam(QStringLiteral("PREZZO"), Valuta(s.prezzo));
            suppl.setParam(QStringLiteral("SCONTOIMP"), Valuta(s.scontoimp));
            suppl.setParam(QStringLiteral("SCONTOPERC"), Valuta(s.scontoperc));
            suppl.execute();
        }
        // Without a per-guest rate the detail's price is its daily rate.
        conti.setParam(QStringLiteral("ADULTI"), Variant(adulti));
        conti.setParam(QStringLiteral("BAMBINI"), Variant(bambini));
        conti.setParam(QStringLiteral("PREZZO"), prezzo.isNull() ? Variant(d.retta) : prezzo);
        conti.setParam(QStringLiteral("ID"), Variant(id));
        conti.execute();
        d.pax = adulti + bambini;
    }
}

} // namespace

std::vector<int64_t> TImportazioneWeb::daRimuovere() const
{
    std::vector<int64_t> ids = importate;
    ids.insert(ids.end(), presenti.begin(), presenti.end());
    std::sort(ids.begin(), ids.end());
    return ids;
}

TImportazioneWeb importa_webvane(Connection& azienda, IBkwSorgente& sorgente, IBkwSelezione& selezione, int colore)
{
    TImportazioneWeb esito;
    std::vector<TBkwPrenotaz> prenotazioni = sorgente.Carica();
    if (prenotazioni.empty() || !selezione.Scegli(prenotazioni))
        return esito;
    for (TBkwPrenotaz& p : prenotazioni) {
        if (!p.scelta)
            continue;
        Transaction tr(azienda);
        tr.start();
        if (Presente(azienda, tr, p.id)) {
            tr.rollback();
            esito.presenti.push_back(p.id);
            continue;
        }
        Scrivi(azienda, tr, p, colore);   // a failure rolls this booking back (destructor)
        tr.commit();
        esito.importate.push_back(p.id);
    }
    return esito;
}

} // namespace variz
