#include "platform/device/CredentialStore.h"

#include "platform/base/Error.h"
#include "platform/base/Logger.h"
#include "platform/device/Keychain.h"
#include "platform/device/Module.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace device {

namespace {

/// Whether the keyring's session bus may answer. On a Linux desktop the keyring is reached over the session
/// bus, and without a bus to ask the keychain library is not loaded: it would only fail.
bool sessionBusMayAnswer()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Where the bus libraries look, in their order: the address that they are given ("disabled:" says that
    // there is none), the user's bus in the runtime folder, and a bus started for the display.
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return address != "disabled:";
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime + "/bus").exists())
        return true;
    return qEnvironmentVariableIsSet("DISPLAY") && !QStandardPaths::findExecutable("dbus-launch").isEmpty();
#else
    return true;
#endif
}

void run(Keychain::Operation operation, const QString& service, const QString& key,
         const QString& secret = {}, QObject* owner = nullptr, CredentialStore::Answer answer = {})
{
    std::function<void(const std::optional<QString>&)> done;
    if (answer)
        done = [answer = std::move(answer)](const auto& secret) { base::guarded([&] { answer(secret); }); };
    const bool reachable = sessionBusMayAnswer();
    Keychain* keychain = reachable ? device::keychain() : nullptr;
    if (!keychain) {
        // Without a bus, or without the module, nothing is remembered, as without a keyring.
        if (!reachable)
            base::Logger::of<CredentialStore>().warn("The keyring is unavailable: {0}",
                                                     "there is no session bus");
        if (done)
            QMetaObject::invokeMethod(
                owner, [done] { done(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    keychain->run(operation, service, key, secret, owner,
                  {.done = done, .failed = [](const QString& reason) {
                       base::Logger::of<CredentialStore>().warn("The keyring is unavailable: {0}", reason);
                   }});
}

} // namespace

Keychain* keychain()
{
#ifdef BANDWISE_KEYCHAIN_MODULE
    static Keychain* const loaded = [] {
        const auto entry =
            reinterpret_cast<Keychain* (*)()>(moduleEntry(BANDWISE_KEYCHAIN_MODULE, "bandwiseKeychain"));
        return entry ? entry() : nullptr;
    }();
    return loaded;
#else
    // Where the system loads no modules, this one is linked in.
    return bandwiseKeychain();
#endif
}

void KeychainCredentialStore::read(const QString& key, QObject* owner, Answer answer)
{
    run(Keychain::Operation::Read, m_service, key, {}, owner, std::move(answer));
}

void KeychainCredentialStore::write(const QString& key, const QString& secret)
{
    run(Keychain::Operation::Write, m_service, key, secret);
}

void KeychainCredentialStore::remove(const QString& key)
{
    run(Keychain::Operation::Remove, m_service, key);
}

} // namespace device
