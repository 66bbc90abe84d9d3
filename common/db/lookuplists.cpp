#include "common/db/lookuplists.h"
#include "common/core/errors.h"
#include "common/db/cursor.h"
#include "common/db/programcontext.h"
#include <mutex>

namespace variz {

namespace {

int32_t IntOf(const Variant& v, int32_t ifNull = 0)
{
    return v.isNullOrUnassigned() ? ifNull : v.toInt();
}

int64_t Int64Of(const Variant& v)
{
    return v.isNullOrUnassigned() ? 0 : v.toInt64();
}

QString TextOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? QString() : v.toString();
}

Currency CurrencyOf(const Variant& v)
{
    return v.isNullOrUnassigned() ? Currency() : v.toCurrency();
}

// Flags are set only by the exact upper-case "S".
bool FlagOf(const Variant& v)
{
    return TextOf(v) == QStringLiteral("S");
}

// Runs the catalogue's query and appends one entry per row; a system error comes back with
// the list's prefix, the list emptied.
template <typename List, typename Fill>
void Load(Connection& connection, List& list, const QString& sql, const char* prefix, Fill fill)
{
    list.clear();
    try {
        Cursor cursor(connection, sql);
        cursor.open();
        for (; !cursor.eof(); cursor.next()) {
            list.emplace_back();
            fill(cursor, list.back());
        }
        cursor.close();
    } catch (const Exception& e) {
        list.clear();
        throw Exception(QString::fromUtf8(prefix) + e.message());
    }
}

TAliquotaIVA NotFoundAliquota()
{
    TAliquotaIVA a;
    a.Id = -1;
    return a;
}

// One cache: filled once under its lock by the first lookup that finds it empty.
template <typename List>
struct Cache
{
    std::mutex lock;
    List list;

    template <typename Loader, typename Match>
    auto find(Loader load, Match match) -> const typename List::value_type*
    {
        if (list.empty()) {
            List fresh;
            load(dbAzienda(), fresh);
            list = std::move(fresh);
        }
        for (const auto& entry : list)
            if (match(entry))
                return &entry;
        return nullptr;
    }
};

Cache<TListaAliquoteIVA> g_aliquoteIVA;
Cache<TListaPiatti> g_piatti;
Cache<TListaAliquoteVoc> g_aliquoteVoc;
Cache<TListaCamerieri> g_camerieri;
Cache<TListaSettori> g_settori;

void (*const LoadAliquoteIVA)(Connection&, TListaAliquoteIVA&) = CaricaListaAliquoteIVA;
void (*const LoadPiatti)(Connection&, TListaPiatti&) = CaricaListaPiatti;
void (*const LoadAliquoteVoc)(Connection&, TListaAliquoteVoc&) = CaricaListaAliquoteVoc;
void (*const LoadCamerieri)(Connection&, TListaCamerieri&) = CaricaListaCamerieri;
void (*const LoadSettori)(Connection&, TListaSettori&) = CaricaListaSettori;

} // namespace

void CaricaListaAliquoteIVA(Connection& connection, TListaAliquoteIVA& list)
{
    Load(connection, list, QStringLiteral("SELECT ID, DESCRIZIONE, ALIQUOTA FROM ALIQUOTEIVA"),
         "Errore durante il caricamento della lista aliquote IVA: ", [](Cursor& c, TAliquotaIVA& a) {
             a.Id = IntOf(c.field(0));
             a.Descrizione = TextOf(c.field(1));
             a.Aliquota = CurrencyOf(c.field(2));
         });
}

void CaricaListaPiatti(Connection& connection, TListaPiatti& list)
{
    Load(connection, list,
         QStringLiteral("SELECT   p.CODICE, p.IDALIQUOTAIVA, a.ID, a.DESCRIZIONE, a.ALIQUOTA,   p.CATEGORIA, "
                        "c.NONFISCALE, c.VOCEADD, c.ECR FROM PIATTI p LEFT JOIN ALIQUOTEIVA a ON a.ID = "
                        "p.IDALIQUOTAIVA LEFT JOIN CPIATTI c ON c.CODICE = p.CATEGORIA "),
         "Errore durante il caricamento della lista piatti: ", [](Cursor& c, TPiatto& p) {
             p.Id = IntOf(c.field(0));
             p.AliquotaIVA.Id = IntOf(c.field(2));
             p.AliquotaIVA.Descrizione = TextOf(c.field(3));
             p.AliquotaIVA.Aliquota = CurrencyOf(c.field(4));
             p.IdCategoria = IntOf(c.field(5));
             p.CatNonFiscale = FlagOf(c.field(6));
             p.CatVoceAdd = IntOf(c.field(7));
             p.Ecr = IntOf(c.field(8), 1);
         });
}

void CaricaListaAliquoteVoc(Connection& connection, TListaAliquoteVoc& list)
{
    Load(connection, list,
         QStringLiteral("SELECT V.CODICE, AI.ID, AI.ALIQUOTA, AI.DESCRIZIONE FROM VOC V INNER JOIN "
                        "ALIQUOTEIVA AI ON V.IDALIQUOTAIVA = AI.ID "),
         "Errore durante il caricamento della lista aliquote/voci: ", [](Cursor& c, TAliquotaVoc& v) {
             v.IdVoce = IntOf(c.field(0));
             v.AliquotaIVA.Id = IntOf(c.field(1));
             v.AliquotaIVA.Aliquota = CurrencyOf(c.field(2));
             v.AliquotaIVA.Descrizione = TextOf(c.field(3));
         });
}

void CaricaListaCamerieri(Connection& connection, TListaCamerieri& list)
{
    Load(connection, list,
         QStringLiteral("SELECT ID, NOMINATIVO, CODTESSERA, DIRETTORE, TIPOCONTO, CAMERIERE, DESTINAZ1 FROM "
                        "ANAGRAF WHERE (TIPOCONTO = 'D' AND CAMERIERE = 'S') OR (TIPOCONTO = 'C')"),
         "Errore durante il caricamento della lista camerieri: ", [](Cursor& c, TCameriere& w) {
             w.Id = IntOf(c.field(0));
             w.Nominativo = TextOf(c.field(1));
             w.CodTessera = Int64Of(c.field(2));
             w.Direttore = FlagOf(c.field(3));
             w.TipoConto = TextOf(c.field(4));
             w.Cameriere = FlagOf(c.field(5));
             w.Destinaz1 = IntOf(c.field(6));
         });
}

void CaricaListaSettori(Connection& connection, TListaSettori& list)
{
    Load(connection, list, QStringLiteral("SELECT ID, DESCRIZIONE FROM SETTORI "),
         "Errore durante il caricamento della lista settori: ", [](Cursor& c, TSettore& s) {
             s.Id = IntOf(c.field(0));
             s.Descrizione = TextOf(c.field(1));
         });
}

void CaricaListaAliquoteIVA(TListaAliquoteIVA& list) { CaricaListaAliquoteIVA(dbAzienda(), list); }
void CaricaListaPiatti(TListaPiatti& list) { CaricaListaPiatti(dbAzienda(), list); }
void CaricaListaAliquoteVoc(TListaAliquoteVoc& list) { CaricaListaAliquoteVoc(dbAzienda(), list); }
void CaricaListaCamerieri(TListaCamerieri& list) { CaricaListaCamerieri(dbAzienda(), list); }
void CaricaListaSettori(TListaSettori& list) { CaricaListaSettori(dbAzienda(), list); }

TAliquotaIVA CachedAliquotaIVA(int32_t id)
{
    std::lock_guard guard(g_aliquoteIVA.lock);
    const auto* a = g_aliquoteIVA.find(LoadAliquoteIVA, [id](const TAliquotaIVA& e) { return e.Id == id; });
    return a ? *a : NotFoundAliquota();
}

TAliquotaIVA CachedAliquotaPiatto(int32_t idPiatto)
{
    std::lock_guard guard(g_piatti.lock);
    const auto* p = g_piatti.find(LoadPiatti, [idPiatto](const TPiatto& e) { return e.Id == idPiatto; });
    return p ? p->AliquotaIVA : NotFoundAliquota();
}

TPiatto CachedPiatto(int32_t idPiatto)
{
    std::lock_guard guard(g_piatti.lock);
    const auto* p = g_piatti.find(LoadPiatti, [idPiatto](const TPiatto& e) { return e.Id == idPiatto; });
    if (p)
        return *p;
    TPiatto none;
    none.Id = -1;
    none.IdCategoria = -1;
    none.AliquotaIVA = NotFoundAliquota();
    none.Ecr = -1;
    return none;
}

TAliquotaIVA CachedAliquotaVoc(int32_t idVoce)
{
    std::lock_guard guard(g_aliquoteVoc.lock);
    const auto* v = g_aliquoteVoc.find(LoadAliquoteVoc, [idVoce](const TAliquotaVoc& e) { return e.IdVoce == idVoce; });
    return v ? v->AliquotaIVA : NotFoundAliquota();
}

TCameriere CachedCameriere(int32_t id)
{
    std::lock_guard guard(g_camerieri.lock);
    const auto* w = g_camerieri.find(LoadCamerieri, [id](const TCameriere& e) { return e.Id == id; });
    if (w)
        return *w;
    TCameriere none;
    none.Id = -1;
    none.CodTessera = -1;
    none.Destinaz1 = -1;
    return none;
}

TSettore CachedSettore(int32_t id)
{
    std::lock_guard guard(g_settori.lock);
    const auto* s = g_settori.find(LoadSettori, [id](const TSettore& e) { return e.Id == id; });
    if (s)
        return *s;
    TSettore none;
    none.Id = -1;
    return none;
}

void ClearLookupCaches()
{
    auto clear = [](auto& cache) {
        std::lock_guard guard(cache.lock);
        cache.list.clear();
    };
    clear(g_aliquoteIVA);
    clear(g_piatti);
    clear(g_aliquoteVoc);
    clear(g_camerieri);
    clear(g_settori);
}

} // namespace variz
