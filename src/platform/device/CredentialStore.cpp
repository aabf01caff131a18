#include "platform/device/CredentialStore.h"

#include "platform/base/Error.h"
#include "platform/base/Logger.h"
#include "platform/device/Keychain.h"
#include "platform/device/Module.h"

namespace device {

namespace {

void run(Keychain::Operation operation, const QString& service, const QString& key,
         const QString& secret = {}, QObject* owner = nullptr, CredentialStore::Answer answer = {})
{
    std::function<void(const std::optional<QString>&)> done;
    if (answer)
        done = [answer = std::move(answer)](const auto& secret) { base::guarded([&] { answer(secret); }); };
    Keychain* keychain = device::keychain();
    if (!keychain) {
        // Without the module nothing is remembered, as without a keyring.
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
