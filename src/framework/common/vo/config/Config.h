#pragma once

#include "framework/common/vo/LumioError.h"
#include "framework/common/vo/config/ChannelObject.h"
#include "platform/xml/Node.h"

#include <QMap>
#include <QObject>

#include <optional>

namespace amf {
class Value;
}
namespace device {
struct Device;
}
namespace kvt {
class Account;
}

namespace common {

class Group;
class User;

/// The configuration of a run: the config file, then the start-up parameters, then the account's data.
class Config : public QObject {
    Q_OBJECT

public:
    using Parameters = QMap<QString, QString>;

    static constexpr int LOGIN_BY_NAME = 1;
    static constexpr int LOGIN_BY_ID = 2;
    static constexpr int LOGIN_BY_NAME_AND_ID = 4;
    static constexpr int LOGIN_BY_EMAIL = 128;
    static constexpr int SELF_REGISTER_NAME = 1;
    static constexpr int SELF_REGISTER_ID = 2;
    static constexpr int SELF_REGISTER_EMAIL = 4;
    static constexpr int SELF_REGISTER_PASSWORD = 16;
    static constexpr int LOGIN_REQUIRE_PASSWORD = 1;

    struct Paths {
        QString content;
        QString sharedMedia;
        QString brandingMedia;
        QString menuFilename;
    };

    explicit Config(device::Device& device) : m_device(device) {}

    void mergeFileData(const xml::Node& file);
    void mergeParameters(const Parameters& parameters);
    /// What is wrong with the data is recorded in `error`.
    void mergeAccountData(const amf::Value& data);
    void mergeUser(const User& user);
    /// Names the menu file of the current product code.
    void buildMenuFilename();

    /// The id of the account; 0 while there is none.
    double rootID() const;
    QString accountName() const;
    /// The comma-separated ids of the accounts whose learners may sign in through this one.
    QString subRoots() const;

    const QString& languageCode() const { return m_languageCode; }
    void setLanguageCode(const QString& code);

    /// Made up on first use, unless a start-up parameter gave one.
    QString phpSessionID();
    void clearPhpSessionID() { m_phpSessionID.clear(); }

    /// Where the server keeps its pictures for a language, with a closing "/".
    QString assetFolderFor(const QString& languageCode) const;

    bool anyError() const { return error.errorNumber > 0; }
    bool noSuchTitle() const { return error.errorNumber == LumioError::ERROR_NO_SUCH_ACCOUNT; }
    bool accountSuspended() const { return error.errorNumber == LumioError::ERROR_ACCOUNT_SUSPENDED; }
    bool termsNotAccepted() const { return error.errorNumber == LumioError::ERROR_TERMS_NOT_ACCEPTED; }

    // The servers.
    std::optional<int> dbHost;
    QString remoteDomain = "https://www.example.com/";
    QString assetFolder = "LedgerDesk/web/resources/assets/";
    QString remoteGateway = "Software/LedgerDesk/web/amfphp/";
    QString remoteService = "LumioService";
    QString contentRoot = "/";
    Paths paths;
    QList<ChannelObject> channels;
    QString localStreamingMedia;
    QString registerURL;
    QString manualURL;
    /// "{{word}}" stands for the word to look up.
    QString dictionaryUrl = "http://dictionary.example.org/results.asp?searchword={{word}}&dict=L";
    bool useCacheBuster = false;
    QString checkNetworkAvailabilityUrl;
    /// Both in seconds.
    unsigned checkNetworkAvailabilityInterval = 0;
    unsigned checkNetworkAvailabilityReconnectInterval = 0;

    // The product.
    QString configID = "-";
    QString platform = "browser";
    QString productCode;
    /// As the file gives them, to return to at sign-out.
    QString configProductCode;
    QString configFilename;
    QString productVersion;
    xml::Node customisation;

    // The account.
    QString prefix;
    QString ip;
    std::shared_ptr<kvt::Account> account;
    std::shared_ptr<Group> group;
    /// What was wrong with the last account data; numbered 0 when nothing was.
    LumioError error;
    /// When not 0 it wins over the account's.
    int loginOption = 0;
    bool rememberLogin = false;
    bool noLogin = false;

    // The learner and the session.
    QString userID;
    QString username;
    QString studentID;
    QString email;
    QString password;
    /// `Title::SIGNIN_TRACKING` or `Title::SIGNIN_ANONYMOUS`.
    int signInAs = 1;
    QString sessionID;
    /// In milliseconds since 1970.
    qint64 sessionStartTime = 0;

    // The launch.
    QString courseID;
    QString startingPoint;
    bool scorm = false;
    QString server;
    QString protocol = "http://";
    QString courseFile;
    double appLaunchTime = 0;
    Parameters otherParameters;
    Parameters retainedParameters;

signals:
    /// Also when the code is the same as before.
    void languageCodeSet(const QString& code);

private:
    void mergeParameter(const QString& name, const QString& value);
    void mergeTitle();
    void resolveMediaPaths(const QString& accountPrefix);
    void checkLocalStreaming();
    void mergeCustomisation();

    device::Device& m_device;
    QString m_languageCode;
    QString m_phpSessionID;
    /// The file's values with their placeholders, which every account merge fills anew.
    Paths m_pathTemplates;
    QList<ChannelObject> m_channelTemplates;
    std::unique_ptr<QObject> m_streamingCheck;
};

} // namespace common
