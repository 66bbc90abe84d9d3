#include "hotel/settings/seasons/stagioni.h"

#include "hotel/settings/seasons/iseasonsource.h"

namespace variz {

TStagione& TStagioni::Add()
{
    m_items.push_back(std::make_unique<TStagione>());
    return *m_items.back();
}

const TStagione* TStagioni::InData(TDateTime d) const
{
    for (const auto& s : m_items)
        if (s->Dal <= d && d <= s->Al)
            return s.get();
    return nullptr;
}

bool TStagioni::Range(TDateTime dal, TDateTime al, int& first, int& last) const
{
    first = last = -1;
    for (int i = 0; i < Count(); ++i) {
        if (m_items[size_t(i)]->Dal == dal)
            first = i;
        if (m_items[size_t(i)]->Al == al)
            last = i;
    }
    return first >= 0 && last >= first;
}

void TStagioni::Refresh()
{
    Clear();
    for (const ISeasonSource::ListinoRow& r : m_dm->Listini()) {
        TStagione& s = Add();
        s.Dal = r.dal;
        s.Al = r.al;
        s.PC = r.tpc;
        s.MP = r.tmp;
        s.BB = r.tbb;
        s.PN = r.tpn;
        s.AP = r.ap;
        s.Pacchetto = r.pacchetto == QStringLiteral("S");
    }
    LoadSupplementi();
    for (const ISeasonSource::RiduzioneRow& r : m_dm->Riduzioni()) {
        int first = 0, last = 0;
        if (!Range(r.dal, r.al, first, last))
            continue;
        for (int i = first; i <= last; ++i) {
            TStagione& s = Item(i);
            int k = s.IndiceRiduzione(r.idTipoPax);
            if (k < 0) {
                s.Riduzioni.append(TRiduzione{r.idTipoPax, {}, {}});
                k = int(s.Riduzioni.size()) - 1;
            }
            s.Riduzioni[k].ScontoImp = r.imp;
            s.Riduzioni[k].ScontoPerc = r.perc;
        }
    }
}

void TStagioni::LoadSupplementi()
{
    for (const ISeasonSource::SupplementoRow& r : m_dm->Supplementi()) {
        int first = 0, last = 0;
        if (!Range(r.dal, r.al, first, last))
            continue;
        for (int i = first; i <= last; ++i) {
            TStagione& s = Item(i);
            int k = s.IndiceSupplemento(r.idSup);
            if (k < 0) {
                s.Supplementi.append(TSupp{r.idSup, {}, {}});
                k = int(s.Supplementi.size()) - 1;
            }
            s.Supplementi[k].PrezzoImp = r.imp;
            s.Supplementi[k].PrezzoPerc = r.perc;
        }
    }
}

void TStagioni::RefreshNew(bool listini)
{
    Clear();
    if (listini) {
        for (const ISeasonSource::ListProdottoRow& r : m_dm->ListProdotti()) {
            TStagione& s = Add();
            s.Dal = r.dataInizio;
            s.Al = r.dataFine;
            s.ID_FasciaPrezzo = r.id;
            s.F_Lun = r.flag[0];
            s.F_Mar = r.flag[1];
            s.F_Mer = r.flag[2];
            s.F_Gio = r.flag[3];
            s.F_Ven = r.flag[4];
            s.F_Sab = r.flag[5];
            s.F_Dom = r.flag[6];
            s.Pacchetto = false;
            const Variant tipo = m_dm->TipoPrezzo(r.idProdotto);
            const int tipoPrezzo = tipo.isNullOrUnassigned() ? -1 : tipo.toInt();
            if (tipoPrezzo == 0) {
                s.PrezzoBase = r.prezzoPaxBase;
                for (const ISeasonSource::ListRiduzioneRow& rid : m_dm->ListRiduzioni(r.codlis, r.id))
                    s.Riduzioni.append(TRiduzione{rid.idTipoPax, rid.scontoImporto,
                                                  Currency::fromDouble(rid.scontoPercentuale)});
            } else if (tipoPrezzo == 1) {
                for (const ISeasonSource::ListTipoCamRow& t : m_dm->ListTipoCam(r.codlis, r.id))
                    s.TipoCam.append(TTipoCam{t.idTipoCam, t.prezzo});
            }
        }
    } else {
        const QString si = QStringLiteral("S");
        for (const ISeasonSource::PacchettoPrezzoRow& r : m_dm->PacchettiPrezzi()) {
            TStagione& s = Add();
            s.Dal = r.dataInizio;
            s.Al = r.dataFine;
            s.ID_FasciaPrezzo = r.id;
            s.F_Lun = s.F_Mar = s.F_Mer = s.F_Gio = s.F_Ven = s.F_Sab = s.F_Dom = si;
            s.Pacchetto = true;
        }
    }
    LoadSupplementi();
}

} // namespace variz
