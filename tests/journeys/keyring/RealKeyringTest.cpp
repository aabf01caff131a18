#include "framework/common/model/ConfigProxy.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/LocalStore.h"
#include "tests/support/AppTest.h"
#include "tests/support/Testing.h"

#include <QDirIterator>

namespace {

/// With the platform's own keyring, which tests/support/with-keyring starts in a home folder of its own.
class RealKeyring : public support::AppTest {
protected:
    RealKeyring()
    {
        // The fake device keeps references to the stores in memory.
        m_memory = std::exchange(device.credentials,
                                 std::make_unique<device::KeychainCredentialStore>("Bandwise journeys"));
        m_memoryStore =
            std::exchange(device.localStore,
                          std::make_unique<device::FileLocalStore>(qEnvironmentVariable("HOME") + "/store"));
    }

    /// What the keyring holds for the remembered sign-in, read by a client of its own.
    std::optional<QString> remembered()
    {
        std::optional<std::optional<QString>> answer;
        device::KeychainCredentialStore("Bandwise journeys")
            .read("login/user", &m_reader, [&](const auto& secret) { answer = secret; });
        EXPECT_TRUE(support::waitUntil([&] { return answer.has_value(); }));
        return answer.value_or(std::nullopt);
    }

    /// Every file under the home folder that holds `text` as it is.
    static QStringList filesHolding(const QString& text)
    {
        QStringList holders;
        QDirIterator files(qEnvironmentVariable("HOME"), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
                holders.append(file.fileName());
        }
        return holders;
    }

private:
    std::unique_ptr<device::CredentialStore> m_memory;
    std::unique_ptr<device::LocalStore> m_memoryStore;
    QObject m_reader;
};

TEST_F(RealKeyring, RemembersTheLearnerOverARestartWithThePasswordInNoFileOrLog)
{
    ASSERT_TRUE(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) << "Run me through with-keyring";
    launch();
    submitSignIn(MEI, PASSWORD);
    ASSERT_EQ(appState(), "title");

    launch();
    ASSERT_TRUE(support::waitUntil([this] { return appState() != u"login" && appState() != u"loading"; }));
    settle();
    EXPECT_EQ(appState(), "title");
    EXPECT_EQ(proxy<common::ConfigProxy>().getConfig().email, MEI);
    EXPECT_EQ(remembered(), PASSWORD);

    EXPECT_THAT(filesHolding(MEI), testing::SizeIs(1)) << "the local store names the learner";
    EXPECT_THAT(filesHolding(PASSWORD), testing::IsEmpty());
    EXPECT_FALSE(support::wasLogged(PASSWORD));

    signOut();
    EXPECT_EQ(appState(), "login");
    EXPECT_EQ(remembered(), std::nullopt);
    launch();
    EXPECT_EQ(appState(), "login");
}

} // namespace
