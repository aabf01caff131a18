/*
 * Answers questions about the platform and its version from two texts copied out of the runtime at
 * construction. The platform checks search the version text for a name, ignoring case, while the
 * version checks go through numbers().
 */
#pragma once

#include "platform/device/Runtime.h"

#include <QLibraryInfo>
#include <QVersionNumber>

namespace util {

/// Questions to the runtime. Every build is an installed application, never a player inside another program.
class PlayerUtils {
public:
    explicit PlayerUtils(const device::Runtime& runtime)
        : LANGUAGE(runtime.language), m_version(runtime.version)
    {
    }

    static constexpr bool isKiteApplication() { return true; }
    static constexpr bool isIDEPlayer() { return false; }
    static constexpr bool isStandAlonePlayer() { return false; }
    static constexpr bool isActiveX() { return false; }
    static constexpr bool isPlugIn() { return false; }
    static bool isDebugger() { return QLibraryInfo::isDebugBuild(); }

    bool isPC() const { return m_version.contains("win", Qt::CaseInsensitive); }
    bool isMac() const { return m_version.contains("mac", Qt::CaseInsensitive); }
    bool isLinux() const { return m_version.contains("linux", Qt::CaseInsensitive); }

    QString versionOfPlayer() const { return m_version; }
    // Versions are compared as numbers, so 10 ranks above 9, which a comparison of texts would get
    // wrong.
    bool isMajorVersionOrBetter(int major) const { return numbers().majorVersion() >= major; }
    bool hasFullscreenMode() const { return numbers() >= QVersionNumber(9, 0, 28); }

    const QString LANGUAGE;

private:
    // Everything after the first blank is taken as the version: "WIN 10,3,1,0" gives 10.3.1.0. A
    // text without a blank gives an empty version, whose major number is 0.
    QVersionNumber numbers() const
    {
        return QVersionNumber::fromString(m_version.section(' ', 1).replace(',', '.'));
    }

    QString m_version;
};

} // namespace util
