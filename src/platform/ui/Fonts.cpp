#include "platform/ui/Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <mutex>

namespace ui {

namespace {

struct EmbeddedFont {
    const char* file;
    /// None where the system's copy is not to be used.
    const char* family;
    const char* style;
};

/// What travels in the resources under /fonts, by the face that each file holds. Systems may carry the icons
/// compressed, which takes milliseconds to unpack at their first use: those are always our own.
constexpr EmbeddedFont EMBEDDED_FONTS[] = {
    {"Roboto-Regular.ttf", "Roboto", "Regular"},
    {"Roboto-Italic.ttf", "Roboto", "Italic"},
    {"Roboto-Medium.ttf", "Roboto", "Medium"},
    {"Roboto-Bold.ttf", "Roboto", "Bold"},
    {"Roboto-BoldItalic.ttf", "Roboto", "Bold Italic"},
    {"LiberationSans-Regular.ttf", "Liberation Sans", "Regular"},
    {"LiberationSans-Bold.ttf", "Liberation Sans", "Bold"},
    {"wqy-microhei.ttc", "WenQuanYi Micro Hei", "Regular"},
    {"MaterialIcons-Regular.ttf", nullptr, nullptr},
};

/// What may run on any thread: the font database is locked by each of its calls.
void registerFaces()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // A face that the system has is taken from the system: it comes from the font cache without being
        // read, and its pages are shared with every other program. The others are registered, after the
        // system's so that they win, and used in place from the uncompressed resources, never copied.
        for (const EmbeddedFont& font : EMBEDDED_FONTS) {
            if (font.family && QFontDatabase::styles(font.family).contains(font.style))
                continue;
            const QResource data(QString(":/fonts/") + font.file);
            QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), data.size()));
        }
    });
}

} // namespace

std::future<void> readEmbeddedFonts()
{
    return std::async(std::launch::async, registerFaces);
}

void loadEmbeddedFonts()
{
    static std::once_flag once;
    std::call_once(once, [] {
        registerFaces();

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
