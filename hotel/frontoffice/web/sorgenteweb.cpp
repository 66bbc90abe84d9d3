#include "hotel/frontoffice/web/sorgenteweb.h"
#include "common/db/cursor.h"
#include "hotel/frontoffice/web/dmweb.h"
#include <algorithm>
#include <map>

namespace variz {

namespace {

QString Testo(Cursor& c, int i)
{
    return c.isNull(i) ? QString() : c.field(i).toString();
}
double Numero(Cursor& c, int i)
{
    return c.isNull(i) ? 0.0 : c.field(i).toDouble();
}

} // namespace

std::vector<TBkwPrenotaz> TBkwSorgenteWeb::Carica()
{
    Connection& db = m_web.dbWeb();
    Transaction& tr = m_web.trWeb();
    const Variant hotel(m_web.Impostazioni().hotel);
    std::vector<TBkwPrenotaz> prenotazioni;
    std::map<int64_t, size_t> indice;
    auto apri = [&](Cursor& c) {
        c.setParam(QStringLiteral("HOTEL"), hotel);
        c.open();
    };

    Cursor p(db, QStringLiteral("SELECT IDPREN, COGNOME, NOME, INDIRIZZO, CAP, CITTA, PROVINCIA, NAZIONE, TELEFONO, EMAIL, NOTE "
                                "FROM PRENWEB WHERE HOTEL_FK = :HOTEL ORDER BY IDPREN"),
             &tr);
    for (apri(p); !p.eof(); p.next()) {
        TBkwPrenotaz b;
        b.id = p.field(0).toInt64();
        b.cognome = Testo(p, 1);
        b.nome = Testo(p, 2);
        b.indirizzo = Testo(p, 3);
        b.cap = Testo(p, 4);
        b.citta = Testo(p, 5);
        b.prov = Testo(p, 6);
        b.nazione = Testo(p, 7);
        b.telefono = Testo(p, 8);
        b.email = Testo(p, 9);
        b.note = Testo(p, 10);
        indice[b.id] = prenotazioni.size();
        prenotazioni.push_back(b);
    }
    auto di = [&](Cursor& c) -> TBkwPrenotaz* {
        auto it = indice.find(c.field(0).toInt64());
        return it == indice.end() ? nullptr : &prenotazioni[it->second];
    };

    Cursor cam(db, QStringLiteral("SELECT C.IDPREN_FK, C.CAMERA, C.DAL, C.AL FROM PRENWEBCAMERE C "
                                  "JOIN PRENWEB P ON P.IDPREN = C.IDPREN_FK WHERE P.HOTEL_FK = :HOTEL ORDER BY C.IDPREN_FK, C.DAL"),
               &tr);
    for (apri(cam); !cam.eof(); cam.next())
        if (TBkwPrenotaz* b = di(cam)) {
            const TBkwCampre c{cam.field(1).toInt(), cam.field(2).toDateTime(), cam.field(3).toDateTime()};
            b->arrivo = b->camere.empty() ? c.arrivo : std::min(b->arrivo, c.arrivo);
            b->partenza = b->camere.empty() ? c.partenza : std::max(b->partenza, c.partenza);
            b->camere.push_back(c);
        }

    static const QString kTrattamenti[] = {QStringLiteral("PC"), QStringLiteral("MP"), QStringLiteral("BB"),
                                           QStringLiteral("PN"), QStringLiteral("AP")};
    Cursor ret(db, QStringLiteral("SELECT R.IDPREN_FK, R.IDPRENWEBRETTE, R.IDTRATTAMENTO, R.DAL, R.AL, R.RETTAGIORN "
                                  "FROM PRENWEBRETTE R JOIN PRENWEB P ON P.IDPREN = R.IDPREN_FK WHERE P.HOTEL_FK = :HOTEL "
                                  "ORDER BY R.IDPREN_FK, R.IDPRENWEBRETTE"),
               &tr);
    std::map<int64_t, int64_t> prenotazioneDellaRetta;
    for (apri(ret); !ret.eof(); ret.next())
        if (TBkwPrenotaz* b = di(ret)) {
            TBkwDettpren d;
            d.idretta = ret.field(1).toInt64();
            const int t = ret.isNull(2) ? 0 : ret.field(2).toInt();
            d.trattam = t >= 1 && t <= 5 ? kTrattamenti[t - 1] : QString();
            d.arrivo = ret.field(3).toDateTime();
            d.partenza = ret.field(4).toDateTime();
            d.retta = ret.isNull(5) ? Currency() : ret.field(5).toCurrency();
            prenotazioneDellaRetta[d.idretta] = b->id;
            b->dettagli.push_back(d);
        }
    auto dellaRetta = [&](int64_t idretta) -> TBkwPrenotaz* {
        auto it = prenotazioneDellaRetta.find(idretta);
        return it == prenotazioneDellaRetta.end() ? nullptr : &prenotazioni[indice.at(it->second)];
    };

    Cursor det(db, QStringLiteral("SELECT D.IDPRENWEBRETTE, D.IDTIPOPAX, D.NRPAX, D.PREZZO, D.SCONTOIMP, D.SCONTOPERC "
                                  "FROM PRENWEBRETTEDETTAGLIO D JOIN PRENWEBRETTE R ON R.IDPRENWEBRETTE = D.IDPRENWEBRETTE "
                                  "JOIN PRENWEB P ON P.IDPREN = R.IDPREN_FK WHERE P.HOTEL_FK = :HOTEL"),
               &tr);
    for (apri(det); !det.eof(); det.next())
        if (TBkwPrenotaz* b = dellaRetta(det.field(0).toInt64()))
            b->rette.push_back({det.field(0).toInt64(), det.field(1).toInt(), det.field(2).toInt(), Numero(det, 3),
                                Numero(det, 4), Numero(det, 5)});

    Cursor sup(db, QStringLiteral("SELECT S.IDPRENWEBRETTE, S.IDSUPPLEMENTO, S.QTA, S.PREZZO, S.SCONTOIMP, S.SCONTOPERC "
                                  "FROM PRENWEBRETTESUPPL S JOIN PRENWEBRETTE R ON R.IDPRENWEBRETTE = S.IDPRENWEBRETTE "
                                  "JOIN PRENWEB P ON P.IDPREN = R.IDPREN_FK WHERE P.HOTEL_FK = :HOTEL"),
               &tr);
    for (apri(sup); !sup.eof(); sup.next())
        if (TBkwPrenotaz* b = dellaRetta(sup.field(0).toInt64()))
            b->supplementi.push_back({sup.field(0).toInt64(), sup.field(1).toInt(), sup.field(2).toInt(), Numero(sup, 3),
                                      Numero(sup, 4), Numero(sup, 5)});
    return prenotazioni;
}

} // namespace variz
