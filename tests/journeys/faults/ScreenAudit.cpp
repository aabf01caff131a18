#include "tests/journeys/faults/ScreenAudit.h"

namespace support {

namespace {

QVariant accessible(QQuickItem* item, const char* property)
{
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property(property);
    }
    return {};
}

QString pathOf(const QQuickItem* item)
{
    QString path = item->metaObject()->className();
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            path.prepend(item->objectName() + '/');
    }
    return path;
}

} // namespace

bool isControl(const QQuickItem& item)
{
    return item.inherits("QQuickAbstractButton") || item.inherits("QQuickTextInput") ||
           item.inherits("QQuickSlider");
}

QStringList flawsOnScreen(const Driver& driver, const QQuickItem& root)
{
    static const QRegularExpression rawId(
        R"(^[a-z]{2,}([A-Z_][A-Za-z0-9]+)+$|\{\w+\}|\b(undefined|NaN|null)\b)");

    QStringList flaws;
    for (const QString& text : driver.visibleTexts().filter(rawId))
        flaws.append("raw text: " + text);
    for (QQuickItem* item : Driver::visibleItems(root)) {
        if (isControl(*item) && !accessible(item, "ignored").toBool() &&
            accessible(item, "name").toString().isEmpty())
            flaws.append("no accessible name: " + pathOf(item));
    }
    return flaws;
}

} // namespace support
