#include "hotel/shell/jobs/programmicompagni.h"
#include "hotel/shell/jobs/tabellatimer.h"
#include <QDir>

namespace variz {

bool TProgrammiCompagni::Avvia(const TProgrammaCompagno& programma)
{
    if (InEsecuzione(programma.nome))
        return false;
    const ProcessHandle h = m_sistema.avvia(programma.programma, programma.parametri);
    if (!h.isValid()) {
        m_avviati.remove(programma.nome);
        return false;
    }
    m_avviati.insert(programma.nome, h);
    return true;
}

bool TProgrammiCompagni::InEsecuzione(const QString& nome) const
{
    const auto it = m_avviati.constFind(nome);
    return it != m_avviati.cend() && m_sistema.vivo(*it);
}

QStringList TProgrammiCompagni::Termina(const QStringList& nomi, int timeoutMs)
{
    QStringList terminati;
    for (auto it = m_avviati.begin(); it != m_avviati.end();) {
        if (!nomi.isEmpty() && !nomi.contains(it.key(), Qt::CaseInsensitive)) {
            ++it;
            continue;
        }
        if (m_sistema.vivo(*it)) {
            m_sistema.termina(*it, timeoutMs);
            terminati << it.key();
        }
        it = m_avviati.erase(it);
    }
    terminati.sort();
    return terminati;
}

QString NomeSatellite(int tipoSistema, int tipoHost)
{
    if (tipoSistema != 0)
        return tipoHost != 0 ? QStringLiteral("Mobivox") : QStringLiteral("Pockvox");
    return tipoHost != 0 ? QStringLiteral("Tapvox") : QStringLiteral("Ordervox");
}

bool ESatellite(const QString& nome)
{
    for (const char* s : {"Ordervox", "Pockvox", "Tapvox", "Mobivox"})
        if (nome == QLatin1String(s))
            return true;
    return false;
}

QList<TProgrammaCompagno> ProgrammiCompagniAvvio(const TImpostazioniTimer& imp, const QString& cartella)
{
    const QDir dir(cartella);
    QList<TProgrammaCompagno> lista;
    if (imp.Si("HR_Ext2Attivo")) {
        const QString nome = NomeSatellite(imp.Intero("2Ext_Palm_TipoSistema", 0), imp.Intero("2Ext_Palm_TipoHost", 0));
        // The tablet host lives in its own folder, the others beside the program.
        const QString percorso = nome == QLatin1String("Tapvox") ? QStringLiteral("Tapvox/Tapvox") : nome;
        lista << TProgrammaCompagno{nome, dir.filePath(percorso), QStringLiteral("/AutoConnect")};
    }
    if (imp.Si("HR_Ext7Attivo") && imp.Si("7Ext_Rc_AutoStartHost"))
        lista << TProgrammaCompagno{QStringLiteral("Regivox"), dir.filePath(QStringLiteral("Regivox/Regivox")), {}};
    if (imp.Si("HR_ZNH_StartHost"))
        lista << TProgrammaCompagno{QStringLiteral("ZentroHost"), dir.filePath(QStringLiteral("ZentroHost")), {}};
    if (imp.Si("R_MB_Abilita"))
        lista << TProgrammaCompagno{QStringLiteral("Menuvox"), dir.filePath(QStringLiteral("Menuvox/Menuvox")), {}};
    if (imp.Si("HR_ClientoraEnabled"))
        lista << TProgrammaCompagno{QStringLiteral("Clientora"), dir.filePath(QStringLiteral("Clientora/Clientora")), {}};
    return lista;
}

} // namespace variz
