#include "hotel/shell/avvio/edizione.h"
#include <QFileInfo>

namespace variz {

namespace {

struct Voce
{
    const char* nome;
    int versione;
};
constexpr Voce kEdizioni[] = {{"Rezu", 3}, {"Orlevo", 2}, {"Variz", 1}, {"Dirodo", 4}, {"Beach", 5}};

std::optional<TEdizione> cerca(const QString& nome, Qt::CaseSensitivity cs)
{
    for (const Voce& v : kEdizioni)
        if (nome.compare(QLatin1String(v.nome), cs) == 0)
            return TEdizione{v.versione, QString::fromLatin1(v.nome)};
    return std::nullopt;
}

} // namespace

std::optional<TEdizione> RiconosciEdizione(const QString& prgVersionSwitch, const QString& executableName)
{
    if (auto e = cerca(prgVersionSwitch, Qt::CaseInsensitive))
        return e;
    QString nome = QFileInfo(executableName).completeBaseName().toLower();
    if (!nome.isEmpty() && nome[0] >= u'a' && nome[0] <= u'z')
        nome[0] = nome[0].toUpper();
    return cerca(nome, Qt::CaseSensitive);
}

QString TitoloApplicazione(int prgVersion)
{
    switch (prgVersion) {
    case 1: return QStringLiteral("Stayvane");
    case 2: return QStringLiteral("Orlevane");
    case 3: return QStringLiteral("Stayvane Rezu");
    case 4: return QStringLiteral("Glowvane");
    case 5: return QStringLiteral("Shorevane");
    default: return {};
    }
}

} // namespace variz
