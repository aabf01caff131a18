/*
 * Checks how an exercise is read from its document: sources resolved to nodes, answers scored, and
 * questions, settings and menu flags taken from the XML. exerciseWith() builds the same small page
 * around a given model, with elements chosen for the cases: one outside the body, two sharing an
 * id, one with markup inside. The exercise stays tied to that page, so a change to a node shows in
 * later lookups, and a change to an answer shows in the XML.
 */
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/xml/Parser.h"
#include "tests/support/Testing.h"

#include <cmath>

namespace lumio {
namespace {

using testing::ElementsAre;

std::unique_ptr<Exercise> exerciseWith(const QString& model)
{
    return std::make_unique<Exercise>(xml::parse(
        "<html><head><meta id='outside' class='gap'/><script id='model' type='application/xml'>" + model +
        "</script></head><body><section id='body'><input id='a' class='in gap'/><input id='b' class='in "
        "gap'/>"
        "<input id='c' class='in gap'/><p id='twice'/><p id='twice'/>"
        "<span id='word'>in<b>su</b>late</span></section></body></html>"));
}

QString idsOf(const xml::NodeList& nodes)
{
    QString ids;
    for (const xml::Node& node : nodes)
        ids += node.attribute("id") + ' ';
    return ids.trimmed();
}

TEST(Exercise, ResolvesSourcesByIdOrBySelector)
{
    const auto exercise = exerciseWith("");
    // A plain source is an id and must name exactly one element of the body, so twice and outside
    // find nothing. Braces hold a selector, which reaches the whole document and yields nodes in
    // document order, not as written: #c, #a gives a c.
    const std::pair<const char*, const char*> cases[] = {{"b", "b"},
                                                         {"twice", ""},
                                                         {"outside", ""},
                                                         {"", ""},
                                                         {"{.gap}", "outside a b c"},
                                                         {"{.none}", ""},
                                                         {"x{y} gaps{#c, #a}", "a c"},
                                                         {"{#a}}", ""}};
    for (const auto& [source, ids] : cases)
        EXPECT_EQ(idsOf(Model::sourceToNodes(*exercise, source)), ids) << source;
}

TEST(Exercise, ResolvesSourcesByIdAsTheDocumentChanges)
{
    const auto exercise = exerciseWith("");
    // Asks for the same four ids after each change, so a lookup that falls behind the document
    // shows at once.
    const auto resolved = [&] {
        QStringList ids;
        for (const char* source : {"b", "renamed", "word", "twice"})
            ids << idsOf(Model::sourceToNodes(*exercise, source));
        return ids.join('|');
    };
    ASSERT_EQ(resolved(), "b||word|");
    const xml::Node b = Model::sourceToNodes(*exercise, "b").front();
    const xml::Node section = b.parent();

    b.setAttribute("id", "renamed");
    EXPECT_EQ(resolved(), "|renamed|word|");
    section.append(xml::Node::element("p")).setAttribute("id", "word");
    EXPECT_EQ(resolved(), "|renamed||") << "a second element with the id names neither";
    // Removes one of the two paragraphs called twice, which makes that id unique. The id word is
    // still shared by the span and the new paragraph.
    section.elements("p").front().remove();
    EXPECT_EQ(resolved(), "|renamed||twice");
    b.remove();
    EXPECT_EQ(resolved(), "|||twice") << "an element taken out of the body is no source";
}

TEST(Exercise, ScoresAnswers)
{
    // A readable score decides by its sign, whatever correct says, and loses its fraction: 2.7
    // gives 2. Where there is no number, correct counts, and true is worth 1.
    const std::tuple<QString, int, const char*> cases[] = {{"score='2.7'", 2, "correct"},
                                                           {"score='-1' correct='neutral'", -1, "incorrect"},
                                                           {"score='abc' correct='neutral'", 0, "neutral"},
                                                           {"score='0' correct='true'", 0, "incorrect"},
                                                           {"correct='true'", 1, "correct"},
                                                           {"", 0, "incorrect"}};
    for (const auto& [attributes, score, markingClass] : cases) {
        const TextAnswer answer(xml::parse("<answer " + attributes + "/>"));
        EXPECT_EQ(answer.score(), score) << attributes.toStdString();
        EXPECT_EQ(answer.markingClass(), markingClass) << attributes.toStdString();
    }
}

TEST(Exercise, WorksOutTheMaximumScoreOfAQuestion)
{
    // {.in} finds three gaps: the scores 0, 1, 1 add up to 2, while two answers for three gaps
    // give 0. A single gap takes its best answer, compared as numbers, since as text 9 would beat
    // 10. A source that finds no node gives 0.
    const std::tuple<QString, QString, QList<int>, int> cases[] = {
        {"GapFillQuestion", "{.in}", {0, 1, 1}, 2},   {"GapFillQuestion", "{.in}", {1, 1}, 0},
        {"GapFillQuestion", "a", {9, 10, 2}, 10},     {"DragQuestion", "twice", {1}, 0},
        {"MultipleChoiceQuestion", "", {0, 2, 1}, 2}, {"TargetSpottingQuestion", "", {}, 0}};
    for (const auto& [type, source, scores, maximum] : cases) {
        QString answers;
        for (const int score : scores)
            answers += QString("<answer score='%1'/>").arg(score);
        const QString question = QString("<%1 source='%2'>%3</%1>").arg(type, source, answers);
        const auto exercise = exerciseWith("<questions>" + question + "</questions>");
        EXPECT_EQ(exercise->model()->questions().at(0)->getMaximumPossibleScore(), maximum)
            << question.toStdString();
    }
}

TEST(Exercise, ReadsQuestionsWithTheirAnswersFeedbackAndHints)
{
    auto exercise = exerciseWith(R"(<questions>
        <GapFillQuestion source="{#a, #b}"><answer value="soil" correct="true"/><hint source="h" width="0"/></GapFillQuestion>
        <DragQuestion source="b">
          <answer source="word" correct="true"><feedback source="f" title="" width="250"/></answer>
          <answer source="missing"/>
        </DragQuestion></questions>)");
    const Model& model = *exercise->model();
    const Question& gap = *model.questions().at(0);
    const Question& drag = *model.questions().at(1);

    EXPECT_EQ(gap.answers().at(0)->toReadableString(*exercise), "soil");
    EXPECT_EQ(drag.answers().at(0)->toReadableString(*exercise), R"(<span id="word">in<b>su</b>late</span>)")
        << "a node with elements of its own stands as its markup";
    EXPECT_TRUE(drag.answers().at(0)->isReadableMarkup(*exercise));
    EXPECT_FALSE(gap.answers().at(0)->isReadableMarkup(*exercise));
    EXPECT_EQ(drag.answers().at(1)->toReadableString(*exercise), "");
    // A title left out becomes Hint, while the empty one of the feedback below stays empty; a
    // width of 0 counts as none.
    EXPECT_EQ(gap.hint()->title(), "Hint");
    EXPECT_FALSE(gap.hint()->width());
    // Listed question by question with repeats kept: a b from the first, b word from the second.
    // The unresolved source adds nothing.
    EXPECT_EQ(idsOf(model.getAllSourceNodes()), "a b b word");
    // One answer of the gap question and two of the drag question, the one with the missing source
    // included.
    EXPECT_EQ(model.getPossibleAnswersForNode(exercise->getElementById("b")).size(), 3);
    EXPECT_TRUE(model.hasQuestionFeedback());

    gap.answers().at(0)->setCorrect(false);
    EXPECT_TRUE(gap.getCorrectAnswers().empty());
    // The change has to reach the XML too, or a selector would still see the old value.
    EXPECT_EQ(exercise->select("answer[correct=false]").size(), 1);

    // A window may show feedback after the exercise has gone.
    const std::shared_ptr<Feedback> feedback = drag.answers().at(0)->feedback();
    // The references model, gap and drag must not be used from here on. The shared feedback has to
    // keep its answer alive by itself.
    exercise.reset();
    EXPECT_EQ(feedback->answer()->markingClass(), "correct");
    EXPECT_EQ(feedback->title(), "");
    EXPECT_EQ(feedback->width(), 250);
}

TEST(Exercise, ReadsSettings)
{
    const auto exercise = exerciseWith(R"(
        <view><name>Movie</name><param name="src" value="film.mp4"/></view>
        <settings>
          <param name="caseSensitive" value="no"/><param name="noMarking" value="false"/><param name="videoScript"/>
          <param name="timerTotalTime" value="60, 30"/>
          <feedback><feedback min="80%"/><feedback min="80"/><feedback/><feedback min="most"/></feedback>
        </settings>)");
    // Of these params just the one with the value false is off: the word no and a missing value
    // both count as on.
    EXPECT_TRUE(exercise->isCaseSensitive());
    EXPECT_TRUE(exercise->hasVideoScript());
    EXPECT_FALSE(exercise->hasNoMarking());
    EXPECT_FALSE(exercise->getRule());
    EXPECT_THAT(exercise->getTotalTimerTime(), ElementsAre("60", " 30"));
    EXPECT_TRUE(exercise->getTimerSectionLabels().isEmpty());
    EXPECT_EQ(exercise->model()->view(), "Movie");
    EXPECT_EQ(exercise->model()->getViewParam("src"), "film.mp4");

    std::vector<double> thresholds;
    for (const auto& feedback : exercise->model()->getExerciseFeedback())
        thresholds.push_back(feedback->min());
    // The last character is taken for the percent sign, so 80 without one gives 8. NaN does not
    // compare equal even to itself and needs its own matcher.
    EXPECT_THAT(thresholds, ElementsAre(80, 8, 0, testing::IsNan()));
}

TEST(Exercise, RefusesAnswersToAnUnknownQuestionAndDoesWithoutAModel)
{
    // An answer is what makes the unknown type fail, and it does so while the exercise is being
    // constructed; the same question without answers is accepted below.
    EXPECT_EQ(support::errorOf([] { exerciseWith("<questions><Essay><answer/></Essay></questions>"); }),
              "Unknown question type Essay");

    const auto exercise = exerciseWith("<questions><Essay/></questions>");
    EXPECT_TRUE(exercise->hasQuestions());
    // The script element is there but empty. The queries then have to answer false and not reach
    // for a model.
    exercise->setXml(xml::parse("<html><head><script id='model'/></head></html>"));
    EXPECT_FALSE(exercise->hasModel() || exercise->hasQuestions() || exercise->hasNoMarking());
}

TEST(Exercise, TestsTheFlagsOfMenuNodes)
{
    const auto answers = [](const xml::Node& node) {
        return QList{Exercise::linkExerciseInMenu(node), Exercise::showExerciseInMenu(node),
                     Exercise::exerciseEnabledInMenu(node)};
    };
    const auto flagged = [](const QString& flag) {
        return xml::parse("<exercise enabledFlag='" + flag + "'/>");
    };
    // No node at all answers false to all three, a node without the flag true. The cases after
    // that show that the three functions read the flag independently.
    EXPECT_THAT(answers({}), ElementsAre(false, false, false));
    EXPECT_THAT(answers(xml::Node::element("exercise")), ElementsAre(true, true, true));
    EXPECT_THAT(answers(flagged("11")), ElementsAre(false, true, false));
    EXPECT_THAT(answers(flagged("131")), ElementsAre(true, false, true));
    EXPECT_THAT(answers(flagged("on")), ElementsAre(false, false, true));
}

} // namespace
} // namespace lumio
