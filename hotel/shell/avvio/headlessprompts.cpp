#include "hotel/shell/avvio/headlessprompts.h"
#include "common/core/errors.h"
#include "hotel/shell/avvio/avviovariz.h"
#include <cstdio>

namespace variz {

const QList<QPair<QString, int>>& THeadlessPrompts::RisposteNote()
{
    static const QList<QPair<QString, int>> risposte = {
        {TAvvioVariz::kSecondaCopia, mrNo},
        {TAvvioVariz::kCambioAnno, mrNo},
        {TAvvioVariz::kAttivaFatturaElettronica, mrNo},
    };
    return risposte;
}

int THeadlessPrompts::rispondi(const QString& testo, MsgDlgButtons buttons)
{
    for (const auto& [domanda, risposta] : RisposteNote())
        if (testo == domanda)
            return risposta;
    // A plain message needs no answer.
    if (buttons == mbOK) {
        std::fprintf(stderr, "%s\n", testo.toUtf8().constData());
        return mrOk;
    }
    throw Exception(testo);
}

int THeadlessPrompts::messageDlg(const QString& message, MsgDlgType, MsgDlgButtons buttons)
{
    return rispondi(message, buttons);
}

bool THeadlessPrompts::confirm(const QString& question, bool, bool)
{
    return rispondi(question, mbYes | mbNo) == mrYes;
}

void THeadlessPrompts::message(const QString& text, bool, bool)
{
    rispondi(text, mbOK);
}

bool THeadlessPrompts::inputValue(const QString& caption, QString&, int, int)
{
    throw Exception(caption);
}

} // namespace variz
