#pragma once
// ManutenzioneFixture: a company database with the document fixture's customer (3), agency
// (5) and payment kinds (11 immediate, 12 deferred), a hotel data module on it, rooms and
// reservations made by the tests, and the user-log lines written.
#include "common/core/clock.h"
#include "common/db/programcontext.h"
#include "hotel/data/dmhotel.h"
#include "hotel/fiscal/documents/documentfixture.h"
#include "support/printers.h"
#include <QStringList>
#include <memory>

namespace variz::test {

class ManutenzioneFixture : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_logHook = SetWriteLogHook([this](const QString& text, bool) { log << text; });
        dm = std::make_unique<TdmHotel>(&conn(), &config());
    }

    void TearDown() override
    {
        dm.reset();
        RemoveWriteLogHook(m_logHook);
        ProgramClock::setMachineClock({});
        DocumentFixture::TearDown();
    }

    // The program's today.
    static void oggi(int y, int m, int d)
    {
        ProgramClock::setMachineClock([y, m, d] { return QDateTime(QDate(y, m, d), QTime(10, 0)); });
    }

    static TDateTime giorno(int y, int m, int d) { return ToDateTime(QDate(y, m, d)); }

    // Dates as 'YYYY-MM-DD' literals in the fixtures' SQL.
    void prenotazione(int codice, const QString& arrivo, const QString& partenza, const QString& extra = {},
                      const QString& valori = {})
    {
        exec(QStringLiteral("INSERT INTO PRENOTAZ (CODICE, CODCLI, ARRIVO, PARTENZA, WEBCHECKOUT_PAYMENTAUTHORIZED%1) "
                            "VALUES (%2, 3, '%3', '%4', ' '%5)")
                 .arg(extra.isEmpty() ? QString() : QStringLiteral(", ") + extra)
                 .arg(codice)
                 .arg(arrivo, partenza, valori.isEmpty() ? QString() : QStringLiteral(", ") + valori));
    }

    void camera(int numero, int tipo)
    {
        exec(QStringLiteral("INSERT INTO CAMERE (NUMERO, TIPO, STATO) VALUES (%1, %2, 0)").arg(numero).arg(tipo));
    }

    void campre(int codpre, int codcam, const QString& arrivo, const QString& partenza, int tipocam = 1)
    {
        exec(QStringLiteral("INSERT INTO CAMPRE (CODPRE, CODCAM, ARRIVO, PARTENZA, TIPOCAM) VALUES (%1, %2, '%3', '%4', %5)")
                 .arg(codpre)
                 .arg(codcam)
                 .arg(arrivo, partenza)
                 .arg(tipocam));
    }

    // A charge; codextra 0 leaves the extra empty. Returns its ID.
    int addebito(int codpre, int codvoce, int codextra, double importo, const QString& note = QStringLiteral("Retta"))
    {
        Statement st(conn(), QStringLiteral("INSERT INTO ADDEBITI (CODPRE, DATA, ORA, CODVOCE, CODEXTRA, QUANT, IMPORTO, "
                                            "NOTE, TRATT) VALUES (:P, '2024-03-02', '12:00', :V, :E, 2, :I, :N, 'MP') "
                                            "RETURNING ID"));
        BindParams(st, {{QStringLiteral("P"), codpre},
                        {QStringLiteral("V"), codvoce},
                        {QStringLiteral("E"), codextra > 0 ? Variant(codextra) : Variant::null()},
                        {QStringLiteral("I"), Eur(importo)},
                        {QStringLiteral("N"), note}});
        st.execute();
        return st.field(0).toInt();
    }

    QString valore(const QString& sql)
    {
        const Variant v = SQLValueConn(conn(), sql);
        return v.isUnassigned() ? QStringLiteral("<none>") : v.isNull() ? QStringLiteral("<null>") : v.toString();
    }

    std::unique_ptr<TdmHotel> dm;
    QStringList log;

private:
    std::uint64_t m_logHook = 0;
};

} // namespace variz::test
