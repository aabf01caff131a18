/*
 * Gathers the application's settings from the settings file, the start parameters and the account
 * data. mergeFileData has to come first, because it stores the menu file name and the path and
 * channel templates that mergeAccountData fills in. mergeParameters then completes the addresses,
 * so that contentRoot is ready when mergeTitle builds the content path from it. Each account
 * answer starts again from the templates, so a second account does not inherit the media paths of
 * the first.
 */
#include "framework/common/vo/config/Config.h"

#include "framework/common/vo/manageable/Group.h"
#include "framework/kvt/vo/account/Account.h"
#include "framework/util/StringUtils.h"
#include "platform/base/Logger.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/xml/Parser.h"

namespace common {

namespace {

const auto logger = base::Logger::of<Config>();

using TextField = std::pair<const char*, QString Config::*>;

// One name may fill two fields: productCode also goes to configProductCode, which keeps the file's
// value when a parameter or a title later changes productCode.
constexpr TextField TEXT_SETTINGS[] = {
    {"prefix", &Config::prefix},
    {"productCode", &Config::configProductCode},
    {"productCode", &Config::productCode},
    {"productVersion", &Config::productVersion},
    {"contentPath", &Config::contentRoot},
    {"courseID", &Config::courseID},
    {"remoteDomain", &Config::remoteDomain},
    {"remoteGateway", &Config::remoteGateway},
    {"remoteService", &Config::remoteService},
    {"assetFolder", &Config::assetFolder},
    {"registerURL", &Config::registerURL},
    {"manualURL", &Config::manualURL},
    {"dictionaryUrl", &Config::dictionaryUrl},
    {"checkNetworkAvailabilityUrl", &Config::checkNetworkAvailabilityUrl},
    {"id", &Config::configID},
    {"ip", &Config::ip},
    {"platform", &Config::platform},
};

constexpr TextField TEXT_PARAMETERS[] = {
    {"prefix", &Config::prefix},
    {"userID", &Config::userID},
    {"username", &Config::username},
    {"studentID", &Config::studentID},
    {"email", &Config::email},
    {"productCode", &Config::productCode},
    {"password", &Config::password},
    {"courseFile", &Config::courseFile},
    {"startingPoint", &Config::startingPoint},
    {"ip", &Config::ip},
    {"server", &Config::server},
    {"protocol", &Config::protocol},
    {"course", &Config::courseID},
    {"courseID", &Config::courseID},
};

/// The first element of that name at any depth.
xml::Node findSetting(const xml::Node& file, const char* name)
{
    const xml::NodeList found = file.descendants(name);
    return found.empty() ? xml::Node() : found.front();
}

void replaceFirst(QString& text, const QString& placeholder, const QString& value)
{
    if (const qsizetype position = text.indexOf(placeholder); position >= 0)
        text.replace(position, placeholder.size(), value);
}

} // namespace

void Config::mergeFileData(const xml::Node& file)
{
    const auto setting = [&](const char* name) { return findSetting(file, name).text(); };
    const auto seconds = [&](const char* name) { return qMax(0, base::toInt(setting(name))); };

    for (const auto& [name, field] : TEXT_SETTINGS) {
        // An absent or empty setting leaves the field's present value alone.
        if (const QString text = setting(name); !text.isEmpty())
            this->*field = text;
    }
    if (const QString text = setting("dbHost"); !text.isEmpty())
        dbHost = base::toInt(text);
    if (const QString text = setting("language"); !text.isEmpty())
        setLanguageCode(text);

    configFilename = setting("courseFile").isEmpty() ? "menu.xml" : setting("courseFile");
    paths.menuFilename = configFilename;
    paths.sharedMedia = setting("sharedMedia");
    paths.brandingMedia = setting("brandingMedia");
    for (const xml::Node& channel : file.descendants("channel"))
        channels.append({channel.attribute("name"), channel.attribute("caption"),
                         channel.child("streamingMedia").text()});
    // These copies keep the placeholders, because resolveMediaPaths writes the finished text over
    // paths and channels and has to start afresh for another account.
    m_pathTemplates = paths;
    m_channelTemplates = channels;

    rememberLogin = setting("rememberLogin") == u"true";
    useCacheBuster = setting("useCacheBuster") == u"true";
    checkNetworkAvailabilityInterval = seconds("checkNetworkAvailabilityInterval");
    checkNetworkAvailabilityReconnectInterval = seconds("checkNetworkAvailabilityReconnectInterval");
    loginOption = base::toInt(setting("loginOption"));
    customisation = findSetting(file, "customisation");
}

void Config::mergeParameters(const Parameters& parameters)
{
    otherParameters.clear();
    Parameters retained;
    for (const auto& [name, value] : parameters.asKeyValueRange()) {
        mergeParameter(name, value);
        if (name == u"dbHost" || name == u"prefix" || name == u"productCode" || name == u"rootID")
            retained.insert(name, value);
    }
    retainedParameters = retained;

    // The addresses are completed only after the loop, because server and protocol may come in any
    // order among the parameters. The protocol, the server and a slash are simply joined, so the
    // protocol has to bring its own separator.
    for (QString* address : {&remoteGateway, &contentRoot}) {
        *address = util::StringUtils::substitute(
            *address, {{"remoteDomain", remoteDomain}, {"currentDomain", protocol + server + '/'}});
    }
}

void Config::mergeParameter(const QString& name, const QString& value)
{
    // Names in the table are stored as plain text. The others need converting or a setter, and an
    // unknown name ends in otherParameters.
    const auto* text = std::ranges::find(TEXT_PARAMETERS, name, &TextField::first);
    if (text != std::end(TEXT_PARAMETERS))
        this->*text->second = value;
    else if (name == u"dbHost")
        dbHost = base::toInt(value);
    else if (name == u"scorm")
        scorm = !value.isEmpty();
    else if (name == u"phpSessionID" || name == u"sessionID")
        m_phpSessionID = value;
    else if (name == u"startTime")
        appLaunchTime = base::toNumber(value);
    else if (name == u"language")
        setLanguageCode(value);
    else
        otherParameters.insert(name, value);
}

void Config::mergeAccountData(const amf::Value& data)
{
    error = {};
    // A reported error ends the merge here, so the account, group and paths of an earlier answer
    // stay as they were.
    if (const int number = data["error"]["errorNumber"].toInt(); number > 0) {
        error = {.errorNumber = static_cast<unsigned>(number),
                 .errorContext = data["error"]["errorContext"].toString()};
        return;
    }

    if (const QString address = data["config"]["ip"].toString(); !address.isEmpty())
        ip = address;
    if (data["account"].isObject())
        account = kvt::Account::fromValue(data["account"]);
    if (data["group"].isObject())
        group = Group::fromValue(data["group"]);

    const size_t titleCount = account ? account->titles().size() : 0;
    // Any number but one is an error. With none the merge stops, because mergeTitle dereferences
    // the title; with several it goes on, so the settings are filled beside the error.
    if (titleCount != 1) {
        error = {.errorNumber = LumioError::ERROR_DATABASE_READING,
                 .errorContext = "More than one title matched the product code"};
    }
    if (titleCount == 0)
        return;

    // The order matters: mergeTitle settles the product code, version, language and content path
    // that the next two steps put into names, and the streaming check may replace the channels
    // that resolveMediaPaths has just rebuilt.
    mergeTitle();
    buildMenuFilename();
    resolveMediaPaths(data["prefix"].toString());
    checkLocalStreaming();
    mergeCustomisation();
}

void Config::mergeTitle()
{
    const Title& title = *account->getTitle();
    if (!title.languageCode.isEmpty())
        setLanguageCode(title.languageCode);
    if (!title.productVersion.isEmpty())
        productVersion = title.productVersion;
    if (title.productCode() != 0)
        productCode = title.id;
    noLogin = title.loginModifier & Title::LOGIN_BLOCKED;

    // dbContentLocation wins where it is set. Otherwise the path is left alone when it already
    // ends with contentLocation, which also covers an empty contentLocation. The parts are joined
    // as they are, so contentRoot must end with its own separator.
    if (!title.dbContentLocation.isEmpty())
        paths.content = contentRoot + title.dbContentLocation;
    else if (!paths.content.endsWith(title.contentLocation))
        paths.content = contentRoot + title.contentLocation;
}

void Config::resolveMediaPaths(const QString& accountPrefix)
{
    const auto resolve = [&](const QString& pattern) {
        return util::StringUtils::substitute(pattern, {{"contentPath", paths.content},
                                                       {"productVersion", productVersion},
                                                       {"languageCode", m_languageCode},
                                                       {"prefix", accountPrefix}});
    };
    paths.sharedMedia = resolve(m_pathTemplates.sharedMedia);
    paths.brandingMedia = resolve(m_pathTemplates.brandingMedia);
    channels = m_channelTemplates;
    for (ChannelObject& channel : channels)
        channel.streamingMedia = resolve(channel.streamingMedia);
}

void Config::checkLocalStreaming()
{
    // An answer about an earlier account's server no longer counts.
    m_streamingCheck = std::make_unique<QObject>();
    localStreamingMedia = account->licenceAttribute("localStreamingMedia");
    if (localStreamingMedia.isEmpty())
        return;

    const QUrl probe(localStreamingMedia + "streamingMediaCheck.xml");
    // Until an answer arrives, and after a failed one, the channels from resolveMediaPaths stay in
    // use.
    m_device.http->get(probe, m_streamingCheck.get(), [this](const net::Response& response) {
        if (response.ok())
            channels = {{.name = "network", .caption = "local", .streamingMedia = localStreamingMedia}};
        else
            logger.info("Could not access local streaming media {0}", response.error);
    });
}

void Config::mergeCustomisation()
{
    const QString markup = account->licenceAttribute("customisation");
    if (markup.isEmpty())
        return;
    try {
        // If parsing throws, the assignment never happens and the customisation read before stays
        // in force.
        customisation = xml::parse(markup);
    } catch (const xml::ParseError& failure) {
        logger.warn("The account's customisation is ignored: {0}", failure.message());
    }
}

void Config::mergeUser(const User& user)
{
    username = user.name;
    studentID = user.studentID;
    email = user.email;
    userID = user.id;
}

void Config::buildMenuFilename()
{
    const QMap<QString, QString> modules{{"52", "Academic"}, {"53", "GeneralTraining"}};
    // Starting from configFilename keeps the placeholders available for the next account. For
    // product 52 a name such as menu-{productCode}.xml becomes menu-Academic.xml; a code that the
    // map lacks leaves a gap, as in menu-.xml.
    paths.menuFilename = configFilename;
    replaceFirst(paths.menuFilename, "{productCode}", modules.value(productCode));
    replaceFirst(paths.menuFilename, "{productVersion}", "FullVersion");
}

double Config::rootID() const
{
    return account ? base::toNumber(account->id) : 0;
}

QString Config::accountName() const
{
    return account ? account->name : QString();
}

QString Config::subRoots() const
{
    return account ? account->licenceAttribute("subRoots") : QString();
}

void Config::setLanguageCode(const QString& code)
{
    m_languageCode = code;
    // The signal goes out even when the code is unchanged, and in mergeTitle before the content
    // path is set, so a directly connected slot still reads the old path there.
    emit languageCodeSet(code);
}

QString Config::phpSessionID()
{
    constexpr QStringView ALPHABET = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    if (m_phpSessionID.isEmpty()) {
        // An ID given as a parameter is used as it is; otherwise one is made on first use and then
        // kept. A time of 13 digits gives 5 + 26 = 31 characters.
        m_phpSessionID = "lumio";
        for (const QChar digit : QString::number(m_device.scheduler->now().toMSecsSinceEpoch())) {
            m_phpSessionID += digit;
            // next() has to stay from 0 to below 1: 0.5 gives index 31 of 62, the letter F, while
            // 1 would run past the end.
            m_phpSessionID += ALPHABET[static_cast<qsizetype>(m_device.random->next() * ALPHABET.size())];
        }
    }
    return m_phpSessionID;
}

QString Config::assetFolderFor(const QString& languageCode) const
{
    // The folder name is in lower case whatever the case of the code, so EN leads to en/.
    return remoteDomain + assetFolder + languageCode.toLower() + '/';
}

} // namespace common
