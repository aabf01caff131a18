/*
 * Writes small menus as text, lets a transform change the tree in place and compares the
 * attributes it leaves behind. The summary tests wrap their items in one course and one unit and
 * read the totals from either. The last test does the same for the transform that limits a menu to
 * a start position.
 */
#include "framework/lumio/vo/transforms/ProgressSummaryTransform.h"
#include "platform/xml/Parser.h"
#include "tests/support/Testing.h"

namespace {

using common::DirectStart;
using lumio::ProgressSummaryTransform;

xml::Node menuOf(const QString& courses)
{
    return xml::parse(
        "<html xmlns='http://www.w3.org/1999/xhtml'><head><script id='model' type='application/xml'><menu>" +
        courses + "</menu></script></head></html>");
}

// The items always end up in course 1 and unit 2, which is where the tests look for totals. The
// node is a handle on the tree, so the transform's changes show through it although it is const.
xml::Node summarised(const QString& items)
{
    const xml::Node menu = menuOf("<course id='1'><unit id='2'>" + items + "</unit></course>");
    ProgressSummaryTransform().transform(menu);
    return menu;
}

xml::Node byId(const xml::Node& menu, const QString& id)
{
    const xml::NodeList all = menu.descendants();
    // The result is dereferenced unchecked, so the id has to exist; the first match in the tree is
    // taken.
    return *std::ranges::find(all, id, [](const xml::Node& node) { return node.attribute("id"); });
}

QString attributes(const xml::Node& node, const QStringList& names)
{
    QStringList values;
    for (const QString& name : names)
        values.append(node.attribute(name));
    return values.join(' ');
}

TEST(ProgressSummary, CountsScoresAndDurationsThatMeanSomething)
{
    const xml::Node course = byId(summarised(R"(
        <exercise done="3"><score score="81" duration="30"/><score score="0" duration="0"/><score score="-1" duration="15"/></exercise>
        <exercise done="lots"><score score="high" duration="long"/><score/></exercise>
        <exercise/>
        <exercise enabledFlag="11"/>)"),
                                  "1");

    // The flagged exercise is left out, which makes 3. "lots" is no number, so one of them is
    // done, and a third is cut to 33 percent.
    EXPECT_EQ(attributes(course, {"of", "count", "totalDone", "coverage"}), "3 1 3 33");
    // A score of 0 counts, but -1 and "high" do not: 81 over 2 is 40.5, cut to 40.
    EXPECT_EQ(attributes(course, {"totalScore", "scoredCount", "averageScore"}), "81 2 40");
    // Here 0 is dropped and 30 and 15 remain, the latter although its score of -1 was not used. 45
    // over 2 is cut to 22.
    EXPECT_EQ(attributes(course, {"duration", "durationCount", "averageDuration"}), "45 2 22");
}

TEST(ProgressSummary, CoverageIsCutDownAndNeverPassesAHundred)
{
    const QString done = "<exercise done='1'/>";
    const QString doneButDisabled = "<exercise done='1' enabledFlag='8'/>";
    // 29 of 50 is 58 percent, but 29.0 / 50 * 100 lands just below 58 in floating point and is cut
    // to 57. A disabled item that is done does not push the share over 100, and a unit with
    // nothing enabled gives 0 instead of dividing by zero.
    for (const auto& [items, coverage] :
         {std::pair(done.repeated(29) + QString("<exercise/>").repeated(21), "57"),
          {done + doneButDisabled, "100"},
          {doneButDisabled, "0"},
          {"", "0"}})
        EXPECT_EQ(byId(summarised(items), "2").attribute("coverage"), coverage);
}

TEST(ProgressSummary, OnlyGroupsAreLookedInto)
{
    const xml::Node menu = summarised(R"(
        <exercise id="lone" type="selector" src="video"><exercise done="1"/><exercise done="1"/></exercise>
        <exercise type="group"/>
        <exercise id="group" type="group">
          <exercise id="videos" type="selector" src="video"><exercise done="1"/></exercise>
          <exercise id="sounds" type="selector" src="audio"><exercise done="1"/><exercise/></exercise>
          <exercise done="2"/>
        </exercise>)");

    // What is done inside the two video selectors adds nothing: the total of 3 is the 1 within
    // "sounds" and the 2 next to it.
    EXPECT_EQ(attributes(byId(menu, "2"), {"of", "count", "totalDone"}), "5 2 3");
    EXPECT_EQ(attributes(byId(menu, "group"), {"of", "count"}), "3 2");
    EXPECT_EQ(attributes(byId(menu, "sounds"), {"of", "count"}), "2 1");
    EXPECT_FALSE(byId(menu, "videos").hasAttribute("of"));
    EXPECT_FALSE(byId(menu, "lone").hasAttribute("of"));
}

TEST(ProgressSummary, UpdatingAfterEachScoreAgreesWithCountingAfresh)
{
    const xml::Node menu =
        summarised("<exercise id='3'/><exercise id='007'/>"
                   "<exercise type='group'><exercise id='4'/><exercise id='5'/></exercise>");
    // Item 4 comes twice, to catch a second score being added as a second done exercise. The -1
    // and the 0 are values that one of the averages must leave out.
    for (const auto& [id, score, duration] :
         {std::tuple("4", 80, 10), {"4", 45, 0}, {"3", -1, 7}, {"007", 0, 3}}) {
        const xml::Node item = byId(menu, id);
        item.append(xml::parse(QString("<score score='%1' duration='%2'/>").arg(score).arg(duration)));
        item.setAttribute("done", QString::number(item.childCount()));
        // Given an id, the transform updates for that one item. The id is passed as a number, so
        // "007" arrives as 7 and must still find its item.
        ProgressSummaryTransform(QString(id).toDouble()).transform(menu);

        // A clone is summarised from scratch, so the updated tree stays as it is for the next
        // round, and any drift between the two ways shows in the text.
        const xml::Node afresh = menu.clone();
        ProgressSummaryTransform().transform(afresh);
        EXPECT_EQ(menu.toXmlString(), afresh.toXmlString()) << id;
    }
    // Three of four items are done. The scores 80, 45 and 0 make 125, and a third of that is cut
    // to 41.
    EXPECT_EQ(attributes(byId(menu, "1"), {"coverage", "averageScore"}), "75 41");
}

TEST(DirectStartDisable, LeavesOnlyTheStartPositionEnabled)
{
    const QString courses = R"(
        <course id="c1"><unit id="u1"><exercise id="e1" group="g"/><exercise id="e2"/></unit><unit id="u2"><exercise id="e3"/></unit></course>
        <course id="c2"><unit id="u3"/></course>)";
    // The flags of c1, u1, e1, e2, u2, e3, c2 and u3; "-" for one that is left alone.
    const std::pair<DirectStart, const char*> cases[] = {
        {{}, "--------"},
        {{.courseID = "nowhere", .exerciseID = "nothing"}, "--------"},
        {{.courseID = "c1"}, "3-----8-"},
        {{.unitID = "u1"}, "33--8-8-"},
        {{.unitID = "u1", .groupID = "g"}, "33388-8-"},
        {{.courseID = "c2", .unitID = "u3", .exerciseID = "e2"}, "33838-8-"},
        {{.exerciseID = "e2", .scorm = true}, "3-338-8-"},
    };
    for (const auto& [start, expected] : cases) {
        const xml::Node menu = menuOf(courses);
        lumio::DirectStartDisableTransform(start).transform(menu);

        QString flags;
        // Starts below the menu element, so the page around it adds no characters.
        for (const xml::Node& node : menu.descendants("menu").front().descendants())
            flags += node.hasAttribute("enabledFlag") ? node.attribute("enabledFlag") : "-";
        EXPECT_EQ(flags, expected);
    }
}

} // namespace
