/*
 * Looks up items in the stage's visible tree and works the window with synthetic touch, mouse and
 * key events. Path lookups end in findAll, which narrows a set of scopes one step at a time; find,
 * item and the text helpers build on it. Input actions finish in flush, which pumps the event loop
 * until no more requests are in flight than the test holds back, so a caller can check the screen
 * right after an action. Virtual time moves only in drag and advance.
 */
#include "tests/support/Driver.h"

#include "tests/support/Paths.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

namespace support {

namespace {

constexpr int DRAG_STEPS = 10;

// Appends an item before its descendants and siblings by rising z, so the last match in the list
// is the topmost. A hidden child is skipped with its whole subtree; the starting item itself is
// neither tested nor added.
void collectVisible(const QQuickItem& item, QList<QQuickItem*>& found)
{
    QList<QQuickItem*> children = item.childItems();
    // The sort must be stable: siblings of equal z are painted in childItems order, and that order
    // decides which match counts as topmost.
    std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    for (QQuickItem* child : children) {
        if (child->isVisible()) {
            found.append(child);
            collectVisible(*child, found);
        }
    }
}

// The comparison is whole and case-sensitive: "text=OK" matches an item whose text is exactly
// "OK", as mid(5) drops the five characters of the prefix.
bool matches(const QQuickItem& item, const QString& step)
{
    return step.startsWith("text=") ? item.property("text").toString() == step.mid(5)
                                    : item.objectName() == step;
}

bool isLoadingPicture(const QQuickItem* item)
{
    // The image class is private to Qt, so it is recognised by name and its status is compared as
    // a plain number.
    constexpr int loading = 2;
    return item->inherits("QQuickImageBase") && item->property("status").toInt() == loading;
}

} // namespace

QList<QQuickItem*> Driver::visibleItems(const QQuickItem& root)
{
    QList<QQuickItem*> found;
    collectVisible(root, found);
    return found;
}

QList<QQuickItem*> Driver::findAll(const QString& path) const
{
    // A text may hold slashes, so it is always the last step.
    const qsizetype textStart = path.indexOf("text=");
    // Without a text step indexOf gives -1, and left(-1) returns the whole path:
    // "errorView/closeButton" becomes two steps.
    QStringList steps = path.left(textStart).split('/', Qt::SkipEmptyParts);
    if (textStart >= 0)
        steps.append(path.mid(textStart));

    // An empty path has no steps and so yields the root alone, which is what lets visibleTexts
    // default to the whole screen.
    QList<QQuickItem*> scopes{&stage().root()};
    for (const QString& step : steps) {
        QList<QQuickItem*> found;
        for (const QQuickItem* scope : scopes) {
            // Candidates are descendants at any depth, so a path may leave out the items in
            // between. Nested scopes reach the same candidate more than once, hence the check for
            // duplicates.
            for (QQuickItem* candidate : visibleItems(*scope)) {
                if (matches(*candidate, step) && !found.contains(candidate))
                    found.append(candidate);
            }
        }
        scopes = found;
    }
    return scopes;
}

QQuickItem* Driver::find(const QString& path) const
{
    const auto found = findAll(path);
    return found.isEmpty() ? nullptr : found.last();
}

QQuickItem& Driver::item(const QString& path) const
{
    if (QQuickItem* found = find(path))
        return *found;
    // This call uses the empty path, which resolves to the root, so building the message cannot
    // throw in turn.
    throw base::Error("Nothing on the screen is " + path + ". It shows: " + visibleTexts().join(" | "));
}

QStringList Driver::visibleTexts(const QString& path) const
{
    QStringList texts;
    for (const QQuickItem* candidate : visibleItems(item(path))) {
        // An icon is a text in an icon font. It draws a picture, so its characters are not words
        // that the user reads.
        const bool isIcon = candidate->property("font").value<QFont>().family() == u"Material Icons";
        if ((candidate->inherits("QQuickText") || candidate->inherits("QQuickTextInput")) && !isIcon)
            texts.append(candidate->property("text").toString());
        else if (candidate->inherits("textLayout::MarkupText"))
            texts.append(candidate->property("plainText").toString());
    }
    texts.removeAll("");
    return texts;
}

// Walks the tree itself instead of using visibleItems, because the root's own text is checked too.
// `window` has to be in scene coordinates, like the mapped rectangle it is compared with.
void Driver::expectReadableTexts(const QQuickItem& root, const QRectF& window)
{
    if (!root.isVisible())
        return;
    const QString text = root.inherits("QQuickText") ? root.property("text").toString() : QString();
    if (!text.isEmpty()) {
        SCOPED_TRACE(text.toStdString());
        // "closeButton" is caught as lower case followed by a capital in a single word, and a
        // brace as a placeholder that was not filled in; "Close button" passes.
        EXPECT_FALSE(text.contains(QRegularExpression("^[a-z]+[A-Z]\\w+$|[{}]"))) << "a raw copy id";
        EXPECT_FALSE(root.property("truncated").toBool());
        // One pixel of slack absorbs rounding: a content width of 100.6 passes in a width of 100.
        EXPECT_LE(root.property("contentWidth").toReal(), root.width() + 1);
        EXPECT_TRUE(window.contains(root.mapRectToScene(root.boundingRect())));
    }
    for (const QQuickItem* child : root.childItems())
        expectReadableTexts(*child, window);
}

QPointF Driver::centreOf(const QQuickItem& item)
{
    return item.mapToScene({item.width() / 2, item.height() / 2});
}

void Driver::tap(const QString& path)
{
    // Pending layouts must finish before the lookup, or the centre could be taken from an old
    // position.
    flush();
    tap(item(path));
}

void Driver::tapAt(QPointF point)
{
    press(point);
    release(point);
}

// Moves in equal steps, one frame of virtual time apart, so that handlers see a steady speed. From
// (0,0) to (100,0) there are ten moves of 10 pixels, and the release follows the last one with no
// further time between them.
void Driver::drag(QPointF from, QPointF to)
{
    press(from);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        fakeDevice().time.advance(device::Scheduler::FRAME);
        moveTo(from + (to - from) * step / DRAG_STEPS);
    }
    release(to);
}

QPointingDevice* Driver::touchScreen()
{
    // One device serves the whole process, however many drivers are made.
    static QPointingDevice* screen = QTest::createTouchDevice();
    return screen;
}

void Driver::stampMouseEvent()
{
    // QTest adds a millisecond to the stamp of each event it sends; it must never go back.
    const auto now = int(fakeDevice().time.uptime().count());
    // With the uptime at 1000, no offset and a last stamp of 1500, the event gets 1501 and the
    // offset becomes 501. A press at uptime 1016 then gets 1517, so the gap of 16 ms survives. The
    // offset starts at zero in each driver while QTest's stamp carries on from earlier tests.
    const int stamp = std::max(now + m_mouseClockOffset, QTest::lastMouseTimestamp + 1);
    m_mouseClockOffset = stamp - now;
    QTest::lastMouseTimestamp = stamp - 1;
}

// The touch sequence is a temporary that sends its event when the statement ends, so the event is
// out before flush runs. Press, move and release share touch point 0, which makes them one
// gesture.
void Driver::press(QPointF point)
{
    stampMouseEvent();
    if (pointer == Pointer::Touch)
        QTest::touchEvent(&stage(), touchScreen()).press(0, point.toPoint());
    else
        QTest::mousePress(&stage(), Qt::LeftButton, {}, point.toPoint());
    flush();
}

void Driver::moveTo(QPointF point)
{
    stampMouseEvent();
    if (pointer == Pointer::Touch)
        QTest::touchEvent(&stage(), touchScreen()).move(0, point.toPoint());
    else
        QTest::mouseMove(&stage(), point.toPoint());
    flush();
}

void Driver::release(QPointF point)
{
    stampMouseEvent();
    if (pointer == Pointer::Touch)
        QTest::touchEvent(&stage(), touchScreen()).release(0, point.toPoint());
    else
        QTest::mouseRelease(&stage(), Qt::LeftButton, {}, point.toPoint());
    flush();
}

void Driver::type(const QString& text)
{
    for (const QChar character : text) {
        // Qt's key codes for ASCII letters are those of the capitals, so 'a' is sent as Key_A.
        // Other characters have no such code and arrive through the event's text alone.
        const auto code =
            character.unicode() < 128 ? Qt::Key(character.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &stage(), code, QString(character), {});
    }
    flush();
}

void Driver::fill(const QString& path, const QString& text)
{
    // The tap gives the field the focus that the following keys need. Selecting all and erasing
    // comes before typing, so an empty `text` just clears the field.
    tap(path);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    type(text);
}

void Driver::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&stage(), key, modifiers);
    flush();
}

void Driver::holdKey(Qt::Key key, bool down)
{
    QTest::keyEvent(down ? QTest::Press : QTest::Release, &stage(), key);
    flush();
}

void Driver::flush()
{
    // With one request held by the test, one still in flight counts as quiet; waiting for zero
    // would run into the timeout.
    const auto isQuiet = [this] { return fakeDevice().network.inFlight <= heldRequests(); };
    do {
        if (!waitUntil(isQuiet))
            throw base::Error("A request was never answered");
        // A frame polishes the layouts and delivers the touch moves that Qt holds back.
        QEvent frame(QEvent::UpdateRequest);
        // Sent directly, not posted, so the frame is handled before the next line. Handling it can
        // start new requests, which is why the loop tests for quiet again.
        QCoreApplication::sendEvent(&stage(), &frame);
        processEvents();
    } while (!isQuiet());
}

void Driver::advance(device::Milliseconds duration)
{
    // Requests already under way are answered at the old time, so timers that their answers start
    // get the full duration.
    flush();
    fakeDevice().time.advance(duration);
    flush();
}

void Driver::settle()
{
    // Four short steps, not one long one, let work that one step starts be flushed and then run in
    // the next.
    for (int step = 0; step < 4; ++step)
        advance(200ms);
}

void Driver::resize(int width, int height)
{
    stage().resize(width, height);
    flush();
}

QImage Driver::screenshot(const QString& name)
{
    flush();
    // Picture loading is not covered by the request count, so it is waited for separately. A
    // timeout fails the test but still saves the image, which helps to see what was missing.
    EXPECT_TRUE(waitUntil([this] {
        const auto items = visibleItems(stage().root());
        return std::none_of(items.begin(), items.end(), isLoadingPicture);
    }));

    const QImage image = stage().grabWindow();
    QDir().mkpath(buildPath("screenshots"));
    EXPECT_TRUE(image.save(buildPath("screenshots/" + name + ".png"), "PNG", 85));
    return image;
}

QQuickItem* Driver::createQml(const QString& source) const
{
    QQmlComponent component(&stage().engine());
    // The imports take up the first line, so a line number in an error message is one higher than
    // in `source`.
    component.setData("import QtQuick; import Bandwise.Platform; import Bandwise.Framework;"
                      "import Bandwise.App; import Bandwise.Skins\n" +
                          source.toUtf8(),
                      QUrl("qrc:/Test.qml"));
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item)
        throw base::Error(component.errorString());
    return item;
}

void Driver::showStage()
{
    stage().show();
    stage().requestActivate();
    // Key events need an active window, so being exposed is not enough.
    EXPECT_TRUE(waitUntil([this] { return stage().isExposed() && stage().isActive(); }));
    flush();
}

} // namespace support
