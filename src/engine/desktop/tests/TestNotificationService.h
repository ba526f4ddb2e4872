#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace Testing {

/// A notification service of its own on a private session bus, which remembers what it was asked to show.
class TestNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList Summaries;

public slots:
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&, const QStringList&,
        const QVariantMap&, int)
    {
        Summaries << summary;
        return static_cast<uint>(Summaries.size()) + 40;
    }
};

} // namespace Testing
