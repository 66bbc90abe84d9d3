#pragma once
// IsolatedEnvironment: the environment for a program that a test starts (varizctl and the
// others): home, XDG folders, runtime folder and configuration folder inside a folder of the
// test's own, and none of the user's installation key or passwords. A test run with it never
// reads nor writes the user's real ~/.local/share/variz or ~/.config/variz. The configuration
// home is not ~/.config, so that a program that ignores XDG_CONFIG_HOME is caught.
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

namespace variz::test {

class IsolatedEnvironment
{
public:
    // Makes the folders under root (which must exist); valid() tells whether it could.
    explicit IsolatedEnvironment(const QString& root) : m_home(QDir(root).filePath(QStringLiteral("home")))
    {
        m_valid = true;
        for (const char* sub :
             {"", "/.config", "/xdg-config", "/.local/share", "/.cache", "/.local/state", "/run", "/etc"})
            m_valid = QDir().mkpath(m_home + QLatin1String(sub)) && m_valid;
        QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        // Nothing of the user's own installation may leak into the run.
        for (const char* name : {"VARIZ_INSTALLATION_KEY", "VARIZ_DB_PASSWORD", "VARIZ_SMTP_PASSWORD", "ISC_USER",
                                 "ISC_PASSWORD"})
            m_env.remove(QLatin1String(name));
        m_env.insert(QStringLiteral("HOME"), m_home);
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome());
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        m_env.insert(QStringLiteral("XDG_CACHE_HOME"), m_home + QStringLiteral("/.cache"));
        m_env.insert(QStringLiteral("XDG_STATE_HOME"), m_home + QStringLiteral("/.local/state"));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir());
        m_env.insert(QStringLiteral("VARIZ_CONFIG_DIR"), configDir());
    }

    bool valid() const { return m_valid; }
    QProcessEnvironment& env() { return m_env; }
    const QProcessEnvironment& env() const { return m_env; }

    QString home() const { return m_home; }
    // XDG_CONFIG_HOME.
    QString configHome() const { return m_home + QStringLiteral("/xdg-config"); }
    // ~/.config: where the installation key was kept before XDG_CONFIG_HOME was followed.
    QString legacyConfigHome() const { return m_home + QStringLiteral("/.config"); }
    QString dataHome() const { return m_home + QStringLiteral("/.local/share"); }
    QString runtimeDir() const { return m_home + QStringLiteral("/run"); }
    // VARIZ_CONFIG_DIR: where the connection settings are read.
    QString configDir() const { return m_home + QStringLiteral("/etc"); }
    // Where the programs look for the installation key when none is named.
    QString defaultKeyFile() const { return configHome() + QStringLiteral("/variz/installation.key"); }
    QString legacyKeyFile() const { return legacyConfigHome() + QStringLiteral("/variz/installation.key"); }

private:
    QString m_home;
    QProcessEnvironment m_env;
    bool m_valid = false;
};

} // namespace variz::test
