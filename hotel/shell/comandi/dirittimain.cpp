#include "hotel/shell/comandi/dirittimain.h"
#include "common/core/errors.h"
#include "common/db/programcontext.h"
#include "common/text/textescape.h"
#include "hotel/shell/comandi/comandimain.h"

namespace variz {

const QString TDirittiMain::kNonAutorizzato =
    QStringLiteral("L'utente attuale non ha i privilegi necessari per eseguire questa operazione.");

TDirittiMain::TDirittiMain()
{
    for (const TComandoMain& c : TabellaComandiMain()) {
        m_tag.insert(c.nome, 0);
        if (!c.diritto.isEmpty())
            m_tag.insert(c.diritto, 0);
    }
    // Items checked by routines of the main window rather than by their own command.
    for (const char* n : {"itmMenuGestioneTavoli", "itmMenuAzzeramenti"})
        m_tag.insert(QString::fromLatin1(n), 0);
}

void TDirittiMain::AggiungiComponente(const QString& nome)
{
    if (!m_tag.contains(nome))
        m_tag.insert(nome, 0);
}

bool TDirittiMain::ImpostaTag(const QString& nome, int tag)
{
    auto it = m_tag.find(nome);
    if (it == m_tag.end())
        return false;
    *it = tag;
    return true;
}

void TDirittiMain::ApplicaRestrizioni(const QStringList& menulist)
{
    for (const QString& n : menulist)
        ImpostaTag(n, 1);
}

void TDirittiMain::TogliRestrizioni(const QStringList& menulist)
{
    for (const QString& n : menulist)
        ImpostaTag(n, 0);
}

void TDirittiMain::CheckUser(const QString& item, const QString& caption) const
{
    if (Tag(item) == 1)
        throw Exception(kNonAutorizzato);
    WriteLog(TogliAmpersand(caption));
}

} // namespace variz
