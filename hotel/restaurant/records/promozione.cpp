#include "hotel/restaurant/records/promozione.h"

#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/generators.h"
#include "common/db/statement.h"
#include "hotel/restaurant/records/catalogo.h"
#include "hotel/restaurant/records/promodocumento.h"

#include <QRegularExpression>

namespace variz {

namespace {

const QString kColonne = QStringLiteral(
    "ID, DESCRIZIONE, VALIDADAL, VALIDAAL, VALIDADALLE, VALIDAALLE, VALIDAGIORNI, TIPO, PROMOZIONE, OBSOLETO, "
    "SHORTCUTCODE");

std::optional<TDateTime> optionalDate(const Variant& v)
{
    if (v.isNullOrUnassigned())
        return std::nullopt;
    return v.toDateTime();
}

Variant dateParam(const std::optional<TDateTime>& v)
{
    return v ? Variant::fromDateTime(*v) : Variant::null();
}

QString text(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

TPromozione fromRow(Cursor& c)
{
    TPromozione p;
    p.id = c.field(0).toInt();
    p.descrizione = text(c.field(1));
    p.validaDal = optionalDate(c.field(2));
    p.validaAl = optionalDate(c.field(3));
    p.validaDalle = optionalDate(c.field(4));
    p.validaAlle = optionalDate(c.field(5));
    p.validaGiorni = text(c.field(6));
    p.tipo = c.field(7).toInt();
    p.promozione = text(c.field(8));
    p.obsoleto = text(c.field(9)) == FlagSi;
    p.shortcutCode = text(c.field(10));
    return p;
}

} // namespace

TDateTime TPromozione::InizioValidita() const
{
    return validaDal.value_or(EncodeDate(1899, 1, 1));
}

TDateTime TPromozione::FineValidita(TDateTime oggi) const
{
    return validaAl.value_or(DateOf(oggi));
}

TDateTime TPromozione::OraInizio() const
{
    return validaDalle.value_or(0);
}

TDateTime TPromozione::OraFine() const
{
    return validaAlle.value_or(EncodeTime(23, 59, 59, 999));
}

QString TPromozione::GiorniValidi() const
{
    return validaGiorni.size() == 7 ? validaGiorni : QStringLiteral("0000000");
}

bool TPromozione::ValidaNelGiorno(int giornoIso) const
{
    const QString giorni = GiorniValidi();
    return !giorni.contains(u'1') || (giornoIso >= 1 && giornoIso <= 7 && giorni.at(giornoIso - 1) == u'1');
}

TPromoDocumento TPromozione::Documento() const
{
    if (promozione.trimmed().isEmpty()) {
        TPromoDocumento d;
        d.tipo = tipo;
        return d;
    }
    return TPromoDocumento::FromXML(promozione);
}

void TPromozione::SetDocumento(const TPromoDocumento& documento)
{
    promozione = documento.AsXML();
    tipo = documento.tipo;
}

TPromozione LeggiPromozione(Connection& conn, Transaction* tr, int id)
{
    Cursor c(conn, QStringLiteral("SELECT ") + kColonne + QStringLiteral(" FROM PROMO WHERE ID = :ID"), tr);
    c.setParam(QStringLiteral("ID"), Variant(id));
    c.open();
    if (c.eof())
        throw Exception(QStringLiteral("Promozione %1 inesistente!").arg(id));
    return fromRow(c);
}

QList<TPromozione> PromozioniConCodiceRapido(Connection& conn, Transaction* tr)
{
    Cursor c(conn, QStringLiteral("SELECT ") + kColonne
                       + QStringLiteral(" FROM PROMO WHERE COALESCE(OBSOLETO, ' ') <> 'S' "
                                        "AND COALESCE(SHORTCUTCODE, '') <> '' ORDER BY SHORTCUTCODE"),
             tr);
    c.open();
    QList<TPromozione> promozioni;
    for (; !c.eof(); c.next())
        promozioni.append(fromRow(c));
    return promozioni;
}

void SalvaPromozione(Connection& conn, Transaction* tr, TPromozione& p)
{
    static const QRegularExpression giorni(QStringLiteral("^[01]{7}$"));
    if (!giorni.match(p.validaGiorni).hasMatch())
        throw Exception(QStringLiteral("Giorni di validità della promozione non validi!"));
    const bool nuova = p.id == 0;
    if (nuova)
        p.id = int(GenId(conn, QStringLiteral("PROMO_ID_GEN"), 1, tr));
    Statement st(conn, nuova
        ? QStringLiteral("INSERT INTO PROMO (ID, DESCRIZIONE, VALIDADAL, VALIDAAL, VALIDADALLE, VALIDAALLE, "
                         "VALIDAGIORNI, TIPO, PROMOZIONE, OBSOLETO, SHORTCUTCODE) VALUES (:ID, :DESCRIZIONE, "
                         ":VALIDADAL, :VALIDAAL, :VALIDADALLE, :VALIDAALLE, :VALIDAGIORNI, :TIPO, :PROMOZIONE, "
                         ":OBSOLETO, :SHORTCUTCODE)")
        : QStringLiteral("UPDATE PROMO SET DESCRIZIONE = :DESCRIZIONE, VALIDADAL = :VALIDADAL, VALIDAAL = :VALIDAAL, "
                         "VALIDADALLE = :VALIDADALLE, VALIDAALLE = :VALIDAALLE, VALIDAGIORNI = :VALIDAGIORNI, "
                         "TIPO = :TIPO, PROMOZIONE = :PROMOZIONE, OBSOLETO = :OBSOLETO, "
                         "SHORTCUTCODE = :SHORTCUTCODE WHERE ID = :ID"),
        tr);
    st.setParam(QStringLiteral("ID"), Variant(p.id));
    st.setParam(QStringLiteral("DESCRIZIONE"), Variant(p.descrizione));
    st.setParam(QStringLiteral("VALIDADAL"), dateParam(p.validaDal));
    st.setParam(QStringLiteral("VALIDAAL"), dateParam(p.validaAl));
    st.setParam(QStringLiteral("VALIDADALLE"), dateParam(p.validaDalle));
    st.setParam(QStringLiteral("VALIDAALLE"), dateParam(p.validaAlle));
    st.setParam(QStringLiteral("VALIDAGIORNI"), Variant(p.validaGiorni));
    st.setParam(QStringLiteral("TIPO"), Variant(p.tipo));
    st.setParam(QStringLiteral("PROMOZIONE"), p.promozione.isEmpty() ? Variant::null() : Variant(p.promozione));
    st.setParam(QStringLiteral("OBSOLETO"), Variant(FlagDaBool(p.obsoleto)));
    st.setParam(QStringLiteral("SHORTCUTCODE"), p.shortcutCode.isEmpty() ? Variant::null() : Variant(p.shortcutCode));
    st.execute();
    if (!nuova && st.rowsAffected() == 0)
        throw Exception(QStringLiteral("Promozione %1 inesistente!").arg(p.id));
}

} // namespace variz
