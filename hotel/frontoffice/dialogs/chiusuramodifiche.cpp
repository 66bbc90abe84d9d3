#include "hotel/frontoffice/dialogs/chiusuramodifiche.h"
#include "common/db/dataset.h"

namespace variz {

bool ChiudiConModifiche(DataSet& tabella, PromptService& prompts)
{
    if (!tabella.isOpen())
        return true;
    if (tabella.state() == DataSet::State::Insert) {
        tabella.cancel();
        return true;
    }
    if (tabella.state() != DataSet::State::Edit)
        return true;
    if (prompts.messageDlg(QStringLiteral("Attenzione: è in corso l'inserimento o la modifica di dati; chiudendo la "
                                          "finestra tali modifiche verranno perse. Si vuole veramente chiudere la "
                                          "finestra?"),
                           MsgDlgType::Confirmation, mbYes | mbNo)
        != mrYes)
        return false;
    tabella.cancel();
    return true;
}

} // namespace variz
