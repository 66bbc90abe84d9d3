// Lines that reach a table other than through a waiter's order: beauty treatments billed on
// the restaurant bill, the appointment marked invoiced afterwards, and the coupons that the
// point of sale attached to a table and has not spent yet.
#include "common/core/errors.h"
#include "common/db/connection.h"
#include "common/db/cursor.h"
#include "common/db/dbhelpers.h"
#include "common/db/generators.h"
#include "common/db/transactionbinding.h"
#include "hotel/restaurant/dmrist.h"
#include "hotel/restaurant/regoledataset.h"

namespace variz {

namespace {

struct CouponPendente
{
    int tavolo = 0;
    int coupon = 0;
    QString barcode, json, items;
};

// The entries of a coupon list, every one checked before any is stored.
std::vector<CouponPendente> leggiCoupon(const QString& list)
{
    std::vector<CouponPendente> out;
    for (const QString& entry : list.split(u'@')) {
        const QStringList f = entry.split(u';');
        if (f.size() != 5)
            throw EConvertError(QStringLiteral("Coupon non valido: \"%1\"").arg(entry));
        CouponPendente c;
        bool okTavolo = false, okCoupon = false;
        c.tavolo = f[0].toInt(&okTavolo);
        c.coupon = f[1].toInt(&okCoupon);
        if (!okTavolo || !okCoupon)
            throw EConvertError(QStringLiteral("Coupon non valido: \"%1\"").arg(entry));
        c.barcode = f[2];
        c.json = f[3];
        c.items = f[4];
        out.push_back(c);
    }
    return out;
}

} // namespace

int TdmRist::aggiungi_movimento_beauty(Transaction& tr, int piatto, const QString& descrizione, double quant,
                                       Currency prezzo, int64_t card, int idprenotazionebeauty,
                                       TDateTime dataOraComanda)
{
    verifica_tavolo_aperto();
    Cursor dish(tr.connection(), QStringLiteral("SELECT DESCRIZIONE, UNMIS FROM PIATTI WHERE CODICE = :C"), &tr);
    dish.setParam(QStringLiteral("C"), Variant(piatto));
    dish.open();
    if (dish.eof())
        throw Exception(QStringLiteral("Piatto non trovato"));

    TransactionBinding bound({&tbMovTav}, tr);
    if (!tbMovTav.isOpen())
        tbMovTav.open();
    const int id = int(GenId(tr.connection(), QStringLiteral("MOVTAV_ID_GEN"), 1, &tr));
    tbMovTav.append();
    try {
        auto set = [this](const char* name, const Variant& v) { tbMovTav[QString::fromLatin1(name)].setValue(v); };
        set("DESCRIZIONE", Variant(descrizione.isEmpty() ? rist::TestoDi(dish.field(0)) : descrizione));
        set("ID", Variant(id));
        set("TAVOLO", Variant(FTavoloCorrente));
        set("PIATTO", Variant(piatto));
        set("QUANT", Variant(quant));
        set("PREZZO", Variant(prezzo));
        set("TIPOSTAMPA", Variant(0));
        for (int i = 0; i < 6; ++i)
            tbMovTav[QStringLiteral("DESTINAZ%1").arg(i + 1)].setValue(Variant(FUltimaDestinaz[i]));
        set("UNMIS", dish.field(1));
        set("IDPRENOTBEAUTY", Variant(idprenotazionebeauty));
        if (card != -1)
            set("TCODE", Variant(card));
        set("DATAORACOMANDA", Variant::fromDateTime(dataOraComanda));
        tbMovTav.post();
    } catch (...) {
        tbMovTav.cancel();
        throw;
    }
    FUltimoPiatto = id;
    return id;
}

void TdmRist::AggiornaBeautyPrenot(Transaction& tr, int idmovtav, const QString& tipodoc)
{
    const Variant prenot = SQLValueDefConn(tr.connection(), QStringLiteral("SELECT IDPRENOTBEAUTY FROM MOVTAV WHERE ID = :ID"),
                                           {{QStringLiteral("ID"), Variant(idmovtav)}}, Variant(-1), true);
    if (prenot.toInt() <= 0)
        return;
    ExecSQLTrans(tr.connection(), QStringLiteral("UPDATE B_PRENOT SET FLAGFATTURATO = 'S', TIPODOC = :TIPODOC WHERE ID = :ID"),
                 {{QStringLiteral("TIPODOC"), Variant(tipodoc)}, {QStringLiteral("ID"), prenot}}, &tr, -1);
}

void TdmRist::AddPendingCoupon(Transaction& tr, const QString& CouponList)
{
    if (!tbCouponPendenti.isOpen() || CouponList.isEmpty())
        return;
    const std::vector<CouponPendente> coupons = leggiCoupon(CouponList);
    TransactionBinding bound({&tbCouponPendenti}, tr);
    for (const CouponPendente& c : coupons) {
        if (tbCouponPendenti.locate(QStringLiteral("CODICETAVOLO;IDCOUPON"), {Variant(c.tavolo), Variant(c.coupon)}))
            tbCouponPendenti.edit();
        else
            tbCouponPendenti.append();
        try {
            tbCouponPendenti[QStringLiteral("CODICETAVOLO")].setValue(Variant(c.tavolo));
            tbCouponPendenti[QStringLiteral("IDCOUPON")].setValue(Variant(c.coupon));
            tbCouponPendenti[QStringLiteral("BARCODE")].setValue(Variant(c.barcode));
            tbCouponPendenti[QStringLiteral("JSONCOUPON")].setValue(Variant(c.json));
            tbCouponPendenti[QStringLiteral("ITEMCOREIDS")].setValue(Variant(c.items));
            tbCouponPendenti.post();
        } catch (...) {
            tbCouponPendenti.cancel();
            throw;
        }
    }
}

} // namespace variz
