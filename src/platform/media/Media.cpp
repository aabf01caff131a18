#include "platform/media/Media.h"

#include "platform/device/Module.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace media {

Services* services()
{
#ifdef BANDWISE_MEDIA_MODULE
    static Services* const loaded = [] {
        const auto entry = reinterpret_cast<Services* (*)()>(
            device::moduleEntry(BANDWISE_MEDIA_MODULE, "bandwiseMediaServices"));
        return entry ? entry() : nullptr;
    }();
    return loaded;
#else
    // Where the system loads no modules, this one is linked in.
    return bandwiseMediaServices();
#endif
}

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
namespace {

/// A client configuration that names the server.
bool namesServer(const QString& path)
{
    static const QRegularExpression SERVER(R"(^\s*default-server\s*=\s*\S)",
                                           QRegularExpression::MultilineOption);
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) && SERVER.match(file.readAll()).hasMatch();
}

} // namespace
#endif

bool soundServerMayAnswer()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Where the client library looks, in its order: the address that it is given, the one that its
    // configuration names, then the sockets of the user's server and of the system's.
    if (qEnvironmentVariableIsSet("PULSE_SERVER"))
        return true;
    // The configuration that it is given, else the user's, else the system's with the system's additions.
    QStringList configurations{qEnvironmentVariable("PULSE_CLIENTCONFIG")};
    if (configurations.first().isEmpty()) {
        const QString user = qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + "/.config");
        configurations = {QFile::exists(user + "/pulse/client.conf") ? user + "/pulse/client.conf"
                                                                     : "/etc/pulse/client.conf"};
        const QDir shared("/etc/pulse/client.conf.d");
        for (const QString& name : shared.entryList({"*.conf"}, QDir::Files))
            configurations << shared.filePath(name);
    }
    for (const QString& configuration : configurations) {
        if (namesServer(configuration))
            return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Without a runtime folder the library finds its folder by other means, which only it knows.
    if (runtime.isEmpty())
        return true;
    const QString own = qEnvironmentVariable("PULSE_RUNTIME_PATH", runtime + "/pulse");
    for (const QString& socket :
         {own + "/native", QString("/run/pulse/native"), QString("/var/run/pulse/native")}) {
        if (QFile::exists(socket))
            return true;
    }
    return false;
#else
    return true;
#endif
}

} // namespace media
