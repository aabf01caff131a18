#pragma once

#include <QProcess>
#include <QString>

namespace bench {

/// An X display of its own, ended with this object. Started here rather than by a wrapper script, which can
/// leave its server running when it fails to clean up after itself.
class Display {
public:
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// As the DISPLAY variable gives it.
    const QString& name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

} // namespace bench
