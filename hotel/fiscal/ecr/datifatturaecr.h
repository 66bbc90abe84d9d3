#pragma once
// The contexts the invoice dispatchers prepare once per call and hand to the protocol's
// routine at every copy: the customer heading cut for the register, and whether the
// customer agency receives electronic invoices (its certified mail and recipient code).
#include <QByteArrayList>
#include <QString>
#include <QStringList>

namespace variz {

class Connection;
class TFattura1;

struct TDatiFEAgenzia
{
    bool destinatarioFE = false;
    QString emailPec;
    QString codDestPa;
};

struct DatiFatturaECR : TDatiFEAgenzia
{
    TFattura1* fattura = nullptr;
    int copie = 0;
    QString intestazPrimaDiCF;    // the fourth heading text before "CF:"
    QString intestazDaCF;         // from "CF:" on (the whole text without one)
    QByteArrayList righeCortesia;
};

struct DatiFatturaFiscaleECR : TDatiFEAgenzia
{
    TFattura1* fattura = nullptr;
    int copie = 0;
    QString partitaIvaCliente;    // 11 characters after "P. IVA: "
    QString codFiscCliente;       // 16 characters after "CF: "
    QByteArrayList righeCortesia;
};

// The invoice context as the Micrelec and Epson XML renderers read and write it: both
// invoice contexts' values in one (AdattaStampaECR fills it from either).
struct TDatiFatturaRegistratore : TDatiFEAgenzia
{
    QString intestazPrimaDiCF, intestazDaCF;   // heading line 4 before "CF:" and from it
    QStringList righeCortesia;                 // written by the builders
    QString partitaIvaCliente, codFiscCliente; // written by the Micrelec fiscal invoice
};

// The heading splits of the fourth heading text (blank text: both empty).
void DividiIntestazioneCF(const QString& intestaz4, QString& primaDiCF, QString& daCF);
void DividiIntestazionePIvaCF(const QString& intestaz4, QString& partitaIva, QString& codFisc);

// The e-invoice data of agency codice (none for a code of 0 or less). A missing agency row
// is "not an e-invoice recipient"; a foreign agency (NAZIONE not empty and none of "ITA",
// "I", "IT" in any case) is none either; "0000000" as recipient code means no recipient.
TDatiFEAgenzia DatiFEAgenzia(Connection& conn, int codice);

// Fill the contexts from their document (fattura and copie already set); without a
// connection the agency is not looked up.
void PreparaDatiFatturaECR(Connection* conn, DatiFatturaECR& dati);
void PreparaDatiFatturaFiscaleECR(Connection* conn, DatiFatturaFiscaleECR& dati);

} // namespace variz
