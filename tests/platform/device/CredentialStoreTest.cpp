/*
 * Writes, reads and removes a secret through the system keyring, or checks what happens when there
 * is none. Without a keyring a read must answer with nothing, a warning must be logged, and the
 * secret must not turn up in any file under the temporary home.
 */
#include "platform/device/CredentialStore.h"
#include "tests/support/Testing.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace {

/// tests/support/with-keyring gives the test a keyring of its own; anywhere else the keyring is put out of
/// reach.
bool hasKeyring()
{
    return qEnvironmentVariableIsSet("BANDWISE_TEST_KEYRING");
}

std::optional<QString> readBack(device::CredentialStore& store, const QString& key)
{
    QObject owner;
    // The outer optional tells whether an answer has come, the inner one whether there was a
    // secret. If the wait runs out, the result is the same as for no secret.
    std::optional<std::optional<QString>> answer;
    store.read(key, &owner, [&](const std::optional<QString>& secret) { answer = secret; });
    EXPECT_FALSE(answer) << "an answer comes through the event loop";
    EXPECT_TRUE(support::waitUntil([&] { return answer.has_value(); }));
    return answer.value_or(std::nullopt);
}

QStringList filesHolding(const QString& folder, const QByteArray& secret)
{
    QStringList files;
    // Hidden entries are included because settings folders often begin with a dot.
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        if (file.open(QFile::ReadOnly) && file.readAll().contains(secret))
            files << file.fileName();
    }
    return files;
}

} // namespace

TEST(CredentialStore, RemembersASecretInTheKeyringAndNowhereElse)
{
    const QTemporaryDir home;
    if (!hasKeyring()) {
        // The variables are set before the store is made, so that it finds no session bus and a
        // file written to the home or settings folders would land where the search looks.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            qputenv(variable, home.path().toUtf8());
        support::allowWarning("The keyring is unavailable");
    }

    device::KeychainCredentialStore store("BandwiseTest");
    store.write("mei@example.com", "sun rise");
    EXPECT_EQ(readBack(store, "mei@example.com"),
              hasKeyring() ? std::optional<QString>("sun rise") : std::nullopt);
    store.remove("mei@example.com");
    EXPECT_EQ(readBack(store, "mei@example.com"), std::nullopt);

    if (!hasKeyring()) {
        EXPECT_TRUE(support::wasLogged("The keyring is unavailable"));
        EXPECT_THAT(filesHolding(home.path(), "sun rise"), testing::IsEmpty());
    }
}
