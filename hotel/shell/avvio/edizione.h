#pragma once
// The edition the back office runs as: named by "/p:" (any case) or by the executable's name
// (lower-cased, first letter upper-cased, then compared exactly), tested in the order Rezu,
// Orlevo, Variz, Dirodo, Beach. Editions: 1 hotel, 2 restaurant, 3 hotel plus, 4 beauty,
// 5 beach.
#include <QString>
#include <optional>

namespace variz {

struct TEdizione
{
    int prgVersion = 0;
    QString nomeEdizione;
};

// executableName: the file name of the program, with or without folder and extension.
std::optional<TEdizione> RiconosciEdizione(const QString& prgVersionSwitch, const QString& executableName);
// The application title of an edition ("Stayvane" ...); empty for an unknown one.
QString TitoloApplicazione(int prgVersion);

} // namespace variz
