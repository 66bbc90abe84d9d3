#pragma once
// What the renderer tests share: document lines as the document model writes them, the
// company tables as plain maps (the database reading itself is tested on a real database
// in datiecr_test.cpp), and readable texts in failure messages.
#include "hotel/fiscal/documents/lineafattura1.h"
#include "hotel/fiscal/ecr/datiecr.h"
#include "hotel/fiscal/ecr/stampaecr.h"
#include "hotel/fiscal/register/fakeregisterhost.h"
#include "support/coreapplication.h"
#include <gtest/gtest.h>
#include <QString>
#include <map>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace variz::test {

inline Currency C(double v) { return Currency::fromDouble(v); }

// A sold line: text "%6g" of the quantity, a blank and the article; amount quantity x price.
inline TLineaFattura1 Riga(const QString& articolo, double quant, double prezzo, int reparto = 1)
{
    TLineaFattura1 l;
    l.articolo = articolo;
    l.descrizione = QStringLiteral("%1 %2").arg(QString::number(quant), 6).arg(articolo);
    l.quant = quant;
    l.prezzo = C(prezzo);
    l.importo = C(quant * prezzo);
    l.reparto = reparto;
    l.aliquota = C(22);
    return l;
}

inline FakeRegisterHost::Reply Dice(const QByteArray& b) { return {{b, 0}}; }

class DatiECRFissi : public IDatiECR
{
public:
    std::map<int, QString> salesType, codiceCR, descrizione;
    std::map<int, int> natura, subTender;
    std::map<int, double> aliquotaReparto;
    std::map<int, Currency> aliquotaId;

    std::optional<QString> SalesType(int r) override { return find(salesType, r); }
    std::optional<QString> CodiceRegistratore(int id) override { return find(codiceCR, id); }
    std::optional<QString> DescrizionePagamento(int id) override { return find(descrizione, id); }
    std::optional<int> NaturaPagamento(int id) override { return find(natura, id); }
    std::optional<int> SubTenderPagamento(int id) override { return find(subTender, id); }
    double AliquotaReparto(int r) override { return find(aliquotaReparto, r).value_or(0.0); }
    Currency AliquotaDaId(int id) override { return find(aliquotaId, id).value_or(Currency()); }
    std::optional<int> IdAliquota(Currency a) override
    {
        for (const auto& [id, v] : aliquotaId)
            if (v == a)
                return id;
        return std::nullopt;
    }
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

// A renderer test: settings, company tables and invoice context of one print.
class RendererTest : public testing::Test
{
protected:
    void SetUp() override { ensureCoreApplication(); }
    TImpostazioniECR s;
    DatiECRFissi dati;
    DatiFatturaECR ctx;
};

} // namespace variz::test
