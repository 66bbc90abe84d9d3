#include "hotel/shell/avvio/sottotavoli.h"
#include "common/core/errors.h"
#include "common/core/prompt.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/programcontext.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include <vector>

namespace variz {

namespace {

struct Principale
{
    int codice;
    QString posizione;
    Variant cameriere;
};

} // namespace

TSottoTavoli::TSottoTavoli(Connection& company, int maxSottoTavoli, int suffTavPrinc)
    : m_company(company), m_max(maxSottoTavoli), m_suff(suffTavPrinc)
{
}

int TSottoTavoli::NuovoCodiceTavolo(Connection& company)
{
    Transaction tr(company);
    tr.start();
    try {
        const Variant massimo = [&] {
            Cursor c(company, QStringLiteral("SELECT MAX(CODICE) FROM TAVOLI"), &tr);
            c.open();
            return c.field(0);
        }();
        Statement corrente(company, QStringLiteral("SELECT GEN_ID(TAVOLI_CODICE_GEN, 0) FROM RDB$DATABASE"), &tr);
        corrente.execute();
        const qint64 gen = corrente.field(0).toInt64();
        const qint64 max = massimo.isNull() ? 0 : massimo.toInt64();
        // Moving by the difference (never setting a value) keeps concurrent starts apart.
        if (gen < max) {
            Statement sposta(company, QStringLiteral("SELECT GEN_ID(TAVOLI_CODICE_GEN, %1) FROM RDB$DATABASE").arg(max - gen), &tr);
            sposta.execute();
        }
        Statement prossimo(company, QStringLiteral("SELECT GEN_ID(TAVOLI_CODICE_GEN, 1) FROM RDB$DATABASE"), &tr);
        prossimo.execute();
        const qint64 codice = prossimo.field(0).toInt64();
        tr.commit();
        // Past 32767 the insert itself fails (the code column is a small integer).
        return int(codice);
    } catch (...) {
        tr.rollback();
        throw;
    }
}

int TSottoTavoli::Genera(bool* ok)
{
    if (ok)
        *ok = true;
    std::vector<Principale> principali;
    {
        Cursor c(m_company, QStringLiteral("SELECT CODICE, POSIZIONE, IDCAMERIERE FROM TAVOLI WHERE (CODICE > 0) AND "
                                           "(TAVTEMP IS DISTINCT FROM 'S') AND TAVPRINCCONTOSEP IS NULL ORDER BY CODICE"));
        for (c.open(); !c.eof(); c.next())
            principali.push_back(Principale{c.field(0).toInt(), c.field(1).isNull() ? QString() : c.field(1).toString(),
                                            c.field(2)});
    }
    int creati = 0;
    int codice = 0;
    QString nome;
    const Principale* corrente = nullptr;
    try {
        for (const Principale& p : principali) {
            corrente = &p;
            const int esistenti = SQLCountConn(m_company, QStringLiteral("TAVOLI"), QStringLiteral("TAVPRINCCONTOSEP = :C"),
                                               {}, {}, SqlParamMap{{QStringLiteral("C"), p.codice}});
            if (esistenti >= m_max)
                continue;
            WriteLog(QStringLiteral("Avvio generazione sotto-tavoli per il tavolo %1 %2").arg(p.codice).arg(p.posizione), true);
            const QString base = p.posizione.isEmpty() ? QString::number(p.codice) : p.posizione;
            for (int i = 1; i <= m_max; ++i) {
                nome = QStringLiteral("%1.%2").arg(base).arg(m_suff == 1 ? i : i - 1);
                codice = 0;
                if (SQLExistsConn(m_company, QStringLiteral("TAVOLI"), QStringLiteral("(TAVPRINCCONTOSEP = :C) AND (POSIZIONE = :N)"),
                                  {}, {}, SqlParamMap{{QStringLiteral("C"), p.codice}, {QStringLiteral("N"), nome}}))
                    continue;
                codice = NuovoCodiceTavolo(m_company);
                Transaction tr(m_company);
                tr.start();
                try {
                    Statement ins(m_company, QStringLiteral(
                        "INSERT INTO TAVOLI (CODICE, POSIZIONE, IDCAMERIERE, TAVPRINCCONTOSEP) VALUES (:CODICE, :POSIZIONE, "
                        ":CAMERIERE, :PRINCIPALE)"), &tr);
                    ins.setParam(QStringLiteral("CODICE"), codice);
                    ins.setParam(QStringLiteral("POSIZIONE"), nome);
                    ins.setParam(QStringLiteral("CAMERIERE"), p.cameriere);
                    ins.setParam(QStringLiteral("PRINCIPALE"), p.codice);
                    ins.execute();
                    tr.commit();
                } catch (...) {
                    tr.rollback();
                    throw;
                }
                ++creati;
                WriteLog(QStringLiteral("Generazione sotto-tavolo %1 %2 per il tavolo %3 %4")
                             .arg(codice).arg(nome).arg(p.codice).arg(p.posizione), true);
            }
        }
    } catch (const std::exception& e) {
        if (ok)
            *ok = false;
        WriteLog(QStringLiteral("Errore generazione sotto-tavolo %1 %2 per il tavolo %3 %4: %5")
                     .arg(codice).arg(nome).arg(corrente ? corrente->codice : 0)
                     .arg(corrente ? corrente->posizione : QString(), QString::fromUtf8(e.what())), true);
        MessageDlgBeep(QStringLiteral("Attenzione: \r\n\r\nErrore durante la generazione dei sotto-tavoli"),
                       MsgDlgType::Warning, mbOK);
    }
    return creati;
}

} // namespace variz
