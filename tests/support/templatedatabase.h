#pragma once
// TemplateDatabase: a database file built once and then copied by every test process (and
// benchmark) that starts from it. CTest runs each test in a process of its own, so a
// template kept in memory would be rebuilt by every test.
//
// The files live in one folder of the build tree (VARIZ_TEMPLATE_DIR, or the environment
// variable of the same name), named after the template and a key: whatever decides the
// template's content (the update script, the executable that builds it). A changed key
// gives a new file. CTest empties the folder at the start of each run (the fixture
// "templates" in tests/CMakeLists.txt), so a template is built at most once per run.
//
// Processes running side by side (ctest -j) build a template once: the builder holds an
// exclusive lock on "<file>.lock", builds into a name of its own and renames the result
// into place, so a file under the final name is always complete; the others wait on the
// lock and find it built.
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#ifndef VARIZ_TEMPLATE_DIR
#error "VARIZ_TEMPLATE_DIR must name the folder of the template databases"
#endif

namespace variz::test {

inline QString TemplateFolder()
{
    const QString env = qEnvironmentVariable("VARIZ_TEMPLATE_DIR");
    return env.isEmpty() ? QStringLiteral(VARIZ_TEMPLATE_DIR) : env;
}

// The identity of the running executable (path, size, time of change): the key of
// templates that the test's own code builds, which change only when the test is rebuilt.
inline QByteArray ExecutableIdentity()
{
    const QFileInfo exe(QFile::symLinkTarget(QStringLiteral("/proc/self/exe")));
    return exe.absoluteFilePath().toUtf8() + '|' + QByteArray::number(exe.size()) + '|' +
           QByteArray::number(exe.lastModified().toMSecsSinceEpoch());
}

namespace detail {

class TemplateLock
{
public:
    explicit TemplateLock(const QString& path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_fd < 0)
            throw std::runtime_error("cannot open the template lock " + path.toStdString());
        while (::flock(m_fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                ::close(m_fd);
                throw std::runtime_error("cannot lock " + path.toStdString());
            }
        }
    }
    ~TemplateLock() { ::close(m_fd); } // closing releases the lock
    TemplateLock(const TemplateLock&) = delete;
    TemplateLock& operator=(const TemplateLock&) = delete;

private:
    int m_fd = -1;
};

} // namespace detail

// The path of the template "name" for key, built by build(path) when missing. build
// creates the database at the path it is given (which does not exist yet). Raises
// std::runtime_error when the folder cannot be made or the build fails.
inline QString TemplateDatabase(const QString& name, const QByteArray& key,
                                const std::function<void(const QString& path)>& build)
{
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8() + '\0' + key, QCryptographicHash::Sha256).toHex().left(16);
    const QString folder = TemplateFolder();
    const QString file = QDir(folder).filePath(name + u'-' + QString::fromLatin1(hash) + QStringLiteral(".fdb"));
    if (QFileInfo::exists(file))
        return file;
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    detail::TemplateLock lock(file + QStringLiteral(".lock"));
    if (QFileInfo::exists(file))
        return file; // another process built it while this one waited
    const QString partial = file + QStringLiteral(".") + QString::number(::getpid()) + QStringLiteral(".part");
    QFile::remove(partial);
    try {
        build(partial);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(file).constData()) != 0) {
        QFile::remove(partial);
        throw std::runtime_error("cannot put the template in place: " + file.toStdString());
    }
    return file;
}

// A copy of the template at target, readable and writable by its owner only. Raises when
// the copy fails: a template that vanished (another run emptied the folder) is built again.
inline void CopyTemplateDatabase(const std::function<QString()>& templatePath, const QString& target)
{
    for (int attempt = 0;; ++attempt) {
        const QString source = templatePath();
        QFile::remove(target);
        if (QFile::copy(source, target)) {
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
            return;
        }
        if (attempt > 0 || QFileInfo::exists(source))
            throw std::runtime_error("cannot copy " + source.toStdString() + " to " + target.toStdString());
    }
}

} // namespace variz::test
