#include "hotel/frontoffice/operations/agenziaextra.h"
#include "hotel/frontoffice/operations/postingvalori.h"
#include "common/core/clock.h"
#include "common/core/errors.h"
#include "common/core/decimalnumber.h"
#include "common/core/formatsettings.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/transaction.h"
#include "hotel/data/dmhotel.h"
#include "hotel/frontoffice/operations/agenziaaddebito.h"
#include "hotel/frontoffice/operations/postingprenotazione.h"
#include "hotel/settings/params/parametriazienda.h"

namespace variz {

Currency ImportoExtra(Currency prezzo, double quant)
{
    const DecimalNumber q = DecimalNumber::fromDouble(quant);
    if (q.isZero())
        return Currency();
    if (q.digits.size() > 18)
        throw EConvertError(QStringLiteral("Quantità non valida: %1").arg(quant));
    __int128 prodotto = __int128(prezzo.raw()) * std::stoll(q.digits);
    int shift = q.exponent - int(q.digits.size());
    for (; shift > 0; --shift)
        prodotto *= 10;
    __int128 divisore = 1;
    for (; shift < 0; ++shift)
        divisore *= 10;
    __int128 quoziente = prodotto / divisore;
    __int128 resto = prodotto % divisore;
    if (resto < 0)
        resto = -resto;
    if (2 * resto > divisore || (2 * resto == divisore && (quoziente % 2) != 0))
        quoziente += prodotto < 0 ? -1 : 1;
    if (q.negative)
        quoziente = -quoziente;
    return Currency::fromRaw(int64_t(quoziente));
}

TImpostazioniExtra TImpostazioniExtra::FromParametriAzienda(const TParametriAzienda& parametri, const QString& utente)
{
    TImpostazioniExtra imp;
    imp.regole.utente = utente;
    imp.regole.settore = parametri.Postazione().GetIntParam(QStringLiteral("HR_Settore"), -1);
    imp.centriRicavo = parametri.GetBoolParam(QStringLiteral("H_CentriRicavo"), false);
    imp.regAddGiornoPrec = parametri.GetBoolParam(QStringLiteral("HR_RegAddGiornoPrec"), false);
    double limite = 0;
    if (TryStrToFloat(parametri.GetStringParam(QStringLiteral("HR_LimiteOraRegAddGiornoPrec"), QString()), limite,
                      TFormatSettings()))
        imp.limiteOraGiornoPrec = limite;
    return imp;
}

int aggiungi_extra(TdmHotel& dm, const TImpostazioniExtra& imp, int CodPre, int NumCamera, int CodExtra, double Quant,
                   Currency Prezzo, const QString& Note, int64_t nTCode)
{
    Connection& conn = dm.DBAzienda();
    Transaction tr(conn);
    tr.start();
    TPostingPrenotazione p;
    if (!p.carica(conn, &tr, CodPre))
        throw Exception(QStringLiteral("Prenotazione inesistente"));
    Variant voce, subVoc, centro;
    {
        Cursor cur(conn, QStringLiteral("SELECT VOCEADD, IDSUBVOC, IDCENTRORICAVO FROM LSE WHERE CODICE = :CODICE"), &tr);
        cur.setParam(QStringLiteral("CODICE"), CodExtra);
        cur.open();
        if (cur.eof())
            throw Exception(QStringLiteral("Extra non trovato"));
        voce = cur.field(0);
        subVoc = cur.field(1);
        centro = cur.field(2);
    }

    const TDateTime adesso = Now();
    TPostingAddebito a;
    a.set(QStringLiteral("CODPRE"), CodPre);
    a.set(QStringLiteral("DATA"), Variant::fromDateTime(DateOf(adesso)));
    a.set(QStringLiteral("ORA"), Variant::fromDateTime(TimeOf(adesso)));
    a.set(QStringLiteral("CODVOCE"), voce);
    if (intOrZero(subVoc) != 0)
        a.set(QStringLiteral("IDSUBVOC"), subVoc);
    a.set(QStringLiteral("CODEXTRA"), CodExtra);
    a.set(QStringLiteral("QUANT"), Quant);
    // The amount keeps four decimals, ties to the even digit.
    a.set(QStringLiteral("IMPORTO"), ImportoExtra(Prezzo, Quant));
    QString note = Note;
    a.set(QStringLiteral("CODCAM"), NumCamera);
    a.set(QStringLiteral("CODAG"), get_codag_addebito(conn, p.tipoCredito, p.listino, intOrZero(voce), p.agenzia, &tr));
    if (p.canaleVendita > 0)
        a.set(QStringLiteral("IDCANALEVENDITA"), p.canaleVendita);
    if (p.segmentoMercato > 0)
        a.set(QStringLiteral("IDSEGMERCATO"), p.segmentoMercato);
    if (nTCode != 0 && nTCode != -1)
        a.set(QStringLiteral("TCODE"), Variant(int64_t(nTCode)));
    if (imp.centriRicavo && intOrZero(centro) > 0)
        a.set(QStringLiteral("IDCENTRORICAVO"), centro);

    // Early in the morning an extra belongs to the previous day while that day is open.
    if (imp.regAddGiornoPrec && TimeOf(adesso) < imp.limiteOraGiornoPrec) {
        const TDateTime ieri = DateOf(adesso - 1);
        Cursor cur(conn, QStringLiteral("SELECT 1 FROM TOTGIORN WHERE DATA = :DATA AND DEFINITIVA <> 'S'"), &tr);
        cur.setParam(QStringLiteral("DATA"), Variant::fromDateTime(ieri));
        cur.open();
        if (!cur.eof()) {
            a.set(QStringLiteral("DATA"), Variant::fromDateTime(ieri));
            a.set(QStringLiteral("ORA"), Variant::fromDateTime(EncodeTime(23, 59, 59, 999)));
            const TFormatSettings fs;
            note = FormatDateTime(fs.LongTimeFormat, adesso, fs) + u' ' + note;
        }
    }
    a.set(QStringLiteral("NOTE"), note.left(18));

    TPostingScrittura out(conn, tr, imp.regole);
    const int id = out.scrivi(a);
    tr.commit();
    return id;
}

} // namespace variz
