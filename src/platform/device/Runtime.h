#pragma once

#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace device {

/// What the device and the launcher say about this run.
struct Runtime {
    /// A platform word, a blank and four numbers: "AND 13,0,0,0".
    QString version;
    /// "en", "zh-CN", "fr" and so on.
    QString language;
    QString operatingSystem;
    /// The version number of the installed application.
    QString applicationVersion;
    /// What the names of the application's own files, such as the config file, are relative to.
    QUrl applicationFolder{"qrc:/config/"};
    /// The start-up parameters.
    QMap<QString, QString> parameters;
    /// The size of the emulated tablet; empty on a real one, where the application fills the screen.
    QSize windowSize;

    /// The first word of `version`.
    QString platform() const { return version.section(' ', 0, 0); }
};

/// Asks the device, or on a desktop reads the command line of the emulated tablet. Ends the process after
/// `--help` or a bad option. Needs the application object.
Runtime detectRuntime();
/// The same with these arguments in place of the process's own, the program's name first.
Runtime detectRuntime(const QStringList& arguments);

} // namespace device
