#pragma once
// A stand-in for systemd's manager and units on a private bus: enough of GetUnit, LoadUnit
// and the unit properties for the service-state reader.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <QString>

namespace variz::test {

struct FakeUnitState
{
    QString loadState = QStringLiteral("loaded");
    QString activeState;
    QString subState;
    QString freezerState = QStringLiteral("running");
    bool loaded = true; // whether GetUnit knows it without loading
};

class FakeUnit : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Unit")
    Q_PROPERTY(QString LoadState READ loadState)
    Q_PROPERTY(QString ActiveState READ activeState)
    Q_PROPERTY(QString SubState READ subState)
    Q_PROPERTY(QString FreezerState READ freezerState)

public:
    explicit FakeUnit(const FakeUnitState& state) : m_state(state) {}
    QString loadState() const { return m_state.loadState; }
    QString activeState() const { return m_state.activeState; }
    QString subState() const { return m_state.subState; }
    QString freezerState() const { return m_state.freezerState; }

private:
    FakeUnitState m_state;
};

class FakeManager : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.systemd1.Manager")

public:
    FakeManager(const QDBusConnection& bus, const QMap<QString, FakeUnitState>& units)
        : m_bus(bus), m_units(units)
    {
    }
    // The calls received, "GetUnit x.service" and "LoadUnit x.service".
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }

    static QString unitPath(const QString& unit)
    {
        QString label;
        for (QChar c : unit) {
            if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
                label += c;
            else
                label += QStringLiteral("_%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        }
        return QStringLiteral("/org/freedesktop/systemd1/unit/") + label;
    }

public slots:
    QDBusObjectPath GetUnit(const QString& unit)
    {
        record(QStringLiteral("GetUnit ") + unit);
        if (unit == QStringLiteral("secret.service")) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("Access denied"));
            return {};
        }
        auto it = m_units.find(unit);
        if (it == m_units.end() || !it->loaded) {
            sendErrorReply(QStringLiteral("org.freedesktop.systemd1.NoSuchUnit"),
                           QStringLiteral("Unit %1 not loaded.").arg(unit));
            return {};
        }
        return QDBusObjectPath(publish(unit, *it));
    }

    // Like systemd, loading a unit without a unit file still gives a unit, "not-found".
    QDBusObjectPath LoadUnit(const QString& unit)
    {
        record(QStringLiteral("LoadUnit ") + unit);
        auto it = m_units.find(unit);
        if (it == m_units.end()) {
            FakeUnitState missing;
            missing.loadState = QStringLiteral("not-found");
            missing.activeState = QStringLiteral("inactive");
            missing.subState = QStringLiteral("dead");
            it = m_units.insert(unit, missing);
        }
        it->loaded = true;
        return QDBusObjectPath(publish(unit, *it));
    }

private:
    void record(const QString& call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << call;
    }

    QString publish(const QString& unit, const FakeUnitState& state)
    {
        const QString path = unitPath(unit);
        if (!m_published.contains(path)) {
            auto* object = new FakeUnit(state);
            object->moveToThread(thread());
            object->setParent(this);
            m_bus.registerObject(path, object, QDBusConnection::ExportAllProperties);
            m_published.insert(path);
        }
        return path;
    }

    QDBusConnection m_bus;
    QMap<QString, FakeUnitState> m_units;
    QSet<QString> m_published;
    mutable QMutex m_mutex;
    QStringList m_calls;
};

} // namespace variz::test
