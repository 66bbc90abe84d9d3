#include "hotel/shell/jobs/produzionenegativi.h"
#include "common/core/currency.h"
#include "common/core/prompt.h"
#include "common/db/cursor.h"
#include "common/db/transaction.h"
#include "hotel/data/magazzino.h"
#include <vector>

namespace variz {

namespace {

struct Negativo
{
    int piatto = 0;
    QString codice, descrizione;
    int magazzino = 0;
    double esistenza = 0;
};

std::vector<Negativo> negativi(Connection& conn)
{
    std::vector<Negativo> out;
    Transaction tr(conn);
    tr.setReadOnly(true);
    tr.start();
    Cursor c(conn,
             QStringLiteral("SELECT I.PIATTO, A.CODICE, A.DESCRIZIONE, P.IDMAGAZZINO,\n"
                            "  (COALESCE(P.ESISTINIZ, 0) + COALESCE(P.TOTCARICHI, 0) - COALESCE(P.TOTSCARICHI, 0)) AS ESISTATTUALE\n"
                            "FROM (INGRED I INNER JOIN ARTICOLI A ON I.CODMAG = A.CODICE)\n"
                            "  INNER JOIN PROGRMAG P ON A.CODICE = P.IDARTICOLO\n"
                            "WHERE (I.PRODFINITO = 'S')\n"
                            "  AND (COALESCE(P.ESISTINIZ, 0) + COALESCE(P.TOTCARICHI, 0) - COALESCE(P.TOTSCARICHI, 0) < 0)\n"
                            "ORDER BY A.CODICE, P.IDMAGAZZINO, I.PIATTO"),
             &tr);
    for (c.open(); !c.eof(); c.next())
        out.push_back({c.field(0).toInt(), c.field(1).toString(),
                       c.field(2).isNullOrUnassigned() ? QString() : c.field(2).toString(), c.field(3).toInt(),
                       c.field(4).toDouble()});
    c.close();
    tr.commit();
    return out;
}

// One product in one warehouse, in the caller's transaction; false when the recipe has no
// component.
bool produci(Connection& conn, Transaction& tr, const Negativo& n, TDateTime data)
{
    struct Componente
    {
        QString codice, descrizione;
        double quant;
        Currency prezzo;
    };
    std::vector<Componente> componenti;
    {
        Cursor c(conn,
                 QStringLiteral("SELECT I.CODMAG, I.QUANT, A.DESCRIZIONE, A.PRACQUISTO\n"
                                "FROM INGRED I INNER JOIN ARTICOLI A ON I.CODMAG = A.CODICE\n"
                                "WHERE (I.PIATTO = :PIATTO) AND (I.PRODFINITO IS DISTINCT FROM 'S')\n"
                                "ORDER BY I.ID"),
                 &tr);
        c.setParam(QStringLiteral("PIATTO"), n.piatto);
        for (c.open(); !c.eof(); c.next())
            componenti.push_back({c.field(0).toString(), c.field(2).isNullOrUnassigned() ? QString() : c.field(2).toString(),
                                  c.field(1).isNullOrUnassigned() ? 0.0 : c.field(1).toDouble(),
                                  c.field(3).isNullOrUnassigned() ? Currency() : c.field(3).toCurrency()});
    }
    if (componenti.empty())
        return false;

    Currency costo;
    for (const Componente& k : componenti) {
        costo = costo + k.prezzo.mulDouble(k.quant);
        TMovimentoMagazzino m;
        m.tipo = TipoMovimentoProduzione;
        m.codArt = k.codice;
        m.data = data;
        m.descriz = k.descrizione;
        m.quant = n.esistenza * k.quant;
        m.prezzo = k.prezzo;
        m.totale = k.prezzo.mulDouble(n.esistenza * k.quant);
        m.magazzino = n.magazzino;
        RegistraMovimentoMagazzino(conn, &tr, m);
    }
    TMovimentoMagazzino p;
    p.tipo = TipoMovimentoProduzione;
    p.codArt = n.codice;
    p.data = data;
    p.descriz = n.descrizione;
    p.quant = -n.esistenza;
    p.prezzo = costo;
    p.totale = costo.mulDouble(-n.esistenza);
    p.magazzino = n.magazzino;
    RegistraMovimentoMagazzino(conn, &tr, p);
    return true;
}

const QString kNessuno =
    QStringLiteral("Non è stato trovato alcun articolo producibile con esistenza negativa.");

} // namespace

int ProduciEsistenzeNegative(Connection& conn, TDateTime data)
{
    int prodotti = 0;
    for (const Negativo& n : negativi(conn)) {
        Transaction tr(conn);
        tr.start();
        if (produci(conn, tr, n, data)) {
            tr.commit();
            ++prodotti;
        } else {
            tr.rollback();
        }
    }
    return prodotti;
}

void ScaricoAutomaticoComponenti(Connection& conn, TDateTime data)
{
    struct Attesa
    {
        Attesa() { MostraAttesa(true); }
        ~Attesa() { MostraAttesa(false); }
    } attesa;
    if (MessageDlgBeep(QStringLiteral("Questa procedura genera automaticamente la produzione (ed i conseguenti movimenti "
                                      "di scarico degli ingredienti/componenti) di tutti gli articoli con esistenza "
                                      "negativa.\r\n\r\nSi desidera procedere?"),
                       MsgDlgType::Confirmation, mbYes | mbNo)
        != mrYes)
        return;
    const int prodotti = ProduciEsistenzeNegative(conn, data);
    if (prodotti == 0)
        MessageDlgBeep(kNessuno, MsgDlgType::Information, mbOK);
    else
        MessageDlgBeep(QStringLiteral("Generata la produzione delle esistenze negative di %1 articoli.").arg(prodotti),
                       MsgDlgType::Information, mbOK);
}

} // namespace variz
