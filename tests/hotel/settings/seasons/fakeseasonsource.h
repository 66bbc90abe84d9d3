#pragma once
// FakeSeasonSource: the hotel data module's price-list rows held in memory, for the seasons
// tests. Days are counted from Monday 1 July 2024.
#include "common/core/datetime.h"
#include "hotel/settings/seasons/iseasonsource.h"
#include <QMap>

namespace variz::test {

inline const TDateTime Lun = EncodeDate(2024, 7, 1);

inline Currency Eur(double v)
{
    return Currency::fromDouble(v);
}

class FakeSeasonSource : public ISeasonSource
{
public:
    QList<ListinoRow> listini;
    QList<SupplementoRow> supplementi;
    QList<RiduzioneRow> riduzioni;
    QList<ListProdottoRow> prodotti;
    QList<PacchettoPrezzoRow> pacchetti;
    QMap<int, QList<ListRiduzioneRow>> listRiduzioni;  // by product row id
    QMap<int, QList<ListTipoCamRow>> listTipoCam;      // by product row id
    QMap<int, Variant> tipoPrezzo;                     // by product id; missing: no row

    void addListino(int dal, int al, bool pacchetto = false, Currency pc = {})
    {
        ListinoRow r;
        r.dal = Lun + dal;
        r.al = Lun + al;
        r.tpc = pc;
        r.pacchetto = pacchetto ? QStringLiteral("S") : QStringLiteral(" ");
        listini.append(r);
    }

    QList<ListinoRow> Listini() override { return listini; }
    QList<SupplementoRow> Supplementi() override { return supplementi; }
    QList<RiduzioneRow> Riduzioni() override { return riduzioni; }
    QList<ListProdottoRow> ListProdotti() override { return prodotti; }
    QList<PacchettoPrezzoRow> PacchettiPrezzi() override { return pacchetti; }
    QList<ListRiduzioneRow> ListRiduzioni(int, int idListProdotto) override { return listRiduzioni.value(idListProdotto); }
    QList<ListTipoCamRow> ListTipoCam(int, int idListProdotto) override { return listTipoCam.value(idListProdotto); }
    Variant TipoPrezzo(int idProdotto) override { return tipoPrezzo.value(idProdotto, Variant()); }
};

} // namespace variz::test
