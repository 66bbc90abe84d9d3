#include "hotel/frontoffice/operations/postingaddebito.h"
#include "hotel/data/magazzino.h"
#include "hotel/frontoffice/operations/postingvalori.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dataset.h"
#include "common/db/field.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include <QStringList>

namespace variz {

namespace {

// The stored columns of a daily-totals row besides its date and closing flag: a new day
// starts with all of them at 0.
const char* const kTotGiornZero[] = {
    "RICEVUTE", "FATTURE", "CASSAFATRIC", "SOSPCAPARRE", "SCONTI", "CAPARREDETRATTE", "COMMISSIONICCR",
    "ALTREENTRATE", "TOTALEAP", "TOTALEPC", "TOTALEMP", "TOTALEBB", "TOTALEPN", "SCONTOAP", "SCONTOPC",
    "SCONTOMP", "SCONTOBB", "SCONTOPN", "PRESENZEAP", "PRESENZEPC", "PRESENZEMP", "PRESENZEBB",
    "PRESENZEPN", "ARRIVI", "PARTENZE", "CAMEREOCC", "COLAZIONI", "PASTI", "RICEMESSE", "FATTEMESSE",
    "EXSOSP", "TESSERE", "CAUZIONI", "SCONTRINI", "CARDPREPAGATE", "SOSPESICARD"};

} // namespace

void TPostingAddebito::set(const QString& colonna, const Variant& valore)
{
    for (auto& v : valori) {
        if (v.first == colonna) {
            v.second = valore;
            return;
        }
    }
    valori.emplace_back(colonna, valore);
}

Variant TPostingAddebito::value(const QString& colonna) const
{
    for (const auto& v : valori)
        if (v.first == colonna)
            return v.second;
    return {};
}

TPostingScrittura::TPostingScrittura(Connection& azienda, Transaction& transaction, Regole regole)
    : m_conn(&azienda), m_transaction(&transaction), m_regole(std::move(regole))
{
}

TPostingScrittura::TPostingScrittura(DataSet& simulazione) : m_simulazione(&simulazione) {}

TPostingScrittura::~TPostingScrittura() = default;

int TPostingScrittura::scrivi(const TPostingAddebito& addebito)
{
    if (m_simulazione) {
        DataSet& ds = *m_simulazione;
        if (!ds.isOpen())
            ds.open();
        ds.append();
        try {
            for (const auto& [colonna, valore] : addebito.valori)
                if (Field* f = ds.findField(colonna))
                    f->setValue(valore);
            ds.post();
        } catch (...) {
            ds.cancel();
            throw;
        }
        ++m_scritti;
        return 0;
    }

    // The defaults of a new charge, then the posting's own values.
    TPostingAddebito riga;
    riga.set(QStringLiteral("DATA"), Variant::fromDateTime(Date()));
    riga.set(QStringLiteral("ORA"), Variant::fromDateTime(Time()));
    riga.set(QStringLiteral("QUANT"), 1.0);
    riga.set(QStringLiteral("QSTORNO"), 0);
    riga.set(QStringLiteral("QESPORTATO"), 0);
    riga.set(QStringLiteral("UTENTE"), m_regole.utente.left(12));
    if (m_regole.settore > 0)
        riga.set(QStringLiteral("IDSETTORE"), m_regole.settore);
    for (const auto& [colonna, valore] : addebito.valori)
        riga.set(colonna, valore);

    QStringList colonne;
    QStringList parametri;
    for (const auto& v : riga.valori) {
        colonne << v.first;
        parametri << u':' + v.first;
    }
    Statement ins(*m_conn, QStringLiteral("INSERT INTO ADDEBITI (%1) VALUES (%2) RETURNING ID")
                               .arg(colonne.join(QStringLiteral(", ")), parametri.join(QStringLiteral(", "))),
                  m_transaction);
    for (const auto& v : riga.valori)
        ins.setParam(v.first, v.second);
    ins.execute();
    const int id = intOrZero(ins.field(0));
    ++m_scritti;

    const Variant data = riga.value(QStringLiteral("DATA"));
    posizionaTotGiorn(data);
    if (intOrZero(riga.value(QStringLiteral("CODVOCE"))) == 1)
        insertStoAddebPax(id, riga.value(QStringLiteral("CODPRE")), data);
    // A charged extra takes its stock article out of the workstation's unload warehouse.
    const Variant extra = riga.value(QStringLiteral("CODEXTRA"));
    if (!extra.isNullOrUnassigned())
        aggiorna_magazzino(*m_conn, m_transaction, m_regole.magazzinoScarico, m_regole.catMerc, extra.toInt(),
                           data.toDateTime(), riga.value(QStringLiteral("QUANT")).toDouble(),
                           riga.value(QStringLiteral("IMPORTO")).isNullOrUnassigned()
                               ? Currency()
                               : riga.value(QStringLiteral("IMPORTO")).toCurrency());
    return id;
}

void TPostingScrittura::posizionaTotGiorn(const Variant& data)
{
    QStringList colonne{QStringLiteral("DATA"), QStringLiteral("DEFINITIVA")};
    QStringList valori{QStringLiteral("CAST(:DATA AS DATE)"), QStringLiteral("' '")};
    for (const char* c : kTotGiornZero) {
        colonne << QString::fromLatin1(c);
        valori << QStringLiteral("0");
    }
    Statement st(*m_conn,
                 QStringLiteral("INSERT INTO TOTGIORN (%1)\nSELECT %2 FROM RDB$DATABASE\n"
                                "WHERE NOT EXISTS (SELECT 1 FROM TOTGIORN WHERE DATA = :DATA)")
                     .arg(colonne.join(QStringLiteral(", ")), valori.join(QStringLiteral(", "))),
                 m_transaction);
    st.setParam(QStringLiteral("DATA"), data);
    try {
        st.execute();
    } catch (const EDatabaseError& e) {
        // Another charge writer created the day meanwhile: the row is there, as wanted.
        if (!e.isUniqueViolation())
            throw;
    }
}

void TPostingScrittura::insertStoAddebPax(int idAddebito, const Variant& codPre, const Variant& data)
{
    Cursor sto(*m_conn, QStringLiteral("SELECT CODICE FROM STOADDEB WHERE CODICE_ADDEBITO = :ID"), m_transaction);
    sto.setParam(QStringLiteral("ID"), idAddebito);
    sto.open();
    if (sto.eof())
        return; // no history kept for this charge
    const Variant idSto = sto.field(0);
    sto.close();
    // A day that ends one rate line and starts the next takes the occupants of both.
    Statement st(*m_conn, QStringLiteral(
        "INSERT INTO STOADDEBPAX (IDSTOADDEB, NUMPAX, SCONTOPERC, IDTIPOPAX)\n"
        "SELECT :IDSTO, DPR.QUANTITA, COALESCE(DPR.SCONTOPERC, 0), DPR.IDTIPOPAX\n"
        "FROM DETTPREN DP JOIN DETTPAXRETTA DPR ON DPR.IDDETTPREN = DP.ID\n"
        "WHERE DP.CODPRE = :CODPRE AND CAST(:DATA AS DATE) BETWEEN DP.DAL AND DP.AL\n"
        "  AND DPR.IDTIPOPAX IS NOT NULL AND DPR.QUANTITA IS NOT NULL\n"
        "ORDER BY DP.DAL, DP.ID, DPR.ID"), m_transaction);
    st.setParam(QStringLiteral("IDSTO"), idSto);
    st.setParam(QStringLiteral("CODPRE"), codPre);
    st.setParam(QStringLiteral("DATA"), data);
    st.execute();
}

} // namespace variz
