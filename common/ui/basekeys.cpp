#include "common/ui/basekeys.h"

namespace variz {

TAzioneTasto AzioneTastoBase(int key, Qt::KeyboardModifiers modifiers, const TStatoFocus& stato)
{
    if (modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return TAzioneTasto::Nessuna;
    const bool invio = key == Qt::Key_Return || key == Qt::Key_Enter;
    switch (stato.controllo) {
    case TControlloFocus::GrigliaDati:
        if (invio)
            return stato.righeIntere ? TAzioneTasto::Consuma : TAzioneTasto::ColonnaSuccessiva;
        if (key == Qt::Key_Escape)
            return stato.inModifica ? TAzioneTasto::Nessuna : TAzioneTasto::Chiudi;
        return TAzioneTasto::Nessuna;
    case TControlloFocus::GrigliaTesto:
        if (invio)
            return TAzioneTasto::CellaSuccessiva;
        break;
    case TControlloFocus::ComboLookup:
        if (key == Qt::Key_Backspace)
            return TAzioneTasto::SvuotaLookup;
        if (invio && stato.listaAperta)
            return TAzioneTasto::Nessuna;
        break;
    case TControlloFocus::Edit:
        if (key == Qt::Key_Up)
            return TAzioneTasto::Precedente;
        if (key == Qt::Key_Down)
            return TAzioneTasto::Successivo;
        break;
    case TControlloFocus::Altro:
        break;
    }
    if (invio)
        return TAzioneTasto::Successivo;
    if (key == Qt::Key_Escape)
        return TAzioneTasto::Chiudi;
    return TAzioneTasto::Nessuna;
}

bool AccettaCifra(QChar c)
{
    return c.unicode() < 32 || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

void GrigliaEnter(IGrigliaNavigazione& griglia)
{
    const int colonne = griglia.Colonne();
    if (colonne <= 0)
        return;
    const int partenza = griglia.ColonnaCorrente();
    int colonna = partenza;
    do {
        if (++colonna >= colonne) {
            if (!griglia.RecordSuccessivo() && !griglia.SolaLettura())
                griglia.AggiungiRecord();
            colonna = 0;
        }
        griglia.ImpostaColonna(colonna);
    } while (griglia.ColonnaSaltata(colonna) && colonna != partenza);
}

bool GrigliaTestoEnter(int righe, int colonne, int colonneFisse, int& riga, int& colonna)
{
    if (colonna + 1 < colonne) {
        ++colonna;
        return true;
    }
    if (riga + 1 >= righe)
        return false;
    ++riga;
    colonna = colonneFisse;
    return true;
}

} // namespace variz
