#include "hotel/data/addebitirighe.h"
#include "common/core/errors.h"
#include "common/db/statement.h"
#include <QStringList>

namespace variz {

namespace {

// The stored columns of a daily-totals row besides its date and closing flag.
const char* const kTotGiornZero[] = {
    "RICEVUTE", "FATTURE", "CASSAFATRIC", "SOSPCAPARRE", "SCONTI", "CAPARREDETRATTE", "COMMISSIONICCR",
    "ALTREENTRATE", "TOTALEAP", "TOTALEPC", "TOTALEMP", "TOTALEBB", "TOTALEPN", "SCONTOAP", "SCONTOPC",
    "SCONTOMP", "SCONTOBB", "SCONTOPN", "PRESENZEAP", "PRESENZEPC", "PRESENZEMP", "PRESENZEBB",
    "PRESENZEPN", "ARRIVI", "PARTENZE", "CAMEREOCC", "COLAZIONI", "PASTI", "RICEMESSE", "FATTEMESSE",
    "EXSOSP", "TESSERE", "CAUZIONI", "SCONTRINI", "CARDPREPAGATE", "SOSPESICARD"};

} // namespace

void PosizionaTotGiorn(Connection& conn, Transaction* transaction, const Variant& giorno)
{
    QStringList colonne{QStringLiteral("DATA"), QStringLiteral("DEFINITIVA")};
    QStringList valori{QStringLiteral("CAST(:DATA AS DATE)"), QStringLiteral("' '")};
    for (const char* c : kTotGiornZero) {
        colonne << QString::fromLatin1(c);
        valori << QStringLiteral("0");
    }
    Statement st(conn,
                 QStringLiteral("INSERT INTO TOTGIORN (%1)\nSELECT %2 FROM RDB$DATABASE\n"
                                "WHERE NOT EXISTS (SELECT 1 FROM TOTGIORN WHERE DATA = :DATA)")
                     .arg(colonne.join(QStringLiteral(", ")), valori.join(QStringLiteral(", "))),
                 transaction);
    st.setParam(QStringLiteral("DATA"), giorno);
    try {
        st.execute();
    } catch (const EDatabaseError& e) {
        // Another charge writer created the day meanwhile: the row is there, as wanted.
        if (!e.isUniqueViolation())
            throw;
    }
}

void InsertStoAddebPax(Connection& conn, Transaction* transaction, int codpre, int idStoAddeb, const Variant& giorno)
{
    Statement st(conn, QStringLiteral(
        "INSERT INTO STOADDEBPAX (IDSTOADDEB, NUMPAX, SCONTOPERC, IDTIPOPAX)\n"
        "SELECT :IDSTO, DPR.QUANTITA, COALESCE(DPR.SCONTOPERC, 0), DPR.IDTIPOPAX\n"
        "FROM DETTPREN DP JOIN DETTPAXRETTA DPR ON DPR.IDDETTPREN = DP.ID\n"
        "WHERE DP.CODPRE = :CODPRE AND DP.DAL <= CAST(:DATA AS DATE) AND CAST(:DATA AS DATE) < DP.AL\n"
        "  AND DPR.IDTIPOPAX IS NOT NULL AND DPR.QUANTITA IS NOT NULL\n"
        "ORDER BY DP.DAL, DP.ID, DPR.ID"), transaction);
    st.setParam(QStringLiteral("IDSTO"), idStoAddeb);
    st.setParam(QStringLiteral("CODPRE"), codpre);
    st.setParam(QStringLiteral("DATA"), giorno);
    st.execute();
}

} // namespace variz
