#include "hotel/frontoffice/web/esportawebvane.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"
#include "hotel/frontoffice/web/dmweb.h"
#include "hotel/frontoffice/web/importawebvane.h"
#include "hotel/frontoffice/web/sorgenteweb.h"
#include <functional>

namespace variz {

namespace {

using Riga = std::vector<Variant>;

// Replaces the hotel's rows of one remote table with the given rows.
void Sostituisci(TdmWeb& web, const QString& tabella, const QStringList& colonne, const std::vector<Riga>& righe)
{
    const Variant hotel(web.Impostazioni().hotel);
    Statement del(web.dbWeb(), QStringLiteral("DELETE FROM %1 WHERE HOTEL_FK = ?").arg(tabella), &web.trWeb());
    del.setParams({hotel});
    del.execute();
    QStringList marcatori;
    for (int i = 0; i <= colonne.size(); ++i)
        marcatori << QStringLiteral("?");
    Statement ins(web.dbWeb(),
                  QStringLiteral("INSERT INTO %1 (HOTEL_FK, %2) VALUES (%3)")
                      .arg(tabella, colonne.join(QStringLiteral(", ")), marcatori.join(QStringLiteral(", "))),
                  &web.trWeb());
    for (const Riga& r : righe) {
        Riga valori{hotel};
        valori.insert(valori.end(), r.begin(), r.end());
        ins.setParams(valori);
        ins.execute();
    }
}

// The rows of a local query, optionally filtered.
std::vector<Riga> Leggi(Connection& azienda, Transaction& tr, const QString& sql, const std::vector<Variant>& parametri = {},
                        const std::function<bool(const Riga&)>& tieni = {})
{
    Cursor cur(azienda, sql, &tr);
    if (!parametri.empty())
        cur.setParams(parametri);
    std::vector<Riga> righe;
    for (cur.open(); !cur.eof(); cur.next()) {
        Riga r;
        for (int i = 0; i < cur.fieldCount(); ++i)
            r.push_back(cur.field(i));
        if (!tieni || tieni(r))
            righe.push_back(std::move(r));
    }
    return righe;
}

} // namespace

uint32_t TipiCameraPubblicati(Connection& azienda)
{
    uint32_t tipi = 0;
    Cursor cur(azienda, QStringLiteral("SELECT TIPO FROM CAMERE WHERE BKWATTIVA = 'S' GROUP BY TIPO"));
    for (cur.open(); !cur.eof(); cur.next()) {
        const int t = cur.field(0).toInt();
        if (t >= 0 && t <= 31)
            tipi |= 1u << t;
    }
    return tipi;
}

uint8_t TrattamentiDaImpostazione(const QString& testo)
{
    uint8_t set = 0;
    for (const QString& parte : testo.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = parte.trimmed().toInt(&ok);
        if (ok && n >= 0 && n <= 7)
            set |= uint8_t(1u << n);
    }
    return set;
}

int GiornoInizioWeb(int ginizio)
{
    if (ginizio == 0)
        return -1;
    return ginizio - 1 == 0 ? 7 : ginizio - 1;
}

TImportazioneWeb esporta_webvane(TdmWeb& web, Connection& azienda, const TPubblicazioneWeb& pub, IBkwSelezione& selezione)
{
    web.Connetti();
    web.trWeb().start();
    TBkwSorgenteWeb sorgente(web);
    const TImportazioneWeb esito = importa_webvane(azienda, sorgente, selezione, pub.colore);

    Transaction locale(azienda, Transaction::Isolation::Snapshot);
    locale.setReadOnly(true);
    locale.start();

    static const char* const kSigle[] = {"PC", "MP", "BB", "PN", "AP"};
    std::vector<Riga> trattamenti;
    for (int n = 0; n < 5; ++n)
        if (pub.trattamenti & (1u << n))
            trattamenti.push_back({Variant(n + 1), Variant(QString::fromLatin1(kSigle[n])), Variant(pub.descrizioniTrattamenti[n])});
    Sostituisci(web, QStringLiteral("TRATTAMENTI"), {QStringLiteral("IDTRATT"), QStringLiteral("SIGLA"), QStringLiteral("DESCR_TRATT")},
                trattamenti);

    Sostituisci(web, QStringLiteral("TIPICAMERE"), {QStringLiteral("ID"), QStringLiteral("DESCR"), QStringLiteral("SIGLA")},
                Leggi(azienda, locale, QStringLiteral("SELECT CODICE, DESCRIZIONE, SIGLA FROM TIP ORDER BY CODICE"), {},
                      [&](const Riga& r) {
                          const int t = r[0].toInt();
                          return t >= 0 && t <= 31 && (pub.tipiCamera & (1u << t));
                      }));
    Sostituisci(web, QStringLiteral("CAMERE"), {QStringLiteral("TIPO_FK"), QStringLiteral("NUMERO"), QStringLiteral("LETTI")},
                Leggi(azienda, locale, QStringLiteral("SELECT TIPO, NUMERO, LETTI FROM CAMERE WHERE BKWATTIVA = 'S' ORDER BY NUMERO")));
    const Variant listino(pub.listino);
    Sostituisci(web, QStringLiteral("LISTCAMERE"),
                {QStringLiteral("DAL"), QStringLiteral("AL"), QStringLiteral("PC"), QStringLiteral("MP"), QStringLiteral("BB"),
                 QStringLiteral("PN"), QStringLiteral("AP1"), QStringLiteral("AP2"), QStringLiteral("AP3"), QStringLiteral("AP4"),
                 QStringLiteral("AP5"), QStringLiteral("AP6"), QStringLiteral("AP7"), QStringLiteral("AP8")},
                Leggi(azienda, locale, QStringLiteral("SELECT DAL, AL, TPC, TMP, TBB, TPN, AP1, AP2, AP3, AP4, AP5, AP6, AP7, AP8 "
                                                      "FROM LISTINI WHERE CODLIS = ? ORDER BY DAL"),
                      {listino}));
    Sostituisci(web, QStringLiteral("TIPIPAX"), {QStringLiteral("IDTIPIPAX"), QStringLiteral("DESC_TIPIPAX"), QStringLiteral("FLAG_A_D")},
                Leggi(azienda, locale, QStringLiteral("SELECT ID, DESCRIZIONE, TIPO FROM TIPIPAX ORDER BY ID")));
    Sostituisci(web, QStringLiteral("LISTSCONTI"),
                {QStringLiteral("DAL"), QStringLiteral("AL"), QStringLiteral("IDTIPIPAX"), QStringLiteral("PRZUNIT_SCONTI"),
                 QStringLiteral("PRZ_PERC_SCONTI")},
                Leggi(azienda, locale, QStringLiteral("SELECT DAL, AL, IDTIPOPAX, SCONTOIMP, SCONTOPERC FROM LISTRID WHERE CODLIS = ? "
                                                      "ORDER BY DAL, IDTIPOPAX"),
                      {listino}));
    Sostituisci(web, QStringLiteral("SUPPLEMENTI"), {QStringLiteral("CODICE"), QStringLiteral("DESCR")},
                Leggi(azienda, locale, QStringLiteral("SELECT CODICE, DESCRIZIONE FROM SUP ORDER BY CODICE")));
    Sostituisci(web, QStringLiteral("LISTSUPPLEMENTI"),
                {QStringLiteral("DAL"), QStringLiteral("AL"), QStringLiteral("IDSUPPLEMENTI"), QStringLiteral("PRZUNIT_SUPP"),
                 QStringLiteral("PRZ_PERC_SUPP")},
                Leggi(azienda, locale, QStringLiteral("SELECT DAL, AL, IDSUP, SUPPLEMENTOIMP, SUPPLEMENTOPERC FROM LISTSUPP "
                                                      "WHERE CODLIS = ? ORDER BY DAL, IDSUP"),
                      {listino}));
    std::vector<Riga> vincoli = Leggi(azienda, locale, QStringLiteral("SELECT DAL, AL, CODCAM, TIPOCAM, MINPAX, MINGIORNI, "
                                                                      "COALESCE(GINIZIO, 0), PERCGIORNI FROM VINCOLI ORDER BY ID"));
    for (Riga& r : vincoli)
        r[6] = Variant(GiornoInizioWeb(r[6].toInt()));
    Sostituisci(web, QStringLiteral("VINCOLI"),
                {QStringLiteral("DAL"), QStringLiteral("AL"), QStringLiteral("CAMERA"), QStringLiteral("TIPOCAMERA"),
                 QStringLiteral("MINPERSONE"), QStringLiteral("MINGIORNI"), QStringLiteral("GIORNOINIZIO"), QStringLiteral("MINROTTURA")},
                vincoli);
    // Every reservation's periods of the published rooms, whatever its state.
    Sostituisci(web, QStringLiteral("PRENOTAZIONI"), {QStringLiteral("DAL"), QStringLiteral("AL"), QStringLiteral("CAMERA")},
                Leggi(azienda, locale, QStringLiteral("SELECT CAMPRE.ARRIVO, CAMPRE.PARTENZA, CAMPRE.CODCAM FROM CAMPRE "
                                                      "INNER JOIN CAMERE ON CAMPRE.CODCAM = CAMERE.NUMERO "
                                                      "WHERE CAMERE.BKWATTIVA = 'S' ORDER BY CAMPRE.ARRIVO, CAMPRE.CODCAM")));
    Riga footer;
    for (const QString& f : pub.footer)
        footer.push_back(Variant(f));
    Sostituisci(web, QStringLiteral("FOOTERS"),
                {QStringLiteral("FOOTER1"), QStringLiteral("FOOTER2"), QStringLiteral("FOOTER3"), QStringLiteral("FOOTER4"),
                 QStringLiteral("FOOTER5")},
                {footer});
    locale.commit();

    // Only the bookings that are on committed local reservations leave the service.
    Statement del(web.dbWeb(), QStringLiteral("DELETE FROM PRENWEB WHERE HOTEL_FK = ? AND IDPREN = ?"), &web.trWeb());
    for (int64_t id : esito.daRimuovere()) {
        del.setParams({Variant(web.Impostazioni().hotel), Variant(id)});
        del.execute();
    }
    web.trWeb().commit();
    web.Disconnetti();
    return esito;
}

} // namespace variz
