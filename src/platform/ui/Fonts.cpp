#include "platform/ui/Fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <mutex>

namespace ui {

void loadEmbeddedFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Where the system has fonts of the same names, such as a compressed copy of the icons that takes
        // milliseconds to unpack, the face registered last is used: so the system's come first.
        QFontDatabase::families();
        for (const QFileInfo& file : QDir(":/fonts").entryInfoList()) {
            // The resources are not compressed, so the fonts are used in place and never copied.
            const QResource font(file.filePath());
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), font.size()));
        }

        const QString chinese = "WenQuanYi Micro Hei";
        QFont::insertSubstitution("Roboto", chinese);
        QFont::insertSubstitution("Liberation Sans", chinese);
        QFont::insertSubstitutions("Arial", {"Liberation Sans", chinese});
        QFont::insertSubstitutions("RobotoRegular", {"Roboto", chinese});
        QFont::insertSubstitutions("RobotoBold", {"Roboto", chinese});

        QFont standard("Roboto");
        standard.setPixelSize(16);
        QGuiApplication::setFont(standard);
    });
}

} // namespace ui
