#pragma once
// The contexts the invoice dispatchers prepare once per call and hand to the protocol's
// routine at every copy: the customer heading cut for the register, and whether the
// customer agency receives electronic invoices (its certified mail and recipient code).
#include <QByteArrayList>
#include <QString>

namespace variz {

class Connection;
class TFattura1;
struct TImpostazioniECR;

struct TDatiFEAgenzia
{
    bool destinatarioFE = false;
    QString emailPec;
    QString codDestPa;
};

// The invoice context: the invoice text reads the heading split at "CF:", the fiscal
// invoice the VAT number and tax code cut from it; the courtesy notice is written by the
// protocol routine that prints it.
struct DatiFatturaECR : TDatiFEAgenzia
{
    TFattura1* fattura = nullptr;
    int copie = 0;
    QString intestazPrimaDiCF;    // the fourth heading text before "CF:"
    QString intestazDaCF;         // from "CF:" on (the whole text without one)
    QString partitaIvaCliente;    // 11 characters after "P. IVA: "
    QString codFiscCliente;       // 16 characters after "CF: "
    QByteArrayList righeCortesia;
};

using DatiFatturaFiscaleECR = DatiFatturaECR;

// The heading splits of the fourth heading text (blank text: both empty).
void DividiIntestazioneCF(const QString& intestaz4, QString& primaDiCF, QString& daCF);
void DividiIntestazionePIvaCF(const QString& intestaz4, QString& partitaIva, QString& codFisc);

// The e-invoice data of agency codice (none for a code of 0 or less). A missing agency row
// is "not an e-invoice recipient"; a foreign agency (NAZIONE not empty and none of "ITA",
// "I", "IT" in any case) is none either; "0000000" as recipient code means no recipient.
TDatiFEAgenzia DatiFEAgenzia(Connection& conn, int codice);

// Whether an invoice prints the e-invoice courtesy block (e-invoices on, an agency invoice,
// the agency an e-invoice recipient); when it does, dati.righeCortesia becomes the courtesy
// notice wrapped at larghezza.
bool CortesiaFatturaECR(const TFattura1& fattura, DatiFatturaECR& dati, const TImpostazioniECR& imp, int larghezza);

// The title line of an invoice text on a register: "FAT.N.15-A DEL 03-05-26", a credit note
// "NC.N.12-B DEL 03-05-26" (no dash without a suffix).
QString TitoloFatturaECR(const TFattura1& fattura);

// Fill the contexts from their document (fattura and copie already set); without a
// connection the agency is not looked up.
void PreparaDatiFatturaECR(Connection* conn, DatiFatturaECR& dati);
void PreparaDatiFatturaFiscaleECR(Connection* conn, DatiFatturaFiscaleECR& dati);

} // namespace variz
