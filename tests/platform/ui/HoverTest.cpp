#include "platform/ui/Slot.h"
#include "tests/support/StageTest.h"

#include <QQmlComponent>

namespace {

/// Content that comes into a slot under a pointer, in the order of a frame of a window that draws on a thread
/// of its own: Qt looks at what a still pointer is over before it lays out the frame's new items, and looks
/// again only in a frame in which items change. The tests run with a render loop that lays out first, so
/// they take the frame's steps themselves.
class Hover : public support::StageTest {
protected:
    void SetUp() override
    {
        slot = &show(new ui::Slot);
        slot->setSize({300, 300});
        point = slot->mapToScene({20, 10});
    }

    /// The upper box takes its height only once the column is in the slot, as a label does once its text has
    /// come, so both boxes stand at the column's top left until it is laid out again.
    void bringTwoBoxes()
    {
        QQmlComponent component(&stage().engine());
        component.setData(R"(import QtQuick
            Column {
                Rectangle { objectName: "upper"; width: 100; height: 0; MouseArea { anchors.fill: parent; hoverEnabled: true } }
                Rectangle { objectName: "lower"; width: 100; height: 50; MouseArea { anchors.fill: parent; hoverEnabled: true } }
            })",
                          {});
        auto* column = qobject_cast<QQuickItem*>(component.create());
        ASSERT_TRUE(column) << component.errorString().toStdString();
        column->setParent(slot);
        slot->setItem(column);
        column->findChild<QQuickItem*>("upper")->setHeight(50);

        // Qt looks only where a mouse stands: a finger leaves no pointer behind.
        if (pointer == Pointer::Mouse) {
            QMouseEvent look(QEvent::MouseMove, point, stage().mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                             {});
            QCoreApplication::sendEvent(&stage(), &look);
        }
        column->ensurePolished();
        emit stage().afterAnimating();
    }

    bool isHovered(const char* box) const
    {
        return slot->item()
            ->findChild<QQuickItem*>(box)
            ->findChild<QQuickItem*>()
            ->property("containsMouse")
            .toBool();
    }

    ui::Slot* slot = nullptr;
    QPointF point;
};

} // namespace

TEST_F(Hover, ContentThatComesUnderAStillMousePointerIsHoveredWhereItsLayoutPutsIt)
{
    pointer = Pointer::Mouse;
    moveTo(point);
    bringTwoBoxes();
    EXPECT_TRUE(isHovered("upper"));
    EXPECT_FALSE(isHovered("lower")) << "it stood under the pointer only before the layout";
}

TEST_F(Hover, AFingerLeavesNoHoverBehind)
{
    tapAt(point);
    bringTwoBoxes();
    EXPECT_FALSE(isHovered("upper"));
    EXPECT_FALSE(isHovered("lower"));
}
