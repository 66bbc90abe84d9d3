#pragma once
// TSeasonTables: the seasons' rows read straight from the company database's price-list
// tables, for the programs and tools that run without the hotel data module. The classic
// tables are filtered on the current price list; the product and package rows on the
// filter the caller set (none: every row).
#include "hotel/settings/seasons/iseasonsource.h"
#include <optional>

namespace variz {

class Connection;

class TSeasonTables : public ISeasonSource
{
public:
    explicit TSeasonTables(Connection& conn) : m_conn(&conn) {}

    int ListinoCorrente() const { return m_listinoCorrente; }
    void SetListinoCorrente(int codlis) { m_listinoCorrente = codlis; }
    // LIST_PRODOTTI rows of the product in the price list.
    void SetFiltroListProdotti(int codlis, int idProdotto) { m_filtroProdotti = {codlis, idProdotto}; }
    // PACCHETTI_PREZZI rows of the package in the price list.
    void SetFiltroPacchettiPrezzi(int codlis, int idPacchetto) { m_filtroPacchetti = {codlis, idPacchetto}; }
    void ClearFiltri() { m_filtroProdotti.reset(); m_filtroPacchetti.reset(); }

    QList<ListinoRow> Listini() override;
    QList<SupplementoRow> Supplementi() override;
    QList<RiduzioneRow> Riduzioni() override;
    QList<ListProdottoRow> ListProdotti() override;
    QList<PacchettoPrezzoRow> PacchettiPrezzi() override;
    QList<ListRiduzioneRow> ListRiduzioni(int codlis, int idListProdotto) override;
    QList<ListTipoCamRow> ListTipoCam(int codlis, int idListProdotto) override;
    Variant TipoPrezzo(int idProdotto) override;

private:
    Connection* m_conn;
    int m_listinoCorrente = 0;
    std::optional<std::pair<int, int>> m_filtroProdotti;
    std::optional<std::pair<int, int>> m_filtroPacchetti;
};

} // namespace variz
