#include "hotel/settings/seasons/pricelistsource.h"
#include "common/db/programcontext.h"
#include "hotel/settings/seasons/seasontables.h"
#include "hotel/settings/seasons/voctable.h"
#include <mutex>

namespace variz {

namespace {

class TDirectPriceListSource : public IPriceListSource
{
public:
    explicit TDirectPriceListSource(Connection& company) : m_tables(company), m_voc(company) {}

    void SetListinoCorrente(int codlis) override { m_tables.SetListinoCorrente(codlis); }
    void SetFiltroListProdotti(int codlis, int idProdotto) override { m_tables.SetFiltroListProdotti(codlis, idProdotto); }
    void SetFiltroPacchettiPrezzi(int codlis, int idPacchetto) override
    {
        m_tables.SetFiltroPacchettiPrezzi(codlis, idPacchetto);
    }
    void ClearFiltri() override { m_tables.ClearFiltri(); }

    QList<ListinoRow> Listini() override { return m_tables.Listini(); }
    QList<SupplementoRow> Supplementi() override { return m_tables.Supplementi(); }
    QList<RiduzioneRow> Riduzioni() override { return m_tables.Riduzioni(); }
    QList<ListProdottoRow> ListProdotti() override { return m_tables.ListProdotti(); }
    QList<PacchettoPrezzoRow> PacchettiPrezzi() override { return m_tables.PacchettiPrezzi(); }
    QList<ListRiduzioneRow> ListRiduzioni(int codlis, int id) override { return m_tables.ListRiduzioni(codlis, id); }
    QList<ListTipoCamRow> ListTipoCam(int codlis, int id) override { return m_tables.ListTipoCam(codlis, id); }
    Variant TipoPrezzo(int idProdotto) override { return m_tables.TipoPrezzo(idProdotto); }
    QList<Voce> Voci() override { return m_voc.Voci(); }

private:
    TSeasonTables m_tables;
    TVocTable m_voc;
};

std::mutex factoryLock;
PriceListSourceFactory& factory()
{
    static PriceListSourceFactory f;
    return f;
}

} // namespace

void SetPriceListSourceFactory(PriceListSourceFactory f)
{
    std::lock_guard guard(factoryLock);
    factory() = std::move(f);
}

bool PriceListSourceRegistered()
{
    std::lock_guard guard(factoryLock);
    return bool(factory());
}

std::unique_ptr<IPriceListSource> CreatePriceListSource()
{
    PriceListSourceFactory f;
    {
        std::lock_guard guard(factoryLock);
        f = factory();
    }
    if (f)
        return f();
    return std::make_unique<TDirectPriceListSource>(dbAzienda());
}

} // namespace variz
