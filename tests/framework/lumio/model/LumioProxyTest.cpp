/*
 * Checks two proxies that hold state for the rest of the program. The first loads a menu, follows
 * a selected node to its neighbours and enclosing nodes, and turns a file into an exercise UID;
 * its tests share one menu through a fixture. The second stores named values, fills gaps from
 * default functions and announces changes, and its tests build a facade of their own and compare
 * the notes or the values read back.
 */
#include "framework/lumio/model/LumioProxy.h"

#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/DataProxy.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/mvc/Facade.h"
#include "platform/xml/Parser.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Testing.h"

#include <QSignalSpy>

namespace {

using namespace lumio;
using support::errorOf;
using textLayout::XHTML;

// Irregular on purpose: g2 is declared twice, twice.xml belongs to two items, e has an
// enabledFlag, and h sits inside another exercise item.
constexpr char MENU[] = R"(<html><head><script id="model" type="application/xml"><menu id="52">
  <course id="1">
    <groups><group id="g1"/><group id="g2"/><group id="g2"/></groups>
    <unit id="2">
      <exercise id="a" group="g1" href="twice.xml"/>
      <exercise id="b" group="g2" href="twice.xml"/>
      <exercise id="c" group="g1"/>
      <exercise id="d"/>
      <exercise id="e" group="g1" enabledFlag="11"/>
      <exercise id="f" group="g1"/>
      <exercise id="g" type="group"><exercise id="h" href="nested.xml" type="test"/></exercise>
    </unit>
  </course>
</menu></script></head></html>)";

class LumioProxyTest : public testing::Test {
protected:
    LumioProxyTest() { proxy.setMenuXHTML(std::make_shared<XHTML>(xml::parse(MENU), href)); }

    void select(const QString& id) { proxy.setSelectedNode(proxy.menuXHTML()->getElementById(id)); }
    QString uidOf(const QString& file)
    {
        // The file is resolved against the loaded menu, so this throws once the proxy has been
        // reset.
        return proxy.getExerciseUID(proxy.createRelativeHref(Href::EXERCISE, file));
    }

    std::shared_ptr<Href> href = std::make_shared<Href>(Href::MENU_XHTML, "menu.xml", "content");
    LumioProxy proxy;
};

TEST_F(LumioProxyTest, TheNearestSiblingOfTheSameGroupDecidesTheWay)
{
    // From a the way leads past b, which is in another group, to c. From c it ends, because the
    // nearest item of g1 is e with its flag; the search does not go on to f. Items without a
    // group, such as d and g, lead to each other, and a unit leads nowhere.
    for (const auto& [from, offset, to] : {std::tuple("a", 1, "c"),
                                           {"c", -1, "a"},
                                           {"c", 1, ""},
                                           {"a", -1, ""},
                                           {"b", 1, ""},
                                           {"d", 1, "g"},
                                           {"g", 1, ""},
                                           {"2", 1, ""}}) {
        select(from);
        EXPECT_EQ(proxy.getExerciseNodeWithOffset(offset).attribute("id"), to) << from << offset;
    }
}

TEST_F(LumioProxyTest, DerivesTheEnclosingNodesAndAnnouncesEverySelection)
{
    QSignalSpy announced(&proxy, &LumioProxy::selectedNodeChanged);
    select("h");
    // Selecting the same node again is announced again, hence two signals.
    select("h");
    EXPECT_EQ(announced.size(), 2);
    // h lies one level deeper than the other exercises, so the unit has to be found through its
    // ancestors and not just its parent.
    EXPECT_EQ(proxy.selectedUnitNode().attribute("id"), "2");
    EXPECT_EQ(proxy.selectedCourseNode().attribute("id"), "1");
    EXPECT_EQ(proxy.selectedNodeType(), "test");

    // b names a group that is declared twice and d names none; both give an empty node.
    for (const auto& [exercise, group] : {std::pair("a", "g1"), {"b", ""}, {"d", ""}}) {
        select(exercise);
        EXPECT_EQ(proxy.selectedGroupNode().attribute("id"), group) << exercise;
    }
}

TEST_F(LumioProxyTest, AnExerciseUidNeedsExactlyOneMenuItem)
{
    // Menu, course, unit and exercise make up the UID. The item g around h adds no part of its
    // own.
    EXPECT_EQ(uidOf("nested.xml"), "52.1.2.h");
    EXPECT_TRUE(errorOf([&] { uidOf("twice.xml"); }).startsWith("Found multiple Exercise nodes"));
    EXPECT_TRUE(errorOf([&] { uidOf("none.xml"); }).startsWith("Unable to find any Exercise nodes"));
}

TEST_F(LumioProxyTest, HoldsOneMenuAndOneExerciseUntilItIsReset)
{
    // Parsed separately and given its own href, so it counts as another menu. A clone of the
    // loaded one, as set below, is accepted.
    const auto otherMenu = std::make_shared<XHTML>(xml::parse(MENU), href->clone());
    const auto exercise = std::make_shared<Exercise>(xml::parse("<html/>"));
    proxy.setMenuXHTML(proxy.menuXHTML()->clone());
    proxy.setCurrentExercise(exercise);
    EXPECT_THROW(proxy.setMenuXHTML(otherMenu), base::Error);
    // Even the same exercise is refused while one is held; reset() has to come in between.
    EXPECT_THROW(proxy.setCurrentExercise(exercise), base::Error);

    select("a");
    proxy.reset();
    EXPECT_FALSE(proxy.selectedNode());
    // The message shows that the menu went with the reset, as the selection did.
    EXPECT_EQ(errorOf([&] { uidOf("a.xml"); }), "Attempted to create a relative href with no menu.xml");
    EXPECT_NO_THROW(proxy.setMenuXHTML(otherMenu));
    EXPECT_NO_THROW(proxy.setCurrentExercise(exercise));
}

TEST(DataProxy, FillsEmptyValuesSilentlyAndAnnouncesEveryChange)
{
    support::FakeDevice device;
    mvc::Facade facade(device);
    auto& data = facade.registerProxy<DataProxy>();
    QStringList changes;
    // Reads every note as a data change, so the test must not cause other kinds.
    QObject::connect(&facade, &mvc::Facade::delivering, [&](const mvc::Notification& note) {
        changes.append(note.type() + '=' + note.body(LXNotifications::DATA_CHANGED));
    });
    QString fallback = "reading";
    // Captures the text by reference, so changing it later shows when the default is really asked
    // for.
    data.setDefaultFunction("course", [&](mvc::Facade&) { return fallback; });

    EXPECT_EQ(data.getString("course"), "reading");
    fallback = "writing";
    // The first read stored "reading", so the function is not asked again.
    EXPECT_EQ(data.getString("course"), "reading");
    // An empty text is kept, and has() says so, but the next read treats it as a gap and fetches
    // the default anew.
    data.set("course", "");
    EXPECT_TRUE(data.has("course"));
    EXPECT_EQ(data.getString("course"), "writing");
    data.set("audio", "a.mp3");
    data.clear("audio");
    EXPECT_FALSE(data.has("audio"));
    // The two fillings from the default are missing here because they are silent. Clearing is
    // announced as a change to nothing.
    EXPECT_EQ(changes, QStringList({"course=", "audio=a.mp3", "audio="}));
}

TEST(DataProxy, NoneFalseAndZeroAreNotSet)
{
    support::FakeDevice device;
    mvc::Facade facade(device);
    auto& data = facade.registerProxy<DataProxy>();
    data.setDefaultFunction("course", [](mvc::Facade&) { return QString("reading"); });

    // Reading fills the value from the default, so each round has to store its empty value again.
    for (const QVariant& empty : {QVariant(), QVariant(false), QVariant(0), QVariant(0.0)}) {
        data.set("course", empty);
        EXPECT_TRUE(data.has("course"));
        EXPECT_EQ(data.getString("course"), "reading") << empty.toString().toStdString();
    }
    // The text "0" is a value although the number 0 is not.
    for (const QVariant& value : {QVariant(true), QVariant(2), QVariant("0")}) {
        data.set("course", value);
        EXPECT_EQ(data.get("course"), value);
    }
    EXPECT_EQ(data.getString("course"), "0");
    data.set("course", 7);
    EXPECT_TRUE(data.getString("course").isNull()) << "a number is no text";

    // Without a default, what is stored but not set reads as none too.
    for (const QVariant& empty : {QVariant(false), QVariant(0), QVariant(0.0), QVariant("")}) {
        data.set("audio", empty);
        EXPECT_TRUE(data.has("audio"));
        EXPECT_FALSE(data.get("audio").isValid()) << empty.toString().toStdString();
        EXPECT_TRUE(data.getString("audio").isNull()) << empty.toString().toStdString();
    }
}

} // namespace
