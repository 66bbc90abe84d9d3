#pragma once
// The article catalogue's records (PIATTI, CPIATTI and their side tables) as every reader and
// writer must see them: the conditions that tell articles, variations and sub-variations
// apart, the text entry of the one-character flags, the button previews and the alias rule.
// The data module's datasets and the catalogue windows call these; nothing here keeps state.
#include <QString>
#include <QStringList>
#include <optional>

namespace variz {

class Connection;
class Transaction;

// The one-character flag: "S" yes, a single blank no; never null.
inline const QString FlagSi = QStringLiteral("S");
inline const QString FlagNo = QStringLiteral(" ");

// The kinds of catalogue row, as conditions on PIATTI (qualified with the alias when given,
// "P" gives "P.VARIAZIONE ..."). Every list, lookup and check of the catalogue uses these.
QString CondizioneArticolo(const QString& alias = {});
QString CondizioneVariazione(const QString& alias = {});
QString CondizioneSottoVariazione(const QString& alias = {});

// A universal variation's alias begins with "UNIV-", in any case.
bool IsAliasUniversale(const QString& alias);

// A flag typed as text: "S", "T", "V" or "Y" as first character (either case) store "S",
// anything else (empty included) a blank.
QString FlagDaTesto(const QString& testo);
// The PIATTI flags that the data module lets users type as text (through FlagDaTesto).
const QStringList& FlagTestualiPiatti();
inline QString FlagDaBool(bool value) { return value ? FlagSi : FlagNo; }
inline bool IsFlagSi(const QString& flag) { return flag == FlagSi; }

// The four lines of a button preview of width characters: without a line break the text's
// first and second width characters; else its lines (CR LF or LF), trimmed, at most four,
// each cut to width. An empty text gives four empty lines.
QStringList AnteprimaPulsante(const QString& testo, int larghezza);
// The handheld button (DESCBREVE, 9 characters) and the self-order button (DESCRIZIONE, 22).
constexpr int LarghezzaAnteprimaPalmare = 9;
constexpr int LarghezzaAnteprimaSelfOrder = 22;

// The alias rule of a PIATTI row being posted: on insert (codice empty) an alias that is not
// empty and not universal must not be in use; on edit the same only when the alias differs
// from aliasIniziale, and the row's own code does not count. A clash raises
// "Alias già presente.". The alias is a bound parameter.
void ControllaAliasPiatto(Connection& conn, Transaction* tr, const QString& alias,
                          std::optional<int> codice = std::nullopt, const QString& aliasIniziale = {});

} // namespace variz
