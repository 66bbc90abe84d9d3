#include "hotel/fiscal/ecr/datifatturaecr.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/transaction.h"
#include "common/text/textsplit.h"
#include "hotel/fiscal/documents/fattura1.h"
#include "hotel/fiscal/ecr/impostazioniecr.h"

namespace variz {

void DividiIntestazioneCF(const QString& intestaz4, QString& primaDiCF, QString& daCF)
{
    primaDiCF.clear();
    daCF.clear();
    if (intestaz4.trimmed().isEmpty())
        return;
    const qsizetype p = intestaz4.indexOf(QStringLiteral("CF:"));
    if (p < 0) {
        daCF = intestaz4;
        return;
    }
    primaDiCF = intestaz4.left(p);
    daCF = intestaz4.mid(p);
}

void DividiIntestazionePIvaCF(const QString& intestaz4, QString& partitaIva, QString& codFisc)
{
    partitaIva.clear();
    codFisc.clear();
    if (intestaz4.trimmed().isEmpty())
        return;
    const qsizetype p = intestaz4.indexOf(QStringLiteral("P. IVA:"));
    if (p >= 0)
        partitaIva = intestaz4.mid(p + 8, 11);
    const qsizetype q = intestaz4.indexOf(QStringLiteral("CF:"));
    if (q >= 0)
        codFisc = intestaz4.mid(q + 4, 16);
}

TDatiFEAgenzia DatiFEAgenzia(Connection& conn, int codice)
{
    TDatiFEAgenzia d;
    if (codice <= 0)
        return d;
    Transaction t(conn);
    t.start();
    Cursor cur(conn, QStringLiteral("SELECT UPPER(NAZIONE) AS NAZIONE, EMAILPEC, CODDESTPA FROM AGENZIE WHERE CODICE = :CODICE"), &t);
    cur.setParam(QStringLiteral("CODICE"), Variant(codice));
    cur.open();
    if (!cur.eof()) {
        const QString nazione = cur.field(QStringLiteral("NAZIONE")).toString().trimmed();
        const bool italiana = nazione.isEmpty() || nazione == QLatin1String("ITA") || nazione == QLatin1String("I") ||
                              nazione == QLatin1String("IT");
        const Variant dest = cur.field(QStringLiteral("CODDESTPA"));
        const QString codDest = dest.isNullOrUnassigned() ? QString() : dest.toString();
        if (italiana && codDest != QLatin1String("0000000")) {
            d.destinatarioFE = true;
            const Variant pec = cur.field(QStringLiteral("EMAILPEC"));
            d.emailPec = pec.isNullOrUnassigned() ? QString() : pec.toString();
            d.codDestPa = codDest;
        }
    }
    cur.close();
    t.commit();
    return d;
}

bool CortesiaFatturaECR(const TFattura1& f, DatiFatturaECR& dati, const TImpostazioniECR& imp, int larghezza)
{
    if (!(imp.fattElett_Attiva && f.tipocliente == tcAgenzia && f.tipo == tdFattura && dati.destinatarioFE))
        return false;
    dati.righeCortesia.clear();
    for (const QString& r : WrapLines(imp.fattElett_DescFatturaCortesia, larghezza))
        dati.righeCortesia << r.toLatin1();
    return true;
}

void PreparaDatiFatturaECR(Connection* conn, DatiFatturaECR& dati)
{
    DividiIntestazioneCF(dati.fattura->intestaz[3], dati.intestazPrimaDiCF, dati.intestazDaCF);
    if (conn)
        static_cast<TDatiFEAgenzia&>(dati) = DatiFEAgenzia(*conn, dati.fattura->cod_agenzia);
}

void PreparaDatiFatturaFiscaleECR(Connection* conn, DatiFatturaFiscaleECR& dati)
{
    DividiIntestazionePIvaCF(dati.fattura->intestaz[3], dati.partitaIvaCliente, dati.codFiscCliente);
    if (conn)
        static_cast<TDatiFEAgenzia&>(dati) = DatiFEAgenzia(*conn, dati.fattura->cod_agenzia);
}

QString TitoloFatturaECR(const TFattura1& fattura)
{
    int a = 0, m = 0, g = 0;
    DecodeDate(fattura.data, a, m, g);
    return QStringLiteral("%1%2%3 DEL %4-%5-%6")
        .arg(fattura.notaCredito ? QStringLiteral("NC.N.") : QStringLiteral("FAT.N."))
        .arg(fattura.num)
        .arg(fattura.suffix.isEmpty() ? QString() : u'-' + fattura.suffix)
        .arg(g, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(a % 100, 2, 10, QLatin1Char('0'));
}

} // namespace variz
