#include "hotel/frontoffice/operations/postingaddebito.h"
#include "hotel/data/addebitirighe.h"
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
    PosizionaTotGiorn(*m_conn, m_transaction, data);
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

void TPostingScrittura::insertStoAddebPax(int idAddebito, const Variant& codPre, const Variant& data)
{
    Cursor sto(*m_conn, QStringLiteral("SELECT CODICE FROM STOADDEB WHERE CODICE_ADDEBITO = :ID"), m_transaction);
    sto.setParam(QStringLiteral("ID"), idAddebito);
    sto.open();
    if (sto.eof())
        return; // no history kept for this charge
    const int idSto = sto.field(0).toInt();
    sto.close();
    InsertStoAddebPax(*m_conn, m_transaction, codPre.toInt(), idSto, data);
}

} // namespace variz
