/*
 * Checks how Config puts its settings together from three sources: the settings file, then the
 * start parameters, then the account data from the server. Each test loads a small file into the
 * fixture's config and merges the later sources on top, in the order in which the application
 * would get them. The account can be merged again and again, so several tests check that nothing
 * from an earlier merge lingers. A fake device supplies the clock and the network.
 */
#include "framework/common/vo/config/Config.h"

#include "framework/kvt/vo/account/Account.h"
#include "platform/amf/Value.h"
#include "platform/xml/Parser.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Paths.h"
#include "tests/support/Testing.h"

#include <QFile>

namespace {

using amf::Value;
using common::ChannelObject;
using common::Config;

Value title(int productCode, const QString& location)
{
    return Value::object({{"productCode", productCode}, {"contentLocation", location}});
}

// Shapes the reply of the account call: licence attributes travel as a list of key and value pairs
// and not as fields. The id 7 and the prefix SCHOOL are fixed, and the tests expect them back.
Value accountData(amf::Array titles, const QMap<QString, QString>& attributes = {})
{
    amf::Array entries;
    for (const auto& [key, value] : attributes.asKeyValueRange())
        entries.push_back(Value::object({{"licenceKey", key}, {"licenceValue", value}}));
    const Value account = Value::object({{"id", 7}, {"titles", titles}, {"licenceAttributes", entries}});
    return Value::object({{"account", account}, {"prefix", "SCHOOL"}});
}

class ConfigTest : public testing::Test {
protected:
    // Wraps the settings in the root element and merges them into the config as it stands, so
    // defaults remain wherever a test gives nothing.
    void load(const QString& settings)
    {
        config.mergeFileData(xml::parse("<config>" + settings + "</config>"));
    }

    // Declared before the config, which is built from it and is destroyed first.
    support::FakeDevice device;
    Config config{device};
};

TEST_F(ConfigTest, EmptySettingsCountAsAbsentAndFlagsNeedTheExactWord)
{
    // An element that is empty or holds only a space leaves the default in place. TRUE in capitals
    // does not switch a flag on, and a setting is found however deep it is nested.
    load("<courseFile/><id> </id><remoteService/><rememberLogin>TRUE</rememberLogin>"
         "<deep><er><useCacheBuster>true</useCacheBuster></er></deep>");

    EXPECT_EQ(config.paths.menuFilename, "menu.xml");
    EXPECT_EQ(config.configID, "-");
    EXPECT_EQ(config.remoteService, "LumioService");
    EXPECT_FALSE(config.dbHost);
    EXPECT_FALSE(config.rememberLogin);
    EXPECT_TRUE(config.useCacheBuster);
}

TEST_F(ConfigTest, EveryShippedFileNamesItsLanguageAndPlatform)
{
    for (const auto& [name, language, platform] :
         {std::tuple("android-config-en", "EN", "android"),
          std::tuple("android-config-zh-CN", "ZH", "android"), std::tuple("ios-config-en", "EN", "ipad"),
          std::tuple("ios-config-zh-CN", "ZH", "ipad")}) {
        SCOPED_TRACE(name);
        QFile file(support::sourcePath(QString("config/%1.xml").arg(name)));
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        Config shipped(device);
        shipped.mergeFileData(xml::parseBytes(file.readAll()));
        // Merged even without parameters, as at a plain start, so the values below are those of
        // the file alone.
        shipped.mergeParameters({});

        EXPECT_EQ(shipped.languageCode(), language);
        EXPECT_EQ(shipped.platform.toLower(), QString("tablet|") + platform);
        EXPECT_TRUE(shipped.remoteGateway.startsWith("http://127.0.0.1:8642/gateway/"));
        EXPECT_EQ(shipped.channels.size(), 2);
    }
}

TEST_F(ConfigTest, ParametersWinOverTheFileAndFillItsDomains)
{
    load("<dbHost>2</dbHost><remoteDomain>https://maker.example.com/</remoteDomain>"
         "<remoteGateway>{currentDomain}rpc/</remoteGateway><contentPath>{remoteDomain}content/</"
         "contentPath>");
    config.mergeParameters({{"dbHost", "5"},
                            {"server", "school.example.org"},
                            {"protocol", "https://"},
                            {"course", "12"},
                            {"sessionID", "abc"},
                            {"scorm", "false"},
                            {"rootID", "9"},
                            {"colour", "red"}});

    EXPECT_EQ(config.dbHost, 5);
    EXPECT_EQ(config.remoteGateway, "https://school.example.org/rpc/");
    EXPECT_EQ(config.contentRoot, "https://maker.example.com/content/");
    EXPECT_EQ(config.courseID, "12");
    EXPECT_EQ(config.phpSessionID(), "abc");
    // The parameter's presence is what counts, so even "false" turns this on.
    EXPECT_TRUE(config.scorm);
    // Names that Config has no setting for are kept here and not dropped.
    EXPECT_EQ(config.otherParameters.keys(), QStringList({"colour", "rootID"}));
    EXPECT_EQ(config.retainedParameters.keys(), QStringList({"dbHost", "rootID"}));
}

TEST_F(ConfigTest, TheWebSessionIdInterleavesTheTimeWithRandomCharacters)
{
    const QString id = config.phpSessionID();
    QString pattern = "lumio";
    // Each digit of the time is followed by one random character, so a time that begins 174 gives
    // an id like lumio1a7b4c. The match needs the fake clock to show the same time here as when
    // the id was made.
    for (const QChar digit : QString::number(device.time.now().toMSecsSinceEpoch()))
        pattern += digit + QString("[A-Za-z0-9]");

    EXPECT_THAT(id.toStdString(), testing::MatchesRegex(pattern.toStdString()));
    // The id is made at the first request and then kept, since a new one on each request would
    // lose the sign-in. Only clearing it brings another.
    EXPECT_EQ(config.phpSessionID(), id);
    config.clearPhpSessionID();
    EXPECT_NE(config.phpSessionID(), id);
}

TEST_F(ConfigTest, EachAccountMergeFillsThePlaceholdersAnew)
{
    // The placeholders must survive a merge. If the first account were written into the stored
    // text, the second would find nothing left to fill.
    load("<contentPath>root/</contentPath><language>EN</language>"
         "<courseFile>menu-{productCode}-{productVersion}.xml</courseFile>"
         "<sharedMedia>{contentPath}/shared</sharedMedia><brandingMedia>{prefix}/{languageCode}</"
         "brandingMedia>"
         "<channel name='one' caption='Ch1'><streamingMedia>{contentPath}/video</streamingMedia></channel>");

    config.mergeAccountData(accountData({title(52, "academic")}));
    EXPECT_EQ(config.paths.menuFilename, "menu-Academic-FullVersion.xml");
    EXPECT_EQ(config.paths.brandingMedia, "SCHOOL/EN");
    EXPECT_EQ(config.rootID(), 7);

    config.mergeAccountData(accountData({title(53, "general")}));
    EXPECT_EQ(config.paths.menuFilename, "menu-GeneralTraining-FullVersion.xml");
    // The title's location is added to the content path, so root/ and general give root/general,
    // and the media paths build on that.
    EXPECT_EQ(config.paths.sharedMedia, "root/general/shared");
    EXPECT_EQ(config.channels, QList<ChannelObject>({{"one", "Ch1", "root/general/video"}}));

    // A product code of 0 does not displace the 53 from the merge before, and dbContentLocation
    // wins over contentLocation.
    config.mergeAccountData(
        accountData({title(0, "general").with("dbContentLocation", "special").with("loginModifier", 1)}));
    EXPECT_EQ(config.paths.content, "root/special");
    EXPECT_EQ(config.productCode, "53");
    EXPECT_TRUE(config.noLogin);
}

TEST_F(ConfigTest, AnErrorLastsOnlyUntilTheNextGoodMerge)
{
    const Value suspended = Value::object({{"errorNumber", 201}, {"errorContext", "Suspended"}});
    // Titles that come along with an error are not taken over, and no account is set.
    config.mergeAccountData(accountData({title(52, "a")}).with("error", suspended));
    EXPECT_TRUE(config.accountSuspended());
    EXPECT_EQ(config.account, nullptr);

    config.mergeAccountData(accountData({}));
    EXPECT_EQ(config.error.errorNumber, 100u);

    // Two titles are an error, yet the first one still supplies the product code.
    config.mergeAccountData(accountData({title(53, "first"), title(52, "second")}));
    EXPECT_EQ(config.error.errorContext, "More than one title matched the product code");
    EXPECT_EQ(config.productCode, "53");

    config.mergeAccountData(accountData({title(52, "a")}));
    EXPECT_FALSE(config.anyError());
}

TEST_F(ConfigTest, AReachableLocalServerReplacesTheChannels)
{
    load("<channel name='one'/>");
    device.network.serve("http://127.0.0.1/up/streamingMediaCheck.xml", "");
    device.network.serve("http://127.0.0.1/down/streamingMediaCheck.xml", "", 404);
    // The merges follow one another without waiting, so the check for an earlier server may still
    // be under way when the next account arrives. The channels are read only once no request is in
    // flight.
    const auto channelAfterMerging = [&](const QStringList& servers) {
        for (const QString& server : servers)
            config.mergeAccountData(accountData({title(52, "a")}, {{"LOCALstreamingMedia", server}}));
        EXPECT_TRUE(support::waitUntil([&] { return device.network.inFlight == 0; }));
        return config.channels.value(0).name;
    };

    EXPECT_EQ(channelAfterMerging({"http://127.0.0.1/down/"}), "one");
    EXPECT_EQ(channelAfterMerging({"http://127.0.0.1/up/"}), "network");
    EXPECT_EQ(config.channels, QList<ChannelObject>({{"network", "local", "http://127.0.0.1/up/"}}));
    // The second account names no server, so the late answer for the first must not bring the
    // network channel back.
    EXPECT_EQ(channelAfterMerging({"http://127.0.0.1/up/", ""}), "one");
}

TEST_F(ConfigTest, OnlyAWellFormedCustomisationReplacesTheFiles)
{
    load("<customisation><login from='file'/></customisation>");
    // Markup that cannot be parsed is passed over, and the customisation from the file stays.
    config.mergeAccountData(accountData({title(52, "a")}, {{"customisation", "<broken"}}));
    EXPECT_EQ(config.customisation.child("login").attribute("from"), "file");

    config.mergeAccountData(
        accountData({title(52, "a")}, {{"customisation", "<c><login from='account'/></c>"}}));
    EXPECT_EQ(config.customisation.child("login").attribute("from"), "account");
}

} // namespace
