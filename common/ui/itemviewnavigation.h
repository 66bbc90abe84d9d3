#pragma once
// TItemViewNavigation: a table view over any item model as the Enter walk of the base
// windows sees it. Hidden columns and columns whose cells cannot be edited are skipped;
// a new record is a row inserted at the end of the model.
#include "common/ui/basekeys.h"

class QAbstractItemView;
class QTableView;

namespace variz {

class TItemViewNavigation : public IGrigliaNavigazione
{
public:
    explicit TItemViewNavigation(QTableView& view);

    int Colonne() const override;
    int ColonnaCorrente() const override;
    void ImpostaColonna(int colonna) override;
    bool ColonnaSaltata(int colonna) const override;
    bool SolaLettura() const override;
    bool RecordSuccessivo() override;
    void AggiungiRecord() override;

private:
    int riga() const;
    QTableView& m_view;
};

} // namespace variz
