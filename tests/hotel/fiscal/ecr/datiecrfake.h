#pragma once
// The company tables of a renderer test as plain maps (the database reading itself is
// tested on a real database in datiecr_test.cpp).
#include "hotel/fiscal/ecr/datiecr.h"
#include <map>

namespace variz::test {

class DatiECRFissi : public IDatiECR
{
public:
    std::map<int, QString> salesType, codiceCR, descrizione;
    std::map<int, int> natura;
    std::map<int, double> aliquotaReparto;
    std::map<int, Currency> aliquotaId;

    std::optional<QString> SalesType(int r) override { return find(salesType, r); }
    std::optional<QString> CodiceRegistratore(int id) override { return find(codiceCR, id); }
    std::optional<QString> DescrizionePagamento(int id) override { return find(descrizione, id); }
    std::optional<int> NaturaPagamento(int id) override { return find(natura, id); }
    double AliquotaReparto(int r) override { return find(aliquotaReparto, r).value_or(0.0); }
    Currency AliquotaDaId(int id) override { return find(aliquotaId, id).value_or(Currency()); }
    int NuovoCodiceMovFisc() override { return ++codiceMovFisc; }
    int codiceMovFisc = 0;

private:
    template <typename M>
    static std::optional<typename M::mapped_type> find(const M& m, int k)
    {
        auto it = m.find(k);
        if (it == m.end())
            return std::nullopt;
        return it->second;
    }
};

} // namespace variz::test
