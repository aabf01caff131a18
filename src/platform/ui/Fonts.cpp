#include "platform/ui/Fonts.h"

#include "platform/device/LocalStore.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJsonArray>
#include <QMetaProperty>
#include <QQuickItem>
#include <QResource>

#include <mutex>
#include <utility>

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

constexpr char STORE_OBJECT[] = "startup";
constexpr char STORE_KEY[] = "fonts";
/// A start's first screens use a dozen or two; the limit only keeps a screen full of odd sizes from making
/// every later start ready hundreds.
constexpr qsizetype MOST_FONTS = 48;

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

StartFonts::StartFonts(device::LocalStore& store)
    : m_store(store), m_kept(store.value(STORE_OBJECT, STORE_KEY).toArray())
{
    for (const QJsonValue& entry : m_kept) {
        QFont font;
        if (entry.isString() && font.fromString(entry.toString()) && m_remembered.size() < MOST_FONTS)
            m_remembered << font;
    }
}

void StartFonts::ready(const QList<QFont>& fonts)
{
    // Measuring a font loads it for this thread, as a text's first layout or drawing would.
    for (const QFont& font : fonts)
        QFontMetricsF(font).height();
}

void StartFonts::note(const QQuickItem& tree)
{
    // By class, where an item's font is, if it has one: a screen has hundreds of items of a few classes.
    QHash<const QMetaObject*, int> fontProperty;
    QList<const QObject*> items{&tree};
    for (const QQuickItem* item : tree.findChildren<QQuickItem*>())
        items << item;
    for (const QObject* item : items) {
        const QMetaObject* type = item->metaObject();
        auto known = fontProperty.constFind(type);
        if (known == fontProperty.cend()) {
            const int index = type->indexOfProperty("font");
            known = fontProperty.insert(
                type,
                index >= 0 && type->property(index).metaType() == QMetaType::fromType<QFont>() ? index : -1);
        }
        if (*known < 0 || m_noted.size() >= MOST_FONTS)
            continue;
        if (const QFont font = type->property(*known).read(item).value<QFont>(); !m_noted.contains(font))
            m_noted << font;
    }
}

void StartFonts::keep()
{
    if (std::exchange(m_notedWhenKept, m_noted.size()) == m_noted.size())
        return;
    QJsonArray entries;
    for (const QFont& font : m_noted)
        entries << font.toString();
    if (entries != m_kept)
        m_store.setValue(STORE_OBJECT, STORE_KEY, m_kept = entries);
}

} // namespace ui
