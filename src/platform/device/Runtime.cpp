/*
 * Works out the language, version, window size and start-up parameters of this run. On Android and
 * iOS the version comes from the system and the arguments are not looked at; anywhere else the
 * command line describes a tablet to imitate. A bad option or parameter ends the process, so
 * detectRuntime returns only once these checks have passed.
 */
#include "platform/device/Runtime.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QOperatingSystemVersion>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace device {

namespace {

constexpr char PASSWORD_VARIABLE[] = "BANDWISE_PASSWORD";

QString systemLanguage()
{
    const QLocale locale = QLocale::system();
    // Chinese is told apart by script, not by country. For other languages the country is dropped,
    // so fr_CA gives fr.
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalHanScript ? "zh-TW" : "zh-CN";
    return locale.name().section('_', 0, 0);
}

[[noreturn]] void refuse(const QString& reason)
{
    std::fprintf(stderr, "%s\nSee --help.\n", qPrintable(reason));
    std::exit(2);
}

/// Unsetting the variable only drops it from the list that children inherit. The text itself stays in the
/// block that the process started with, which /proc/<pid>/environ shows for as long as it runs, so it is
/// overwritten there. `value` points into the "name=value" entry that getenv found.
void forget(char* value)
{
    // The name's 17 characters and the equals sign make 18, so the entry starts 18 bytes before
    // the value. The length is measured before the wipe, and the variable is unset first because
    // it is found by the name that the wipe destroys.
    const std::size_t nameLength = std::strlen(PASSWORD_VARIABLE) + 1;
    char* entry = value - nameLength;
    const std::size_t length = nameLength + std::strlen(value);
    qunsetenv(PASSWORD_VARIABLE);
    std::memset(entry, 0, length);
}

void readParameters(const QStringList& arguments, Runtime& runtime)
{
    for (const QString& argument : arguments) {
        // Only the first equals sign divides: a=b=c gives a the value b=c, while =c and a are both
        // refused. A name given twice keeps its last value.
        const QString name = argument.section('=', 0, 0);
        if (name.isEmpty() || !argument.contains('='))
            refuse("A start-up parameter must have the form name=value: " + argument);
        if (name == u"password")
            refuse(QString("Others can read the command line; put the password in ") + PASSWORD_VARIABLE +
                   '.');
        runtime.parameters.insert(name, argument.section('=', 1));
    }
    if (char* password = std::getenv(PASSWORD_VARIABLE)) {
        // The copy has to be made before forget wipes the text that the pointer leads to.
        runtime.parameters.insert("password", QString::fromLocal8Bit(password));
        forget(password);
    }
}

void emulateTablet(Runtime& runtime, const QStringList& arguments)
{
    const QCommandLineOption tablet("tablet", "The tablet to play: android or ios.", "name", "android");
    const QCommandLineOption language("language", "The tablet's language: en or zh-CN.", "code",
                                      runtime.language);
    const QCommandLineOption size("size", "The size of the window; by default the tablet's own screen.",
                                  "WxH");
    const QCommandLineOption configDir("config-dir", "Reads the config files from this folder.", "folder");

    QCommandLineParser parser;
    parser.setApplicationDescription("Plays a tablet that runs " + QCoreApplication::applicationName() + '.');
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({tablet, language, size, configDir});
    parser.addPositionalArgument(
        "name=value", QString("Start-up parameters. The password comes from $") + PASSWORD_VARIABLE + '.',
        "[name=value...]");
    parser.process(arguments);

    const QMap<QString, QString> versions{{"android", "AND 13,0,0,0"}, {"ios", "IOS 16,0,0,0"}};
    // An unknown name finds no entry and gives an empty version, which is refused next.
    runtime.version = versions.value(parser.value(tablet));
    if (runtime.version.isEmpty())
        refuse("There is no tablet named " + parser.value(tablet) + '.');

    // The screens of the tablets the application is made for: a 10-inch Android tablet and an iPad.
    const QMap<QString, QString> screens{{"android", "1280x800"}, {"ios", "1024x768"}};
    const QString windowSize = parser.isSet(size) ? parser.value(size) : screens.value(parser.value(tablet));

    runtime.language = parser.value(language);
    // 1280x800 gives 1280 and 800. Text that is no number counts as 0, so 1280 alone, or a side of
    // zero or less, makes the size empty and is refused.
    runtime.windowSize = {windowSize.section('x', 0, 0).toInt(), windowSize.section('x', 1).toInt()};
    if (runtime.windowSize.isEmpty())
        refuse("The size must look like 1024x768.");
    // The closing slash makes the last part count as a folder when names are resolved against this
    // address.
    if (parser.isSet(configDir))
        runtime.applicationFolder = QUrl::fromLocalFile(QDir(parser.value(configDir)).absolutePath() + '/');
    readParameters(parser.positionalArguments(), runtime);
}

} // namespace

Runtime detectRuntime()
{
    return detectRuntime(QCoreApplication::arguments());
}

Runtime detectRuntime(const QStringList& arguments)
{
    Runtime runtime{.language = systemLanguage(),
                    .operatingSystem = QSysInfo::prettyProductName(),
                    .applicationVersion = QCoreApplication::applicationVersion()};

    const auto system = QOperatingSystemVersion::current();
    // An unknown minor version is reported as -1 and becomes 0, so major version 13 then gives
    // 13,0,0,0.
    const QString numbers =
        QString(" %1,%2,0,0").arg(system.majorVersion()).arg(qMax(0, system.minorVersion()));
    if (system.type() == QOperatingSystemVersion::Android)
        runtime.version = "AND" + numbers;
    else if (system.type() == QOperatingSystemVersion::IOS)
        runtime.version = "IOS" + numbers;
    else
        emulateTablet(runtime, arguments);
    return runtime;
}

} // namespace device
