#include "hotel/data/magazzino.h"
#include "common/db/cursor.h"
#include "common/db/statement.h"

namespace variz {

void RegistraMovimentoMagazzino(Connection& conn, Transaction* transaction, const TMovimentoMagazzino& m)
{
    const bool scarico = m.quant < 0;
    Statement ins(conn,
                  QStringLiteral("INSERT INTO MOVMAG (CODART, TIPO, DATA, NUMFATT, DESCRIZ, QUANT, PREZZO, TOTALE, CODCF,\n"
                                 "  DAMAGAZZINO, AMAGAZZINO)\n"
                                 "VALUES (:CODART, :TIPO, :DATA, :NUMFATT, :DESCRIZ, :QUANT, :PREZZO, :TOTALE, :CODCF,\n"
                                 "  :DAMAGAZZINO, :AMAGAZZINO)"),
                  transaction);
    ins.setParam(QStringLiteral("CODART"), m.codArt);
    ins.setParam(QStringLiteral("TIPO"), m.tipo >= 0 ? m.tipo : (scarico ? 1 : 0));
    ins.setParam(QStringLiteral("DATA"), Variant::fromDateTime(m.data));
    ins.setParam(QStringLiteral("NUMFATT"), m.numFatt);
    ins.setParam(QStringLiteral("DESCRIZ"), m.descriz.left(40));
    ins.setParam(QStringLiteral("QUANT"), m.quant);
    ins.setParam(QStringLiteral("PREZZO"), m.prezzo);
    ins.setParam(QStringLiteral("TOTALE"), m.totale);
    ins.setParam(QStringLiteral("CODCF"), m.codCF);
    ins.setParam(QStringLiteral("DAMAGAZZINO"), scarico ? Variant(m.magazzino) : Variant::null());
    ins.setParam(QStringLiteral("AMAGAZZINO"), scarico ? Variant::null() : Variant(m.magazzino));
    ins.execute();

    const auto bind = [&](Statement& st) {
        st.setParam(QStringLiteral("IDMAGAZZINO"), m.magazzino);
        st.setParam(QStringLiteral("IDARTICOLO"), m.codArt);
        st.setParam(QStringLiteral("VALCARICHI"), scarico ? Currency() : m.totale);
        st.setParam(QStringLiteral("TOTCARICHI"), scarico ? 0.0 : m.quant);
        st.setParam(QStringLiteral("VALSCARICHI"), scarico ? -m.totale : Currency());
        st.setParam(QStringLiteral("TOTSCARICHI"), scarico ? -m.quant : 0.0);
    };
    Statement upd(conn,
                  QStringLiteral("UPDATE PROGRMAG SET VALCARICHI = COALESCE(VALCARICHI, 0) + :VALCARICHI,\n"
                                 "  TOTCARICHI = COALESCE(TOTCARICHI, 0) + :TOTCARICHI,\n"
                                 "  VALSCARICHI = COALESCE(VALSCARICHI, 0) + :VALSCARICHI,\n"
                                 "  TOTSCARICHI = COALESCE(TOTSCARICHI, 0) + :TOTSCARICHI\n"
                                 "WHERE IDMAGAZZINO = :IDMAGAZZINO AND IDARTICOLO = :IDARTICOLO"),
                  transaction);
    bind(upd);
    upd.execute();
    if (upd.rowsAffected() > 0)
        return;
    Statement nuovo(conn,
                    QStringLiteral("INSERT INTO PROGRMAG (IDMAGAZZINO, IDARTICOLO, VALCARICHI, TOTCARICHI, VALSCARICHI,\n"
                                   "  TOTSCARICHI)\n"
                                   "VALUES (:IDMAGAZZINO, :IDARTICOLO, :VALCARICHI, :TOTCARICHI, :VALSCARICHI, :TOTSCARICHI)"),
                    transaction);
    bind(nuovo);
    nuovo.execute();
}

void aggiorna_magazzino(Connection& conn, Transaction* transaction, int magazzino, int catMerc, int cod,
                        TDateTime data, double quant, Currency importo)
{
    if (magazzino < 0)
        return;
    Cursor a(conn,
             QStringLiteral("SELECT A.CODICE, A.DESCRIZIONE, A.IDCATMERC\n"
                            "FROM LSE L JOIN ARTICOLI A ON A.CODICE = L.CODMAG\n"
                            "WHERE L.CODICE = :COD AND COALESCE(L.CODMAG, '') <> ''"),
             transaction);
    a.setParam(QStringLiteral("COD"), cod);
    a.open();
    if (a.eof())
        return;
    TMovimentoMagazzino m;
    m.codArt = a.field(0).toString();
    m.descriz = a.field(1).isNullOrUnassigned() ? QString() : a.field(1).toString();
    m.codCF = catMerc != 0 ? Variant(catMerc) : a.field(2);
    a.close();
    m.data = data;
    m.quant = -quant;
    m.totale = -importo;
    m.prezzo = quant == 0 ? Currency() : Currency::fromDouble(importo.toDouble() / quant);
    m.magazzino = magazzino;
    RegistraMovimentoMagazzino(conn, transaction, m);
}

} // namespace variz
