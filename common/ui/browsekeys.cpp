#include "common/ui/browsekeys.h"

namespace variz {

TRispostaBrowse AzioneTastoBrowse(int key, Qt::KeyboardModifiers modifiers, TStatoBrowse stato,
                                  TControlloFocus controllo, bool suUltimo, bool vuota)
{
    const bool invio = key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    switch (stato) {
    case TStatoBrowse::Modifica:
        if (invio && ctrl)
            return {TAzioneBrowse::Nessuna, true};
        if (invio)
            return {suUltimo ? TAzioneBrowse::Salva : TAzioneBrowse::Nessuna, false};
        if (key == Qt::Key_Escape)
            return {TAzioneBrowse::Annulla, true};
        return {};
    case TStatoBrowse::Ricerca:
        if (invio)
            return {TAzioneBrowse::VaiAlPiuVicino, true};
        if (key == Qt::Key_Escape)
            return {TAzioneBrowse::EsciRicerca, true};
        return {};
    case TStatoBrowse::Browse:
        // Grids keep their own Enter and page keys.
        if (controllo == TControlloFocus::GrigliaDati || controllo == TControlloFocus::GrigliaTesto)
            return {};
        if (invio)
            return vuota ? TRispostaBrowse{} : TRispostaBrowse{TAzioneBrowse::Modifica, true};
        if (key == Qt::Key_PageUp)
            return {shift ? TAzioneBrowse::Primo : TAzioneBrowse::Precedente, true};
        if (key == Qt::Key_PageDown)
            return {shift ? TAzioneBrowse::Ultimo : TAzioneBrowse::Successivo, true};
        if (key == Qt::Key_Insert && ctrl)
            return {TAzioneBrowse::Inserisci, true};
        if (key == Qt::Key_Delete && ctrl)
            return {TAzioneBrowse::Elimina, true};
        return {};
    }
    return {};
}

} // namespace variz
