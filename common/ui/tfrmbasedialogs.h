#pragma once
// TfrmBaseDialogs: the base of the modal dialogs, centred over their owner; the behaviour is
// the base window's.
#include "common/ui/tfrmbaseform.h"

namespace variz {

class TfrmBaseDialogs : public TfrmBaseForm
{
public:
    explicit TfrmBaseDialogs(QWidget* owner = nullptr)
        : TfrmBaseForm(owner)
    {
        setModal(true);
    }
};

} // namespace variz
