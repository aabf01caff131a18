/*
 * Exercises small helpers for text, dates, XML trees, maps, classes, coordinates, versions, file
 * references and marks. The tests compare results with literal values, which record the rules for
 * rounding, fallbacks and order. Two need an environment: the missing-date test sets the clock of
 * a fake device, and the shuffle test draws from a seeded source.
 */
#include "framework/collections/VectorMap.h"
#include "framework/lumio/vo/ExerciseMark.h"
#include "framework/lumio/vo/Href.h"
#include "framework/util/ClassUtil.h"
#include "framework/util/Closure.h"
#include "framework/util/DateUtil.h"
#include "framework/util/PlayerUtils.h"
#include "framework/util/PointUtil.h"
#include "framework/util/StringUtils.h"
#include "framework/util/VectorUtil.h"
#include "framework/util/XmlUtils.h"
#include "platform/mvc/Facade.h"
#include "platform/xml/Parser.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Testing.h"

using namespace util;

TEST(StringUtils, TransformsTexts)
{
    using namespace StringUtils;
    // Padding does not shorten: "123" padded to 2 stays whole, and an empty pad adds nothing. A
    // name without a value, such as {b}, stays in the text. Truncating counts the dots and falls
    // back to a whole word: a limit of 15 leaves 12 characters, "practice mak", hence
    // "practice...", while 17 leaves 14, exactly "practice makes". A limit too small for the dots
    // still gives the dots.
    for (const auto& [actual, expected] : std::initializer_list<std::pair<QString, QString>>{
             {capitalize("  reading zone"), "Reading zone"},
             {capitalize("mc-DONALD's 2nd", true), "Mc-DONALD'S 2nd"},
             {padLeft("7", "0", 2) + padLeft("123", "0", 2) + padRight("x", "", 5), "07123x"},
             {substitute("{a}/{b}/{a}/{n}", {{"a", "x"}, {"n", 1234567.0}}), "x/{b}/x/1234567"},
             {afterLast("a.b.c", ".") + beforeLast("a.b.c", ".") + afterFirst("abc", "."), "ca.b"},
             {between("] [one] [two]", "[", "]"), "one"},
             {stripTags("<p>a <> b</p>"), "a <> b"},
             {quote("a\"\\\n"), R"("a\"\\\n")"},
             {StringUtils::truncate("practice makes perfect", 15), "practice..."},
             {StringUtils::truncate("practice makes perfect", 17), "practice makes..."},
             {StringUtils::truncate("practice makes perfect", 2), "..."},
             {StringUtils::truncate("practice makes perfect", -4, ""), ""}}) {
        EXPECT_EQ(actual, expected);
    }

    EXPECT_TRUE(isNumeric(".5") && isNumeric("-1e5"));
    EXPECT_FALSE(isNumeric("1.") || isNumeric(" 5"));
    EXPECT_EQ(editDistance("kitten", "sitting"), 3);
    EXPECT_EQ(similarity("", ""), 100);
}

TEST(DateUtil, ReadsWritesAndCountsInLocalTime)
{
    using namespace DateUtil;
    for (const auto& [text, written] : {std::pair("2014-06-21 09:30:15", "2014-06-21 09:30:15"),
                                        {"2014-06-21 9:5", "2014-06-21 09:05:00"},
                                        {"2014/6/1", "2014-06-01 00:00:00"},
                                        {"2014-02-30", ""},
                                        {"2014-06-21 25:00", ""},
                                        {"soon", ""}}) {
        EXPECT_EQ(dateToAnsiString(ansiStringToDate(text)), written);
    }
    EXPECT_EQ(dateToAnsiString(QDateTime::fromMSecsSinceEpoch(0)), "1970-01-01 00:00:00");

    const QDateTime now = ansiStringToDate("2025-03-29 12:00");
    // 36 hours are one and a half days, which count as 2 forwards but as -1 backwards, so a half
    // goes towards the later date.
    EXPECT_EQ(dateDiff(now, dateAdd(now, "h", 36), "d"), 2);
    EXPECT_EQ(dateDiff(now, dateAdd(now, "h", -36), "d"), -1);
    EXPECT_EQ(now.secsTo(dateAdd(now, "M")), 2'629'744);
    // 3725.9 seconds are 1 hour, 2 minutes and 5.9 seconds; the fraction is dropped. Without
    // hours, secondsToHMS leaves the hour out and gives 2-05, where minutesAndSeconds carries it
    // over as 62:05.
    EXPECT_EQ(secondsToHMS(3725.9, true) + ' ' + secondsToHMS(3725, false, false, "-"), "01:02:05 2-05");
    EXPECT_EQ(minutesAndSeconds(0.9) + ' ' + minutesAndSeconds(65) + ' ' + minutesAndSeconds(3725.9),
              "0:00 1:05 62:05");
}

TEST(DateUtil, AMissingDateIsNow)
{
    using namespace DateUtil;
    support::FakeDevice device;
    mvc::Facade facade(device);
    device.time.setNow(ansiStringToDate("2025-06-10 12:00"));

    EXPECT_EQ(dateToAnsiString(dateAdd({}, "d", 2)), "2025-06-12 12:00:00");
    EXPECT_EQ(dateToAnsiString(dateAdd({}, "m", -90)), "2025-06-10 10:30:00");
    EXPECT_EQ(dateDiff({}, ansiStringToDate("2025-06-13 00:00"), "d"), 3) << "two and a half days";
    EXPECT_EQ(dateDiff(ansiStringToDate("2025-06-10 11:00"), {}, "m"), 60);
    EXPECT_EQ(dateDiff({}, {}, "s"), 0);
}

TEST(XmlUtils, AShuffleReordersTheDocumentAndReachesEveryOrder)
{
    support::SeededRandom random;
    QSet<QString> orders;
    // Three items have six orders. With 60 fair shuffles the chance of missing one is about 1 in
    // 10,000, and the seeded source makes the result repeatable.
    for (int round = 0; round < 60; ++round) {
        const xml::Node list = xml::parse("<s><o>a</o><x>-</x><o>b</o><o>c</o></s>");
        const xml::NodeList shuffled = XmlUtils::randomiseList(list.elements("o"), random);
        // The list returned must match a fresh reading of the tree, so the tree itself was
        // reordered; the x between the items keeps its place.
        ASSERT_TRUE(shuffled == list.elements("o"));
        EXPECT_EQ(list.childAt(1).name(), "x");
        orders.insert(list.text());
    }
    EXPECT_EQ(orders.size(), 6);
}

TEST(XmlUtils, MergesAndCopiesBetweenTrees)
{
    // The children of p in both trees are joined, q is kept from the first tree, and r, which only
    // the second has, is dropped.
    const xml::Node merged =
        XmlUtils::mergeXML(xml::parse("<a><p><x/></p><q/></a>"), xml::parse("<b><p><x n='2'/></p><r/></b>"));
    EXPECT_EQ(merged.toXmlString(), R"(<customisation><p><x/><x n="2"/></p><q/></customisation>)");

    const xml::Node target = xml::parse("<t><x/><x/></t>");
    // Elements are paired by position. The first x has no n, so an empty one is written; p occurs
    // once in the source but not in the target, which is an error.
    XmlUtils::copyXmlAttributes(merged, target, "x", {"n"});
    EXPECT_EQ(target.toXmlString(), R"(<t><x n=""/><x n="2"/></t>)");
    EXPECT_THROW(XmlUtils::copyXmlAttributes(merged, target, "p", {"n"}), base::Error);
}

TEST(VectorMap, KeepsTheOrderOfTheLatestPutByIdentity)
{
    const xml::Node a = xml::Node::element("same");
    const xml::Node b = xml::Node::element("same");
    collections::VectorMap<xml::Node, int> map;
    // The nodes look alike but are separate keys. Putting a again moves it behind b, which gives
    // 2, 3 and not 3, 2.
    map.put(a, 1);
    map.put(b, 2);
    map.put(a, 3);
    EXPECT_EQ(VectorUtil::vectorToArray(map.values()), QList<int>({2, 3}));
    EXPECT_EQ(map.remove(b), 2);
    EXPECT_FALSE(map.containsKey(b));
    EXPECT_THROW(map.get({}), base::Error);
}

TEST(VectorMap, ListsHandedOutFollowTheMapUntilItIsCleared)
{
    const xml::Node a = xml::Node::element("a");
    const xml::Node b = xml::Node::element("b");
    collections::VectorMap<xml::Node, int> map;
    map.put(a, 1);
    const auto keys = map.keys();
    const auto values = map.values();
    map.put(b, 2);
    EXPECT_EQ(keys.size(), 2);

    // Whoever walks the answers may clear them meanwhile.
    QList<int> walked;
    // Clearing in the first round must not end the walk: the list already handed out keeps both
    // values, and the map goes on with new lists.
    for (const int value : map.values()) {
        map.clear();
        walked.append(value);
    }
    EXPECT_EQ(walked, QList<int>({1, 2}));
    EXPECT_TRUE(keys[0] == a && keys[1] == b);
    EXPECT_EQ(VectorUtil::vectorToArray(values), QList<int>({1, 2}));
    EXPECT_TRUE(map.keys().empty() && map.values().empty());

    map.put(b, 3);
    EXPECT_EQ(keys.size(), 2) << "an earlier list no longer follows the map";
    const auto copy = map;
    map.put(a, 4);
    EXPECT_EQ(copy.keys().size(), 1) << "a copy has lists of its own";
}

TEST(RuntimeHelpers, KnowClassesSpacesAndVersions)
{
    QObject plain;
    QQuickItem outer;
    QQuickItem inner(&outer);
    EXPECT_EQ(ClassUtil::checkObjectClasses({&plain, &inner}), &QObject::staticMetaObject);
    EXPECT_EQ(ClassUtil::checkObjectClasses({&inner, &plain}), nullptr);
    EXPECT_THROW(ClassUtil::getClassAsString(nullptr), base::Error);

    Closure::create(&inner, &QQuickItem::setX, 10)();
    inner.setScale(2);
    // The position is mapped, the size is not: x is 10 + 2 * 1 = 12 and y is 2 * 1 = 2, while the
    // 5 by 5 stays unscaled. The inner item has no size, so scaling about its centre adds no
    // shift.
    EXPECT_EQ(PointUtil::convertRectangleCoordinateSpace({1, 1, 5, 5}, inner, outer), QRectF(12, 2, 5, 5));

    EXPECT_TRUE(PlayerUtils({.version = "AND 9,0,28,0"}).hasFullscreenMode());
    EXPECT_FALSE(PlayerUtils({.version = "AND 9,0,27,0"}).hasFullscreenMode());
}

TEST(Href, FindsItsFolderWhateverTheFileIsCalled)
{
    for (const auto& [file, root, extension] : {std::tuple("e1.XML", "Course", "xml"),
                                                {"reading/my 100% test.xml", "Course/reading", "xml"},
                                                {"page?from=a/b", "Course", ""}}) {
        const auto href =
            lumio::Href(lumio::Href::MENU_XHTML, "menu.xml", "Course").createRelativeHref({}, file);
        EXPECT_EQ(href->rootPath(), root);
        EXPECT_EQ(href->extension(), extension);
    }
}

TEST(ExerciseMark, RoundsEachShareByItself)
{
    const lumio::ExerciseMark mark{.correctCount = 1, .missedCount = 7};
    // 1 of 8 is 12.5% and 7 of 8 is 87.5%; both round up, so the shares add up to 101. Without
    // answers or without marking the result is -1.
    EXPECT_EQ(mark.correctPercent(), 13);
    EXPECT_EQ(mark.missedPercent(), 88);
    EXPECT_EQ(lumio::ExerciseMark().correctPercent(), -1);
    EXPECT_EQ((lumio::ExerciseMark{.correctCount = 1, .noMarking = true}.correctPercent()), -1);
}
