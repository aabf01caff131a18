/*
 * Checks that the fonts of drawn texts reach the local store and come back from it at a later
 * start. One test runs `ui::StartFonts` by hand on a store in memory; the other lets a stage
 * gather the fonts itself while skins are made from QML files written on the spot. Both read the
 * outcome through a new `StartFonts`, so it must have gone through the store and cannot come from
 * the memory of the object that noted it.
 */
#include "platform/ui/Fonts.h"
#include "platform/ui/SkinStyleSheet.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/ui/Stage.h"
#include "tests/support/StageTest.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTemporaryDir>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reduces each font to family, pixel size and weight, as in "Roboto 31 700" for a bold one, so a
// mismatch prints readably and no other attribute of the font counts.
QStringList described(const QList<QFont>& fonts)
{
    QStringList descriptions;
    for (const QFont& font : fonts)
        descriptions << QString("%1 %2 %3").arg(font.family()).arg(font.pixelSize()).arg(font.weight());
    return descriptions;
}

TEST(StartFonts, KeepsEachFontOfTheNotedItemsOnceAndReadsBackOnlyFonts)
{
    support::MemoryLocalStore store;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\n"
        "Item {\n"
        "    Text { font.family: 'Roboto'; font.pixelSize: 31; font.weight: Font.Bold }\n"
        "    Rectangle { Text { font.family: 'Roboto'; font.pixelSize: 31; font.weight: Font.Bold } }\n"
        "    Item { TextInput { font.family: 'Roboto'; font.pixelSize: 17 } }\n"
        "}",
        QUrl());
    // Declared after the engine, so the items are destroyed before the engine they were made with.
    const std::unique_ptr<QQuickItem> tree(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(tree);

    ui::StartFonts first(store);
    EXPECT_THAT(first.remembered(), IsEmpty());
    first.note(*tree);
    first.keep();
    // The two bold texts, one of them nested in the rectangle, give a single entry. The TextInput
    // counts like a Text, and the order is that of the tree.
    EXPECT_THAT(described(ui::StartFonts(store).remembered()), ElementsAre("Roboto 31 700", "Roboto 17 400"));

    support::allowWarning("QFont::fromString: Invalid description");
    // Only the first entry is a whole description: the number and the description cut short after
    // its fourth field are dropped without spoiling their neighbour. A point size of -1 means
    // unset, so the pixel size of 12 counts.
    store.setValue("startup", "fonts",
                   QJsonArray{"Roboto,-1,12,5,400,0,0,0,0,0,0,0,0,0,0,1", 7, "", "Roboto,-1,12,5"});
    EXPECT_THAT(described(ui::StartFonts(store).remembered()), ElementsAre("Roboto 12 400"));
}

/// A stage whose style sheet gives the plain component a skin of two texts, whose size the test sets.
class StartFontsOfAStage : public support::StageTest {
protected:
    StartFontsOfAStage()
    {
        // The style sheet becomes the owner of the rule, which is why nothing here deletes it. An
        // object made with new has no QML context, so it is given that of the sheet.
        m_rule->setParent(&stage().styleSheet());
        QQmlEngine::setContextForObject(m_rule, qmlContext(&stage().styleSheet()));
        m_rule->view = "ui::SkinnableComponent";
        m_rule->styleName = "texts";
        auto rules = stage().styleSheet().ruleList();
        rules.append(&rules, m_rule);
    }

    // Returns nothing because the ASSERT macros need a void function; a failed one leaves this
    // function, not the test that called it.
    void showTextsAt(int pixelSize)
    {
        // A skin of its own for each size.
        QFile file(m_folder.filePath(QString("Texts%1.qml").arg(pixelSize)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QString("import QtQuick\n"
                           "Item {\n"
                           "    required property QtObject host\n"
                           "    Text { text: 'a'; font.family: 'Roboto'; font.pixelSize: %1 }\n"
                           "    Text { text: 'b'; font.family: 'Roboto'; font.pixelSize: 9 }\n"
                           "}\n")
                       .arg(pixelSize)
                       .toUtf8());
        // Closing writes out what is still buffered, so the engine finds the whole file when the
        // skin is loaded.
        file.close();
        m_rule->skin = QUrl::fromLocalFile(file.fileName());
        auto* component = new ui::SkinnableComponent;
        component->setStyleName("texts");
        ASSERT_NE(show(component).skin(), nullptr);
    }

    QStringList kept() const { return described(ui::StartFonts(*device.localStore).remembered()); }

private:
    QTemporaryDir m_folder;
    ui::SkinRule* m_rule = new ui::SkinRule;
};

// The next start readies what the screens of this one drew their texts with, until they have settled.
TEST_F(StartFontsOfAStage, KeepsTheFontsOfTheSkinsMadeUntilTheScreensHaveSettled)
{
    showTextsAt(37);
    device.time.advance(std::chrono::seconds(1));
    EXPECT_THAT(kept(), ElementsAre("Roboto 37 400", "Roboto 9 400"));

    // The list still holds 37 and lacks 41: a skin made after the fake clock has passed the first
    // second neither adds to the kept fonts nor replaces them.
    showTextsAt(41);
    device.time.advance(std::chrono::seconds(1));
    EXPECT_THAT(kept(), ElementsAre("Roboto 37 400", "Roboto 9 400"));
}

} // namespace
