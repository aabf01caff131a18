/*
 * Shows controls on a test stage and checks their text, touch size and accessibility, and then
 * which calls on a button bar report a change. Controls are found by the objectName given in the
 * QML, so those names have to match the ones in the loops.
 */
#include "platform/ui/ButtonBar.h"
#include "tests/support/StageTest.h"

#include <QAccessible>
#include <QSignalSpy>

namespace {

class Controls : public support::StageTest {};

QAccessibleInterface& accessibleOf(QQuickItem& item)
{
    // Qt keeps ownership of the interface. A missing one throws, so the test fails instead of
    // following a null pointer.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&item);
    if (!face)
        throw std::runtime_error("no accessible interface");
    return *face;
}

} // namespace

TEST_F(Controls, ShowTheirTextsAsPlainWordsAndOfferAFullTouchAreaWithANameAndARole)
{
    showQml(R"(Column {
        TextLabel { objectName: "label"; text: "<b>bold</b> & <i>more</i>" }
        PrimaryButton { objectName: "primary"; text: "<b>Go</b>" }
        IconButton { objectName: "icon"; text: "Close"; iconName: "close"; iconSize: 12 }
        LinkButton { objectName: "link"; text: "Terms" }
        InputField { objectName: "field"; placeholderText: "E-mail" }
    })");

    EXPECT_EQ(textOf("label"), "<b>bold</b> & <i>more</i>");
    EXPECT_EQ(item("label").property("textFormat").toInt(), Qt::PlainText);

    for (const char* name : {"primary", "icon", "link", "field"}) {
        SCOPED_TRACE(name);
        QQuickItem& control = item(name);
        // The icon is only 12 pixels, so the button's area has to be larger than its picture.
        EXPECT_GE(control.width(), 44);
        EXPECT_GE(control.height(), 44);
    }
    // The markup stays literal in the accessible name too, and the field, which has no label, is
    // named by its placeholder.
    for (const auto& [name, role, accessibleName] : {std::tuple{"primary", QAccessible::Button, "<b>Go</b>"},
                                                     {"icon", QAccessible::Button, "Close"},
                                                     {"link", QAccessible::Button, "Terms"},
                                                     {"field", QAccessible::EditableText, "E-mail"}}) {
        SCOPED_TRACE(name);
        QAccessibleInterface& face = accessibleOf(item(name));
        EXPECT_EQ(face.role(), role);
        EXPECT_EQ(face.text(QAccessible::Name), accessibleName);
    }
}

TEST_F(Controls, ABarStartsWithoutASelectionAndReportsOnlyTheLearnersChoice)
{
    auto& bar = show(new ui::ButtonBar);
    QSignalSpy changes(&bar, &ui::ButtonBar::change);
    bar.setItems(
        {QVariantMap{{"label", "One"}, {"data", "one"}}, QVariantMap{{"label", "Two"}, {"data", "two"}}});
    EXPECT_EQ(bar.selectedIndex(), -1);
    EXPECT_EQ(bar.selectedData(), "");

    // Setting the index from code moves the selection silently; select() stands for a tap and
    // reports it, but only when the selection really changes.
    bar.setSelectedIndex(1);
    EXPECT_EQ(bar.selectedData(), "two");
    EXPECT_EQ(changes.count(), 0);

    bar.select(1);
    EXPECT_EQ(changes.count(), 0) << "the selected button was tapped again";
    bar.select(0);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(bar.selectedData(), "one");
}
