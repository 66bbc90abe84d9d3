#include "hotel/data/cardnumbers.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/statement.h"
#include "common/db/transaction.h"
#include "hotel/data/cardcipher.h"
#include "hotel/settings/params/secretcodec.h"
#include <vector>

namespace variz {

QString CardNumberKeyName(int codiceCliente)
{
    return QStringLiteral("CLIENTI.NUMCCR/%1").arg(codiceCliente);
}

QString SealCardNumber(const SecretCodec* codec, int codiceCliente, const QString& number)
{
    const QString clean = TCardCipher::cleanString(number);
    if (clean.isEmpty())
        return QString();
    if (!codec)
        throw Exception(QStringLiteral("Chiave dell'installazione non disponibile: impossibile memorizzare il numero della carta."));
    return codec->Seal(clean, CardNumberKeyName(codiceCliente));
}

QString SealCardNumber(int codiceCliente, const QString& number)
{
    return SealCardNumber(ProgramSecretCodec(), codiceCliente, number);
}

QString OpenCardNumber(const SecretCodec* codec, int codiceCliente, const QString& stored)
{
    if (stored.isEmpty())
        return QString();
    if (SecretCodec::IsSealed(stored))
        return codec ? codec->Open(stored, CardNumberKeyName(codiceCliente)).value_or(QString()) : QString();
    return TCardCipher::decrypt(QString::number(codiceCliente), stored);
}

QString OpenCardNumber(int codiceCliente, const QString& stored)
{
    return OpenCardNumber(ProgramSecretCodec(), codiceCliente, stored);
}

QString MaskCardNumber(const QString& number)
{
    if (number.size() <= 4)
        return number;
    return QString(number.size() - 4, u'*') + number.right(4);
}

TCardResealResult ResealCardNumbers(Connection& company, const SecretCodec& codec)
{
    struct Row
    {
        int codice;
        QString stored;
        QString sealed;
    };
    std::vector<Row> rows;
    TCardResealResult result;
    Transaction tr(company, Transaction::Isolation::ReadCommitted, Transaction::LockResolution::NoWait);
    tr.start();
    try {
        {
            Cursor c(company, QStringLiteral("SELECT CODICE, NUMCCR FROM CLIENTI WHERE NUMCCR IS NOT NULL AND NUMCCR <> '' "
                                             "AND NUMCCR NOT STARTING WITH :PREFIX ORDER BY CODICE"),
                     &tr);
            c.setParam(QStringLiteral("PREFIX"), SecretCodec::SealPrefix());
            for (c.open(); !c.eof(); c.next()) {
                const int codice = c.field(0).toInt();
                const QString stored = c.field(1).toString();
                try {
                    rows.push_back({codice, stored, SealCardNumber(&codec, codice, OpenCardNumber(&codec, codice, stored))});
                } catch (const Exception&) {
                    result.undecodable.append(codice);
                }
            }
        }
        for (const Row& r : rows) {
            Statement st(company, QStringLiteral("UPDATE CLIENTI SET NUMCCR = :SEALED WHERE CODICE = :CODICE AND NUMCCR = :OLD"),
                         &tr);
            st.prepare();
            BindParams(st, SqlParamMap{{QStringLiteral("SEALED"), r.sealed.isEmpty() ? Variant::null() : Variant(r.sealed)},
                                       {QStringLiteral("CODICE"), r.codice},
                                       {QStringLiteral("OLD"), r.stored}});
            st.execute();
            result.sealed += int(st.rowsAffected());
        }
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    return result;
}

} // namespace variz
