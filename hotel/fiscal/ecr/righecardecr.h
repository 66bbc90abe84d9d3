#pragma once
// The card lines of a receipt trailer, shared by the receipt renderers with their own
// labels: the balance (only with a fifth note text), the points, the holder's name (two
// lines when it holds "§") and the card number, each under its switch. One group per item.
#include <QList>
#include <QString>
#include <QStringList>

namespace variz {

class TFattura;
struct TFormatSettings;
struct TImpostazioniECR;

struct TEtichetteCardECR
{
    QStringList saldo;          // lines of the balance, "%1" for the amount (two decimals)
    QString punti, nome, nomeSeguito, numero;   // "%1" for the value
    bool normalizzaNome = true;
    QString formatoSaldo = QStringLiteral("%.2f");   // the balance's format
    const TFormatSettings* formato = nullptr;         // its separators; null: the settings' own
    int larghezza = 0, larghezzaNome = 0;             // lines cut to these widths (0: uncut)
};

QList<QStringList> RigheCardECR(const TFattura& fattura, const TImpostazioniECR& imp, const TEtichetteCardECR& etichette);

} // namespace variz
