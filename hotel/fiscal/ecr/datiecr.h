#pragma once
// IDatiECR: the company tables that the renderers read while building (department sale
// type and VAT rate, payment types, VAT rates by id). TDatiECRDatabase reads them on a
// connection; the builders take the interface so that a whole command list is built before
// anything is sent.
#include "common/core/currency.h"
#include <QString>
#include <optional>

namespace variz {

class Connection;

class IDatiECR
{
public:
    virtual ~IDatiECR() = default;
    // SALESTYPE of the department in REPARTI; nothing for no row or null.
    virtual std::optional<QString> SalesType(int reparto) = 0;
    // CODECR of the payment type; nothing for no row or null.
    virtual std::optional<QString> CodiceRegistratore(int idTipoPagamento) = 0;
    // DESCRIZIONE of the payment type; nothing for no row or null.
    virtual std::optional<QString> DescrizionePagamento(int idTipoPagamento) = 0;
    // NATURA of the payment type; nothing for no row or null.
    virtual std::optional<int> NaturaPagamento(int idTipoPagamento) = 0;
    // SUBTENDERCC of the payment type (the printer's sub-tender); nothing for no row or null.
    virtual std::optional<int> SubTenderPagamento(int idTipoPagamento) = 0;
    // The VAT rate (percent) of the department's dishes; 0 for none.
    virtual double AliquotaReparto(int reparto) = 0;
    // The rate of an ALIQUOTEIVA id; 0 for none.
    virtual Currency AliquotaDaId(int idAliquotaIva) = 0;
    // The ALIQUOTEIVA id of a rate; nothing for no row or null.
    virtual std::optional<int> IdAliquota(Currency aliquota) = 0;
    // The next MOVFISC code (its generator; consumed even when the print fails later).
    virtual int NuovoCodiceMovFisc() = 0;
};

// No company tables (a print built without a database, as varizctl ecr-render does): no
// rows, rates 0, and MOVFISC codes that are refused.
class TDatiECRVuoti : public IDatiECR
{
public:
    std::optional<QString> SalesType(int) override { return std::nullopt; }
    std::optional<QString> CodiceRegistratore(int) override { return std::nullopt; }
    std::optional<QString> DescrizionePagamento(int) override { return std::nullopt; }
    std::optional<int> NaturaPagamento(int) override { return std::nullopt; }
    std::optional<int> SubTenderPagamento(int) override { return std::nullopt; }
    double AliquotaReparto(int) override { return 0; }
    Currency AliquotaDaId(int) override { return Currency(); }
    std::optional<int> IdAliquota(Currency) override { return std::nullopt; }
    int NuovoCodiceMovFisc() override;
};

class TDatiECRDatabase : public IDatiECR
{
public:
    explicit TDatiECRDatabase(Connection& conn) : m_conn(conn) {}
    std::optional<QString> SalesType(int reparto) override;
    std::optional<QString> CodiceRegistratore(int idTipoPagamento) override;
    std::optional<QString> DescrizionePagamento(int idTipoPagamento) override;
    std::optional<int> NaturaPagamento(int idTipoPagamento) override;
    std::optional<int> SubTenderPagamento(int idTipoPagamento) override;
    double AliquotaReparto(int reparto) override;
    Currency AliquotaDaId(int idAliquotaIva) override;
    std::optional<int> IdAliquota(Currency aliquota) override;
    int NuovoCodiceMovFisc() override;

private:
    std::optional<QString> testo(const QString& sql, int id);
    Connection& m_conn;
};

} // namespace variz
