#include "common/db/aliasesfile.h"
#include "common/core/errors.h"
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>

namespace variz {

namespace {

struct Line
{
    QByteArray raw;   // as in the file, without the line feed
    QString name;     // the alias of a top-level entry, else empty
    QString value;
    bool opensBlock = false;
};

QString unquote(QString v)
{
    v = v.trimmed();
    if (v.size() >= 2 && v.startsWith(u'"') && v.endsWith(u'"'))
        v = v.mid(1, v.size() - 2);
    return v;
}

std::vector<Line> parse(const QByteArray& content)
{
    std::vector<Line> lines;
    QList<QByteArray> raws = content.split('\n');
    if (!raws.isEmpty() && raws.last().isEmpty())
        raws.removeLast();
    int depth = 0;
    for (const QByteArray& raw : raws) {
        Line line{raw, {}, {}, false};
        const QString text = QString::fromUtf8(raw);
        QString body;
        bool quoted = false;
        int opens = 0, closes = 0;
        for (QChar c : text) {
            if (c == u'"')
                quoted = !quoted;
            else if (!quoted && c == u'#')
                break;
            else if (!quoted && c == u'{') {
                ++opens;
                continue;
            } else if (!quoted && c == u'}') {
                ++closes;
                continue;
            }
            body += c;
        }
        const qsizetype eq = body.indexOf(u'=');
        if (depth == 0 && eq > 0) {
            line.name = body.left(eq).trimmed();
            line.value = unquote(body.mid(eq + 1));
        }
        line.opensBlock = opens > 0;
        depth = std::max(0, depth + opens - closes);
        lines.push_back(std::move(line));
    }
    return lines;
}

QByteArray readAll(const QString& fileName)
{
    QFile f(fileName);
    if (!f.exists())
        return {};
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Impossibile leggere il file degli alias %1: %2")
                            .arg(fileName, f.errorString()));
    return f.readAll();
}

// The block of settings that belongs to the entry at index i: on its own line or on the
// next line that is not blank or a comment.
bool hasBlock(const std::vector<Line>& lines, size_t i)
{
    if (lines[i].opensBlock)
        return true;
    for (size_t j = i + 1; j < lines.size(); ++j) {
        const QByteArray t = lines[j].raw.trimmed();
        if (t.isEmpty() || t.startsWith('#'))
            continue;
        return t.startsWith('{');
    }
    return false;
}

class Writer
{
public:
    Writer(const QString& fileName, bool sharedReadable)
        : m_fileName(fileName)
        , m_sharedReadable(sharedReadable)
        , m_lock(fileName + QStringLiteral(".lock"))
    {
        m_lock.setStaleLockTime(30000);
        if (!m_lock.tryLock(10000))
            throw Exception(QStringLiteral("Il file degli alias %1 è in uso da un altro programma").arg(fileName));
    }

    void write(const std::vector<Line>& lines)
    {
        QByteArray content;
        for (const Line& l : lines)
            content += l.raw + '\n';
        write(content);
    }

    void write(const QByteArray& content)
    {
        struct stat before{};
        const bool existed = ::stat(QFile::encodeName(m_fileName).constData(), &before) == 0;
        QSaveFile f(m_fileName);
        if (!f.open(QIODevice::WriteOnly))
            throw Exception(QStringLiteral("Impossibile scrivere il file degli alias %1: %2")
                                .arg(m_fileName, f.errorString()));
        if (!existed)
            f.setPermissions(m_sharedReadable
                                 ? QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther
                                 : QFile::ReadOwner | QFile::WriteOwner);
        f.write(content);
        if (!f.commit())
            throw Exception(QStringLiteral("Impossibile scrivere il file degli alias %1: %2")
                                .arg(m_fileName, f.errorString()));
        const QByteArray path = QFile::encodeName(m_fileName);
        // The replacement is a new file: it keeps the owner and group of the old one (a
        // server's databases.conf is read by the server's own user through its group).
        if (existed && ::chown(path.constData(), before.st_uid, before.st_gid) != 0) {
            // Only root can give a file away; anyone else wrote a file of his own anyway.
        }
        // The engine reloads the file only when its time in seconds has changed.
        struct stat after{};
        if (existed && ::stat(path.constData(), &after) == 0 && after.st_mtim.tv_sec <= before.st_mtim.tv_sec) {
            struct timespec times[2];
            times[0].tv_sec = 0;
            times[0].tv_nsec = UTIME_OMIT;
            times[1].tv_sec = before.st_mtim.tv_sec + 1;
            times[1].tv_nsec = 0;
            ::utimensat(AT_FDCWD, path.constData(), times, 0);
        }
    }

private:
    QString m_fileName;
    bool m_sharedReadable;
    QLockFile m_lock;
};

} // namespace

AliasesFile::AliasesFile(QString fileName)
    : m_fileName(std::move(fileName))
{
}

std::vector<std::pair<QString, QString>> AliasesFile::entries() const
{
    std::vector<std::pair<QString, QString>> result;
    for (const Line& l : parse(readAll(m_fileName)))
        if (!l.name.isEmpty())
            result.emplace_back(l.name, l.value);
    return result;
}

QString AliasesFile::lookup(const QString& alias) const
{
    for (const auto& [name, path] : entries())
        if (name.compare(alias, Qt::CaseInsensitive) == 0)
            return path;
    return {};
}

bool AliasesFile::add(const QString& alias, const QString& path)
{
    if (!isValidAlias(alias))
        throw Exception(QStringLiteral("Alias non valido per il file degli alias: \"%1\"").arg(alias));
    if (!isValidPath(path))
        throw Exception(QStringLiteral("Percorso del database non valido per il file degli alias: \"%1\"").arg(path));
    Writer writer(m_fileName, m_sharedReadable);
    std::vector<Line> lines = parse(readAll(m_fileName));
    for (const Line& l : lines) {
        if (l.name.compare(alias, Qt::CaseInsensitive) != 0)
            continue;
        if (l.value == path)
            return false;
        throw Exception(QStringLiteral("L'alias %1 è già assegnato a un altro database (%2)").arg(l.name, l.value));
    }
    lines.push_back(Line{(alias + QStringLiteral(" = ") + path).toUtf8(), alias, path, false});
    writer.write(lines);
    return true;
}

bool AliasesFile::remove(const QString& alias)
{
    Writer writer(m_fileName, m_sharedReadable);
    std::vector<Line> lines = parse(readAll(m_fileName));
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].name.isEmpty() || lines[i].name.compare(alias, Qt::CaseInsensitive) != 0)
            continue;
        if (hasBlock(lines, i))
            throw Exception(QStringLiteral("L'alias %1 ha impostazioni proprie nel file degli alias: va rimosso a mano").arg(lines[i].name));
        lines.erase(lines.begin() + qsizetype(i));
        writer.write(lines);
        return true;
    }
    return false;
}

// Adds the wanted aliases that lines lack and re-points those that lead elsewhere; true when
// anything changed.
static bool mergeEntries(std::vector<Line>& lines, const std::vector<std::pair<QString, QString>>& wanted)
{
    bool changed = false;
    for (const auto& [alias, path] : wanted) {
        if (!AliasesFile::isValidAlias(alias) || !AliasesFile::isValidPath(path))
            continue;
        const Line entry{(alias + QStringLiteral(" = ") + path).toUtf8(), alias, path, false};
        auto it = std::find_if(lines.begin(), lines.end(), [&](const Line& l) {
            return l.name.compare(entry.name, Qt::CaseInsensitive) == 0;
        });
        if (it == lines.end())
            lines.push_back(entry);
        else if (it->value != path && !it->opensBlock)
            *it = entry;
        else
            continue;
        changed = true;
    }
    return changed;
}

bool AliasesFile::mergeFrom(const AliasesFile& source)
{
    const auto wanted = source.entries();
    // Every program start merges: when nothing is missing (the usual case) nothing is locked
    // or written, so many programs starting at once do not queue on the lock.
    std::vector<Line> current = parse(readAll(m_fileName));
    if (!mergeEntries(current, wanted))
        return false;
    Writer writer(m_fileName, m_sharedReadable);
    std::vector<Line> lines = parse(readAll(m_fileName));
    if (mergeEntries(lines, wanted)) {
        writer.write(lines);
        return true;
    }
    return false;
}

bool AliasesFile::isValidAlias(const QString& alias)
{
    static const QString extra = QStringLiteral("!$%&'()+,-.;[]^_~@");
    if (alias.isEmpty())
        return false;
    for (QChar c : alias) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
            || extra.contains(c);
        if (!ok)
            return false;
    }
    return true;
}

bool AliasesFile::isValidPath(const QString& path)
{
    if (path.isEmpty() || !path.startsWith(u'/') || path.trimmed() != path)
        return false;
    for (QChar c : path) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'"' || c == u'#' || c == u'$' || c == u'{'
            || c == u'}')
            return false;
    }
    return true;
}

} // namespace variz
