/*
 * Examines what stands on the screen and returns each flaw as a line of text; an empty list means
 * that none was found. flawsOnScreen() judges the texts and the accessible names, while
 * hiddenLetters() gathers the places of letters, icons and controls and compares their rectangles
 * in pairs. surfacesOf() gives the area that cards and similar panels take up. Rectangles are
 * brought into scene coordinates before they are compared, so that items with different parents
 * can be set against each other.
 */
#include "tests/journeys/faults/ScreenAudit.h"

#include "framework/textLayout/components/GapField.h"
#include "framework/textLayout/components/XHTMLRichText.h"
#include "framework/textLayout/elements/TextComponentElement.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/util/TxlUtil.h"

#include <QFontMetricsF>

namespace support {

namespace {

// The attached object is a child of the item, and its class is private to Qt Quick, so it is found
// by class name. An item without one gives an invalid value, which reads as false and as an empty
// text: it counts as neither ignored nor named.
QVariant accessible(QQuickItem* item, const char* property)
{
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property(property);
    }
    return {};
}

// Climbs to the root and leaves out items without a name: a QQuickText named "icon" in a "card"
// gives "card/icon/QQuickText".
QString pathOf(const QQuickItem* item)
{
    QString path = item->metaObject()->className();
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            path.prepend(item->objectName() + '/');
    }
    return path;
}

/// Some letters of a text, where they stand in the window.
struct Letters {
    // A single letter for a rich text, the whole string for a field or a label.
    QString text;
    QRectF place;
    /// What they belong to: letters are never hidden by their own control.
    const QQuickItem* owner;
};

/// A pixel of anti-aliasing where two things meet is no overlap.
bool overlap(const QRectF& a, const QRectF& b)
{
    // Each side gives up a pixel, so two items must share more than 2 pixels both ways. Spans of 0
    // to 10 and 8 to 20 shrink to 1 to 9 and 9 to 19, which do not overlap.
    const QRectF both = a.adjusted(1, 1, -1, -1).intersected(b.adjusted(1, 1, -1, -1));
    return both.width() > 0 && both.height() > 0;
}

QRectF inScene(const QQuickItem& item)
{
    return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
}

/// Each visible letter of the rich texts, but those that a control hides on purpose.
QList<Letters> richLetters(const QQuickItem& root)
{
    QList<Letters> found;
    for (QQuickItem* item : Driver::visibleItems(root)) {
        const auto* richText = qobject_cast<textLayout::XHTMLRichText*>(item);
        if (!richText || !richText->renderFlow())
            continue;
        for (textLayout::RenderFlow* box : richText->renderFlow()->tree()) {
            for (text::SpanElement* span : box->flow().getElementsByClass<text::SpanElement>()) {
                const auto* control = qobject_cast<textLayout::TextComponentElement*>(span);
                if (control && !control->hideChrome())
                    continue;
                const auto* owner = textLayout::RenderFlow::of(*span);
                for (qsizetype i = 0; i < span->textLength(); ++i) {
                    if (span->text()[i].isSpace())
                        continue;
                    // A letter for which no bounds are found is left out.
                    if (const auto atom = textLayout::TxlUtil::getAtomBounds(*span, i))
                        found.append({span->text().mid(i, 1), owner->mapRectToScene(*atom), owner});
                }
            }
        }
    }
    return found;
}

/// The letters of a text field, from its first to its last.
std::optional<Letters> fieldLetters(QQuickItem& field)
{
    const QString text = field.property("text").toString();
    if (text.trimmed().isEmpty())
        return {};
    // The cursor's place before the first letter and after the last one mark the two ends. In a
    // field that has scrolled, an end can fall outside, and the caller then reports the text as
    // cut off.
    QRectF first, last;
    QMetaObject::invokeMethod(&field, "positionToRectangle", Q_RETURN_ARG(QRectF, first), Q_ARG(int, 0));
    QMetaObject::invokeMethod(&field, "positionToRectangle", Q_RETURN_ARG(QRectF, last),
                              Q_ARG(int, static_cast<int>(text.trimmed().size())));
    // Those rectangles leave out the padding.
    const QPointF padding(field.property("leftPadding").toReal(), field.property("topPadding").toReal());
    return Letters{text,
                   field.mapRectToScene(
                       QRectF(first.topLeft(), QPointF(last.left(), first.bottom())).translated(padding)),
                   &field};
}

/// The letters of a label, by its alignment.
Letters labelLetters(QQuickItem& label)
{
    const qreal width = label.property("contentWidth").toReal();
    const qreal height = label.property("contentHeight").toReal();
    const int alignment = label.property("horizontalAlignment").toInt();
    const qreal left = label.property("leftPadding").toReal();
    const qreal inner = label.width() - left - label.property("rightPadding").toReal();
    // With a width of 100, paddings of 10 and a text 40 wide, the inner width is 80 and x is 50
    // for right, 30 for centred and 10 for left. A centred text wider than the inner width starts
    // left of the padding.
    const qreal x = alignment & Qt::AlignRight     ? left + inner - width
                    : alignment & Qt::AlignHCenter ? left + (inner - width) / 2
                                                   : left;
    // The text is taken to stand in the middle; the label's vertical alignment is not read.
    const qreal y = (label.height() - height) / 2;
    return {label.property("text").toString(), label.mapRectToScene(QRectF(x, y, width, height)), &label};
}

// An item counts as within itself. A null ancestor gives false, which hiddenLetters() needs before
// it has met a control.
bool isWithin(const QQuickItem* item, const QQuickItem* ancestor)
{
    for (; item; item = item->parentItem()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

bool isSurface(const QQuickItem& item)
{
    // The QML engine adds a number to the class name of a type written in QML, so only the start
    // is compared.
    return QString(item.metaObject()->className()).startsWith("Card_QMLTYPE") ||
           item.objectName() == u"ZonesChrome" || item.objectName() == u"practiceZonePopoutView" ||
           item.objectName() == u"wheelGroup";
}

void collectSurfaces(const QQuickItem& item, QRectF& area)
{
    for (QQuickItem* child : item.childItems()) {
        // A hidden or fully transparent item is skipped together with everything inside it.
        if (!child->isVisible() || child->opacity() == 0)
            continue;
        if (isSurface(*child))
            area |= child->mapRectToScene(child->boundingRect());
        else
            collectSurfaces(*child, area);
    }
}

} // namespace

QRectF surfacesOf(const QQuickItem& root)
{
    // A null rectangle adds nothing to a union, so the first surface sets the area without drawing
    // in the scene's origin. The result is one bounding rectangle and includes the gaps between
    // surfaces.
    QRectF area;
    collectSurfaces(root, area);
    return area;
}

// The random learner picks what to tap with this as well, so a type added here changes its runs
// and not just the check for names.
bool isControl(const QQuickItem& item)
{
    return item.inherits("QQuickAbstractButton") || item.inherits("QQuickTextInput") ||
           item.inherits("QQuickSlider");
}

QStringList flawsOnScreen(const Driver& driver, const QQuickItem& root)
{
    // Copy ids, placeholders, script values and the network's names for its failures.
    static const QRegularExpression rawId(
        R"(^[a-z]{2,}([A-Z_][A-Za-z0-9]+)+$|\{\w+\}|\b(undefined|NaN|null)\b|\b([A-Z][a-z]+)+Error\b)");

    QStringList flaws;
    // The first form must fit the whole text, the others may stand anywhere in it: "backToMenu" is
    // caught alone but not inside a sentence, "{name}" in both.
    for (const QString& text : driver.visibleTexts().filter(rawId))
        flaws.append("raw text: " + text);
    for (QQuickItem* item : Driver::visibleItems(root)) {
        if (isControl(*item) && !accessible(item, "ignored").toBool() &&
            accessible(item, "name").toString().isEmpty())
            flaws.append("no accessible name: " + pathOf(item));
    }
    return flaws;
}

QStringList hiddenLetters(const QQuickItem& root)
{
    QList<Letters> letters = richLetters(root);
    QList<const QQuickItem*> icons, controls;
    QStringList flaws;

    for (QQuickItem* item : Driver::visibleItems(root)) {
        const QString name = item->objectName();
        // Tested first, so that an icon inside a control is not measured as one of its texts.
        if (name == u"correctIcon" || name == u"incorrectIcon") {
            icons.append(item);
        } else if (qobject_cast<textLayout::GapField*>(item) ||
                   item->property("styleName").toString() == u"exerciseDropDownList") {
            // The items that follow are tested against this control, so visibleItems() must list
            // it before its contents.
            controls.append(item);
        } else if (isWithin(item, controls.isEmpty() ? nullptr : controls.last())) {
            // The texts inside a control must fit it, clear of its other parts.
            const QQuickItem* control = controls.last();
            std::optional<Letters> inside;
            if (item->inherits("QQuickTextInput"))
                inside = fieldLetters(*item);
            else if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty() &&
                     item->property("font").value<QFont>().family() != u"Material Icons")
                inside = labelLetters(*item);
            if (!inside)
                continue;
            // The whole control becomes the owner in place of the text item, so that the
            // comparisons below do not take the control for something that covers its own text.
            inside->owner = control;
            QRectF room = inScene(*item);
            if (item->inherits("QQuickTextInput"))
                room = room.marginsRemoved(
                    {item->property("leftPadding").toReal(), 0, item->property("rightPadding").toReal(), 0});
            // The text must fit both the control and its own item, give or take a pixel. A field
            // 100 wide with paddings of 8 leaves it 84.
            if (!inScene(*control).adjusted(-1, -1, 1, 1).contains(inside->place) ||
                !room.adjusted(-1, -1, 1, 1).contains(inside->place))
                flaws.append("cut off in " + control->objectName() + ": " + inside->text);
            letters.append(*inside);
        }
    }
    // Parts of a control that its text must keep clear of.
    for (QQuickItem* item : Driver::visibleItems(root)) {
        // This needs a pass of its own: an open button may be listed before the text or icon that
        // it touches.
        if (item->objectName() == u"arrowGroup") {
            for (const Letters& some : letters) {
                // Just the letters whose owner contains the button; those from elsewhere are
                // compared with the whole control further down.
                if (isWithin(item, some.owner) && overlap(some.place, inScene(*item)))
                    flaws.append("under the open button: " + some.text);
            }
            for (const QQuickItem* icon : icons) {
                if (overlap(inScene(*icon), inScene(*item)))
                    flaws.append(icon->objectName() + " over the open button of " + pathOf(item));
            }
        }
    }

    for (const QQuickItem* icon : icons) {
        for (const Letters& some : letters) {
            if (overlap(some.place, inScene(*icon)))
                flaws.append("under a " + icon->objectName() + ": " + some.text);
        }
    }
    for (const QQuickItem* control : controls) {
        for (const Letters& some : letters) {
            if (some.owner != control && !isWithin(some.owner, control) &&
                overlap(some.place, inScene(*control)))
                flaws.append("under " + control->objectName() + ": " + some.text);
        }
    }
    // What a control shows, such as a dropped word, against the text around it.
    for (const Letters& shown : letters) {
        // Only pairs with a control's text in them are of interest, as neighbouring letters of a
        // rich text may touch. Two controls whose texts collide give two lines, one from each
        // side.
        if (!controls.contains(shown.owner))
            continue;
        for (const Letters& other : letters) {
            if (other.owner != shown.owner && overlap(shown.place, other.place))
                flaws.append("over each other: " + shown.text + " and " + other.text);
        }
    }
    // Rich text is reported letter by letter, so a word with two covered e's would give the same
    // line twice.
    flaws.removeDuplicates();
    return flaws;
}

} // namespace support
