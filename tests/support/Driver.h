#pragma once

#include "platform/ui/Stage.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Testing.h"

#include <QQuickItem>

class QPointingDevice;

namespace support {

/// Works a stage as a learner would: through the window, with taps and keys.
///
/// A path names a visible item by its `objectName`, or by "text=" and the text that it shows, after any
/// number of enclosing items: "errorView/closeButton", "groupList/text=Matching headings". The topmost match
/// counts. An action whose item cannot be found throws, which fails the test.
class Driver {
public:
    enum class Pointer { Mouse, Touch };

    /// Null when there is no such item.
    QQuickItem* find(const QString& path) const;
    /// From the bottom of the drawing order to its top.
    QList<QQuickItem*> findAll(const QString& path) const;
    QQuickItem& item(const QString& path) const;
    bool sees(const QString& path) const { return find(path) != nullptr; }
    QString textOf(const QString& path) const { return item(path).property("text").toString(); }
    /// Every text on the screen, or inside `path`, in drawing order.
    QStringList visibleTexts(const QString& path = {}) const;

    static QList<QQuickItem*> visibleItems(const QQuickItem& root);
    /// Fails the test for a text of `root` that is a raw copy id, cut off, or not wholly inside `window`.
    static void expectReadableTexts(const QQuickItem& root, const QRectF& window);
    /// The visible items of a C++ class.
    template <class Class>
    QList<Class*> views() const
    {
        QList<Class*> found;
        for (QQuickItem* candidate : visibleItems(stage().root())) {
            if (auto* view = qobject_cast<Class*>(candidate))
                found.append(view);
        }
        return found;
    }
    /// The topmost of them; null when there is none.
    template <class Class>
    Class* view() const
    {
        const auto found = views<Class>();
        return found.isEmpty() ? nullptr : found.last();
    }

    /// Points are in the window's coordinates. Each action ends by flushing; no time passes but a drag's.
    static QPointF centreOf(const QQuickItem& item);
    void tap(const QString& path);
    void tap(const QQuickItem& item) { tapAt(centreOf(item)); }
    void tapAt(QPointF point);
    void drag(QPointF from, QPointF to);
    void press(QPointF point);
    void moveTo(QPointF point);
    void release(QPointF point);
    void type(const QString& text);
    /// Taps a text field and replaces its text.
    void fill(const QString& path, const QString& text);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void holdKey(Qt::Key key, bool down);

    /// Runs the event loop until every request is answered and the screen is laid out. No time passes.
    void flush();
    /// Lets virtual time pass, flushing before and after.
    void advance(device::Milliseconds duration);
    /// Lets slides and the delays of pop-ups run out: 800 ms.
    void settle();

    void resize(int width, int height);
    /// Saves build/<preset>/screenshots/<name>.png once the pictures have loaded.
    QImage screenshot(const QString& name);

    /// An item of QML that needs no imports of its own, made by the stage's engine, for the caller to adopt.
    QQuickItem* createQml(const QString& source) const;

    Pointer pointer = Pointer::Touch;

protected:
    virtual ~Driver() = default;

    virtual ui::Stage& stage() const = 0;
    virtual FakeDevice& fakeDevice() = 0;
    /// The requests that `flush` need not wait for, because the test is holding their answers back.
    virtual int heldRequests() const { return 0; }

    /// Shows the window and gives it the keyboard.
    void showStage();

private:
    QPointingDevice* touchScreen();
    /// Gives the next mouse event the virtual time, so that a list reads a drag's speed as it was made.
    void stampMouseEvent();

    int m_mouseClockOffset = 0;
};

} // namespace support
