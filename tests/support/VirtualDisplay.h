#pragma once

#include <QByteArray>
#include <QProcess>

namespace Testing {

/// An X server of its own, with no screen but memory, for as long as the object lives.
class VirtualDisplay {
public:
    /// Throws when the server can't be started.
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    /// Such as ":3", for DISPLAY.
    const QByteArray& Name() const { return m_Name; }
    qint64 ProcessId() const { return m_Server.processId(); }

private:
    QProcess m_Server;
    QByteArray m_Name;
};

} // namespace Testing
