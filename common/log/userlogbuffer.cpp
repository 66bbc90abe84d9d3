#include "common/log/userlogbuffer.h"
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"

namespace variz {

namespace {

const QString InsertSql = QStringLiteral(
    "INSERT INTO TBLOG(AZIENDA, UTENTE, DESCRIZIONE, TIPO, DATAORA, CODICEPRENOTAZ) "
    "VALUES(:AZIENDA, :UTENTE, :DESCRIZIONE, :TIPO, :DATAORA, :CODICEPRENOTAZ)");

constexpr int SuffixLength = 20; // "[" + 18 digits + "]"

// The first n characters, without splitting a surrogate pair.
QString CutText(const QString& text, int n)
{
    if (text.size() <= n)
        return text;
    if (n > 0 && text.at(n - 1).isHighSurrogate())
        --n;
    return text.left(n);
}

struct ParsedLine
{
    QString time;
    QString description;
    int reservation = 0; // 0 when there is none
};

// Splits a pending line. A value whose last 20 characters are a bracketed number carries
// that reservation: the number is taken out of the description (even when it is 0).
ParsedLine Parse(const QString& line)
{
    ParsedLine p;
    const qsizetype eq = line.indexOf(u'=');
    p.time = line.left(eq);
    p.description = line.mid(eq + 1);
    const QString tail = p.description.right(SuffixLength);
    if (tail.startsWith(u'[') && tail.endsWith(u']')) {
        QString digits = tail;
        digits.remove(u'[');
        digits.remove(u']');
        bool ok = false;
        const int n = digits.toInt(&ok, 10);
        if (ok) {
            p.reservation = n;
            p.description.chop(SuffixLength);
        }
    }
    return p;
}

} // namespace

TLog::TLog(Connection& connection, const QString& azienda, const QString& utente, uint8_t tipo)
    : m_tipo(tipo), m_utente(utente), m_connection(&connection), m_azienda(azienda)
{
}

QString TLog::TimeText(TDateTime time)
{
    return FormatDateTime(QStringLiteral("mm\"/\"dd\"/\"yyyy hh\":\"nn\":\"ss\".\"zzz"), time,
                          TFormatSettings::Italian());
}

QString TLog::ReservationSuffix(int prenotazione)
{
    const QString digits = QString::number(qAbs(qint64(prenotazione))).rightJustified(18, u'0');
    return QStringLiteral("[") + (prenotazione < 0 ? QStringLiteral("-") : QString()) + digits
           + QStringLiteral("]");
}

void TLog::AddRecord(TDateTime time, const QString& descrizione)
{
    m_log.append(TimeText(time) + u'=' + descrizione);
}

void TLog::AddRecord(TDateTime time, const QString& descrizione, int prenotazione)
{
    m_log.append(TimeText(time) + u'=' + descrizione + ReservationSuffix(prenotazione));
}

void TLog::AddRecords(TDateTime time, const QStringList& descrizioni)
{
    const QString t = TimeText(time);
    for (const QString& d : descrizioni)
        m_log.append(t + u'=' + d);
}

void TLog::SaveLog()
{
    if (m_log.isEmpty())
        return;
    // One transaction for the whole list: a failure leaves no line written, so the next
    // save neither loses nor repeats any of them.
    Transaction tr(*m_connection);
    try {
        tr.start();
        Statement st(*m_connection, InsertSql, &tr);
        for (const QString& line : std::as_const(m_log)) {
            const ParsedLine p = Parse(line);
            SqlParamMap values;
            values.insert(QStringLiteral("AZIENDA"), m_azienda);
            values.insert(QStringLiteral("UTENTE"), m_utente);
            values.insert(QStringLiteral("DESCRIZIONE"), CutText(p.description, MaxDescriptionLength));
            values.insert(QStringLiteral("TIPO"), int(m_tipo));
            // The engine reads the month-first time text, milliseconds included.
            values.insert(QStringLiteral("DATAORA"), p.time);
            values.insert(QStringLiteral("CODICEPRENOTAZ"),
                          p.reservation > 0 ? Variant(p.reservation) : Variant::null());
            BindParams(st, values);
            st.execute();
        }
        tr.commit();
    } catch (const Exception& e) {
        try {
            tr.rollback();
        } catch (const Exception&) {
            // The connection is gone: the engine drops the transaction with it.
        }
        throw Exception(QStringLiteral("Errore durante il salvataggio del log:\r\n\r\n") + e.message());
    }
    m_log.clear();
}

} // namespace variz
