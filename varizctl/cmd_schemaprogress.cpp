#include "varizctl/cmd_schemaprogress.h"

namespace varizctl {

void TerminalProgress::start(const QString& caption, int maximum)
{
    m_maximum = maximum > 0 ? maximum : 100;
    m_last = -1;
    m_open = true;
    m_err << caption << "\n";
    m_err.flush();
}

void TerminalProgress::step(int position, const QString&)
{
    if (!m_open || position == m_last)
        return;
    m_last = position;
    m_err << "\r" << qRound(100.0 * position / m_maximum) << "%";
    m_err.flush();
}

void TerminalProgress::finish()
{
    if (!m_open)
        return;
    m_open = false;
    m_err << "\n";
    m_err.flush();
}

bool ParseDatabaseKind(const QString& text, int& kind)
{
    const QString t = text.trimmed().toLower();
    if (t == u"azienda" || t == u"company" || t == u"0")
        kind = 0;
    else if (t == u"alt" || t == u"archive" || t == u"archivio" || t == u"1")
        kind = 1;
    else if (t == u"cfg" || t == u"configuration" || t == u"configurazione" || t == u"2")
        kind = 2;
    else
        return false;
    return true;
}

} // namespace varizctl
