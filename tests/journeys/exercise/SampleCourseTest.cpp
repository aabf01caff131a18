/*
 * Holds the sample course to its promises, partly through the running application and partly by
 * parsing its files from disk. The journeys take their exercises from the menu, and RightAnswers
 * reads the key out of the open exercise's own model, so new exercises are covered without a
 * change here. The SampleContent tests need no screen: they gather features, question types and
 * instructions from the parsed pages and compare them with what the course should show.
 */
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "framework/lumio/vo/content/Model.h"
#include "platform/xml/Parser.h"
#include "tests/journeys/exercise/ExerciseTest.h"
#include "tests/support/Paths.h"

#include <QDir>

namespace lumio {
namespace {

using namespace testing;

// The parameter is the id of the unit in the menu whose exercises are opened.
struct SampleCourse : ExerciseTest, WithParamInterface<const char*> {
    // Works on the exercise that is open at the time, so open() must come first. The replies for
    // the media are checked in callbacks, which is why flush() ends the method.
    void expectEveryReferenceToResolve()
    {
        const xml::Node script = exercise()->selectOne("script#model");
        // An attribute that names nothing on the page would otherwise go unnoticed, since an
        // answer or a pop-up would merely fail to react.
        for (const xml::Node& entry : script.descendants()) {
            for (const char* name : {"source", "click", "unmatchedFeedbackSource"}) {
                if (entry.hasAttribute(name)) {
                    EXPECT_FALSE(Model::sourceToNodes(*exercise(), entry.attribute(name)).empty())
                        << entry.attribute(name).toStdString();
                }
            }
        }
        for (const xml::Node& medium : exercise()->select("*[src]")) {
            device.http->get(QUrl(exercise()->resolve(medium.attribute("src"))), exercise().get(),
                             [](const net::Response& response) { EXPECT_TRUE(response.ok()); });
        }
        flush();
    }
};

TEST_P(SampleCourse, EveryPracticeExerciseOpensMarksAndShowsItsAnswers)
{
    signIn();
    const xml::NodeList items = menuNode(GetParam()).elements("exercise");
    // Without a minimum, a unit that is missing from the menu would pass with an empty loop.
    ASSERT_GE(items.size(), 5u);
    for (const xml::Node& item : items) {
        const QString id = item.attribute("id");
        SCOPED_TRACE(id.toStdString());
        open(id);
        screenshot("exercise-" + id);
        expectEveryReferenceToResolve();
        if (sees("markingButton")) {
            // Nothing has been answered, so the first two numbers are 0 and the questions, three
            // to seven of them, all fall in the last one. The expression has to match the whole
            // text.
            EXPECT_THAT(mark().toStdString(), MatchesRegex("0/0/[3-7]"));
            tapAndSettle("seeAnswersButton");
            screenshot("exercise-" + id + "-answers");
        }
    }
    // Looked at once after the loop, so a single warning from one exercise fails the whole unit,
    // and no trace tells which exercise logged it.
    EXPECT_THAT(support::loggedLines().filter(QRegularExpression("^(ERROR|WARN)")), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Units, SampleCourse, Values("1300", "2300", "3300", "4300"));

/// A learner who knows the key: each question gets its right answers, the way a learner gives them.
struct RightAnswers : ExerciseTest, WithParamInterface<const char*> {
    /// Answers every question, and gives the number of answers that the marking is to count right.
    int answerEverything()
    {
        int expected = 0;
        for (const xml::Node& question :
             exercise()->selectOne("script#model").child("questions").elements()) {
            const QString type = question.localName();
            xml::NodeList right = question.elements("answer");
            // Only the exact value "true" counts; an answer without the attribute is dropped as
            // well.
            std::erase_if(right,
                          [](const xml::Node& answer) { return answer.attribute("correct") != "true"; });
            // The assertions that end a test work only in functions that return nothing, so a
            // failure is added by hand here. The -1 then makes the caller expect "-1/0/0", which
            // no marking gives.
            if (right.empty()) {
                ADD_FAILURE() << type.toStdString() << " without a right answer";
                return -1;
            }
            // One tap on the first right answer settles a choice and counts once, even if the key
            // lists more. The position is asked for after reveal(), which may have moved the text.
            if (type == "MultipleChoiceQuestion" || type == "TargetSpottingQuestion") {
                reveal(right.front().attribute("source"));
                tapAt(startOf(right.front().attribute("source")));
                ++expected;
            }
            // One right answer for each gap of the question, never two of one synonym group.
            QStringList groups;
            for (const xml::Node& gap : Model::sourceToNodes(*exercise(), question.attribute("source"))) {
                // Takes the first right answer that is still unused and whose group is not. With A
                // and B in one group and C in none, the first gap gets A, the second passes over B
                // and gets C, and B is left over without harm.
                const auto answer = std::find_if(right.begin(), right.end(), [&](const xml::Node& candidate) {
                    return !groups.contains(candidate.attribute("synonymGroup"));
                });
                if (answer == right.end()) {
                    ADD_FAILURE() << "no right answer is left for " << gap.attribute("id").toStdString();
                    return -1;
                }
                // An empty group is never stored, or the first answer without a group would shut
                // out the others without one.
                if (!answer->attribute("synonymGroup").isEmpty())
                    groups << answer->attribute("synonymGroup");
                const QString id = gap.attribute("id");
                reveal(id);
                if (type == "DragQuestion") {
                    dragNode(answer->attribute("source"), id);
                } else if (type == "DropDownQuestion") {
                    // The menu is chosen from by the words shown, so line breaks and double spaces
                    // of the source are evened out first.
                    choose(id, exercise()->getElementById(answer->attribute("source")).text().simplified());
                } else {
                    // The word to correct is plain text until it is tapped; only then is there a
                    // field to type into.
                    if (type == "ErrorCorrectionQuestion") {
                        tapNode(id);
                        settle();
                    }
                    enter(id, answer->attribute("value"));
                }
                // Keeps the next gap from using the same answer again. The iterator is invalid
                // from here on, so this has to follow its last use.
                right.erase(answer);
                ++expected;
            }
            settle();
            // Feedback that opens at once would stand in the way of the next answer.
            for (int tries = 0; tries < 3 && !noteText().isEmpty(); ++tries) {
                // One note is closed per round and three rounds at most, so a note that refuses to
                // close cannot hang the test.
                key(Qt::Key_Escape);
                settle();
            }
        }
        return expected;
    }
};

TEST_P(RightAnswers, EveryMarkedExerciseGivesFullMarksForItsKey)
{
    // The parameter holds both ids: "53/1400" signs in to module 53 and opens the exercises of
    // unit 1400.
    const QStringList moduleAndUnit = QString(GetParam()).split('/');
    signIn(NEWCOMER, moduleAndUnit[0]);
    for (const xml::Node& item : menuNode(moduleAndUnit[1]).elements("exercise")) {
        if (!item.attribute("href").endsWith(".xml"))
            continue;
        SCOPED_TRACE(item.attribute("href").toStdString());
        open(item.attribute("id"));
        // Exercises that offer no marking have no result to compare, so they are passed over
        // rather than failed.
        if (!sees("markingButton"))
            continue;
        const int answers = answerEverything();
        // Six answers must give "6/0/0". A gap that was missed or an answer judged wrong shows in
        // the other two numbers.
        EXPECT_EQ(mark(), QString("%1/0/0").arg(answers));
    }
}

// The practice zones are the same in both modules, whose exam practice differs.
INSTANTIATE_TEST_SUITE_P(Units, RightAnswers,
                         Values("52/1300", "52/2300", "52/3300", "52/4300", "52/1400", "53/1400"));

/// What an author can learn from the sample: each feature of exercises, as "kind:name".
QSet<QString> featuresOf(const xml::Node& page)
{
    QSet<QString> features;
    // Being a set, the result holds a feature once however often the page uses it. The order of
    // the branches matters: feedback with "min" has to be caught before the branch for plain
    // feedback, which would take it too.
    for (const xml::Node& node : page.descendants()) {
        const QString name = node.localName();
        if (name.endsWith("Question"))
            features << "question:" + name;
        else if (name == "param")
            features << "setting:" + node.attribute("name");
        else if (name == "section")
            features << "section:" + node.attribute("id");
        else if (name == "feedback" && node.hasAttribute("min"))
            features << "help:exercise feedback";
        else if (name == "feedback" || name == "smallFeedback" || name == "hint" || name == "popup" ||
                 name == "header" || name == "audio")
            features << "help:" + name;
        else if (name == "img" && node.hasAttribute("largeWidth"))
            features << "help:enlargeable picture";
        // Stands apart from the chain because the attribute sits on nodes that a branch above has
        // already matched. A gap-fill question that has it adds both "question:GapFillQuestion"
        // and "help:unmatched feedback".
        if (node.hasAttribute("unmatchedFeedbackSource"))
            features << "help:unmatched feedback";
    }
    return features;
}

TEST(SampleContent, EachCourseHasExercisesUnderOneStyleSheetAndTogetherTheyShowEveryFeature)
{
    // Gathered over all four courses, while the number of exercises starts again for each: a
    // feature may be shown anywhere, but no course may run short.
    QSet<QString> features;
    for (const QString course : {"reading", "writing", "speaking", "listening"}) {
        const QDir folder(support::sourcePath("sample/content/tolva/" + course));
        int exercises = 0;
        for (const QString& name : folder.entryList({"*.xml"})) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const xml::Node page = xml::parseBytes(file.readAll());
            // Files that ask no questions share the folders and count neither as exercises nor as
            // examples of a feature.
            if (!page.descendants("questions").empty()) {
                ++exercises;
                features += featuresOf(page);
                const xml::NodeList sheets = page.descendants("link");
                // The size is tested first, so a page without a link fails the check instead of
                // reading past the end of an empty list.
                EXPECT_TRUE(sheets.size() == 1 && sheets[0].attribute("href") == "../css/exercises.css")
                    << "one style sheet for the whole course: " << name.toStdString();
            }
        }
        EXPECT_GE(exercises, 5) << course.toStdString();
    }

    // These three are spelt out because featuresOf() names them by a phrase, not by a tag or an
    // attribute value.
    QStringList expected{"help:exercise feedback", "help:unmatched feedback", "help:enlargeable picture"};
    for (const char* type :
         {"MultipleChoice", "TargetSpotting", "GapFill", "ErrorCorrection", "DropDown", "Drag"})
        expected << QString("question:%1Question").arg(type);
    for (const char* setting : {"delayedMarking", "noMarking", "autoMarkTimeout", "caseSensitive",
                                "allowMultipleDrags", "overwriteCorrectAnswers", "incorrectClickSection"})
        expected << QString("setting:") + setting;
    for (const char* section : {"noscroll", "body", "rightNoScroll", "readingText"})
        expected << QString("section:") + section;
    for (const char* help : {"header", "feedback", "smallFeedback", "hint", "popup", "audio"})
        expected << QString("help:") + help;
    // Checked one by one, so a single run reports every feature that is missing. Features beyond
    // this list are allowed.
    for (const QString& feature : expected)
        EXPECT_TRUE(features.contains(feature)) << feature.toStdString();
}

TEST_F(ExerciseTest, TheEssayTaskTakesAWholeSentenceOnEachLineAndShowsAModelEssayInBothModules)
{
    const QString sentence =
        "To sum up, an early start costs little and gives children a lasting ear for a new language.";
    // Both modules run in one test, so each round has to sign out at its end before the next signs
    // in.
    for (const char* module : {"52", "53"}) {
        SCOPED_TRACE(module);
        signIn(NEWCOMER, module);
        open("2308");
        EXPECT_FALSE(sees("markingButton")) << "an essay has no key to mark it against";
        const xml::NodeList lines = exercise()->select("section#body input");
        ASSERT_EQ(lines.size(), 8u);
        for (const xml::Node& line : lines) {
            // Every line gets the same long sentence, and each is read back before the next is
            // filled.
            reveal(line.attribute("id"));
            enter(line.attribute("id"), sentence);
            EXPECT_EQ(shownIn(line.attribute("id")), sentence) << "nothing of a long sentence is cut";
        }
        reveal("openModel");
        tapNode("openModel");
        settle();
        EXPECT_THAT(noteText().toStdString(),
                    StartsWith("In most countries, children meet a foreign language"));
        screenshot(QString("essay-%1").arg(module));
        key(Qt::Key_Escape);
        tapAndSettle("backToMenuButton");
        // The record names module, course, unit and exercise, then the marks. All three are 0 as
        // there is nothing to mark, yet the entry itself has to exist.
        EXPECT_THAT(scores(), Contains(QString(module) + ".2000.2300.2308 0/0/0"))
            << "the essay counts as done";
        signOut();
    }
}

/// The menu items that a learner can open, as their course classes and parsed files.
std::vector<std::pair<QString, xml::Node>> openableExercises(const QString& menuFile,
                                                             const QString& unitClass)
{
    // Paths are relative to the course folder, both for the menu and for the links inside it. A
    // file that cannot be opened gives an empty node, not an error.
    const auto parse = [](const QString& file) {
        QFile source(support::sourcePath("sample/content/tolva/" + file));
        return source.open(QIODevice::ReadOnly) ? xml::parseBytes(source.readAll()) : xml::Node();
    };
    std::vector<std::pair<QString, xml::Node>> exercises;
    for (const xml::Node& course : parse(menuFile).descendants("course")) {
        for (const xml::Node& unit : course.elements("unit")) {
            if (unit.attribute("class") != unitClass)
                continue;
            for (const xml::Node& item : unit.elements("exercise")) {
                const QString flag = item.attribute("enabledFlag");
                // An item is open to learners without a flag or with "3". One whose link is not an
                // XML file is still listed, with an empty node, so that callers can count it;
                // those that read the page must test the node first.
                if (flag.isEmpty() || flag == "3")
                    exercises.emplace_back(course.attribute("class"), item.attribute("href").endsWith(".xml")
                                                                          ? parse(item.attribute("href"))
                                                                          : xml::Node());
            }
        }
    }
    return exercises;
}

TEST(SampleContent, EachModuleMarksEveryQuestionTypeInThreeExercisesOfThreeSkills)
{
    const QStringList types{"MultipleChoiceQuestion", "TargetSpottingQuestion", "DragQuestion",
                            "DropDownQuestion",       "GapFillQuestion",        "ErrorCorrectionQuestion"};
    for (const char* menu : {"menu-Academic-FullVersion.xml", "menu-GeneralTraining-FullVersion.xml"}) {
        QMap<QString, int> exercises;
        QMap<QString, QSet<QString>> skills;
        for (const auto& [skill, page] : openableExercises(menu, "practice-zone")) {
            const xml::NodeList settings = page.descendants("param");
            // An exercise that is never marked does not count towards the three, whatever it asks.
            if (std::any_of(settings.begin(), settings.end(),
                            [](const xml::Node& param) { return param.attribute("name") == "noMarking"; }))
                continue;
            // A set, because exercises are counted and not questions: a page with five gap-fill
            // questions adds one to that type.
            QSet<QString> asked;
            for (const xml::Node& question : page.child("head").child("script").child("questions").elements())
                asked << question.localName();
            for (const QString& type : asked) {
                ++exercises[type];
                skills[type] << skill;
            }
        }
        // Goes by the list of types, not by what was found. A type that no exercise asks reads as
        // 0 from the map and fails, where a loop over the map would pass it by.
        for (const QString& type : types) {
            EXPECT_GE(exercises[type], 3) << menu << " " << type.toStdString();
            EXPECT_GE(skills[type].size(), 3) << menu << " " << type.toStdString();
        }
    }
}

TEST(SampleContent, GeneralTrainingHasAnOnScreenPracticeTestOfItsOwnAndBothModulesThreeSpeakingCards)
{
    const auto titlesOf = [](const QString& menu, const QString& skill) {
        QStringList titles;
        for (const auto& [course, page] : openableExercises(menu, "exam-practice")) {
            // Testing the page leaves out the items that are listed without a parsed file and so
            // have no title.
            if (course == skill && page)
                titles << page.child("head").child("title").text();
        }
        return titles;
    };
    const QStringList academic = titlesOf("menu-Academic-FullVersion.xml", "reading");
    const QStringList general = titlesOf("menu-GeneralTraining-FullVersion.xml", "reading");
    EXPECT_THAT(general, Contains("Practice test: the leisure centre"));
    // Both halves are needed: the title must be in one menu and absent from the other, or the test
    // would not be the module's own.
    EXPECT_THAT(academic, Not(Contains("Practice test: the leisure centre")));

    for (const char* menu : {"menu-Academic-FullVersion.xml", "menu-GeneralTraining-FullVersion.xml"}) {
        const auto exams = openableExercises(menu, "exam-practice");
        // Counts menu items whether or not their page was parsed, so a speaking card in another
        // format counts too.
        EXPECT_EQ(std::count_if(exams.begin(), exams.end(),
                                [](const auto& exam) { return exam.first == "speaking"; }),
                  3)
            << menu;
    }
}

TEST(SampleContent, NoInstructionPromisesAClockThatTheExerciseScreenDoesNotShow)
{
    // The tablet's exercise screen has no timer: a time limit shows only as marking that comes by itself.
    const QRegularExpression promise("\\b(you have \\d+|timer|countdown|clock)\\b",
                                     QRegularExpression::CaseInsensitiveOption);
    // "You have 20 minutes" is caught, in capitals or not, while "you have to choose" is not,
    // since a number must follow.
    for (const QString course : {"reading", "writing", "speaking", "listening"}) {
        const QDir folder(support::sourcePath("sample/content/tolva/" + course));
        for (const QString& name : folder.entryList({"*.xml"})) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const xml::Node page = xml::parseBytes(file.readAll());
            // Only the header is read; a reading text may speak of clocks as it likes.
            const QString instruction = page.child("body").child("header").text();
            EXPECT_FALSE(!page.descendants("questions").empty() && promise.match(instruction).hasMatch())
                << name.toStdString() << ": " << instruction.toStdString();
        }
    }
}

/// The exercises of the sample course, by file name.
QList<std::pair<QString, xml::Node>> sampleExercises()
{
    QList<std::pair<QString, xml::Node>> exercises;
    for (const QString course : {"reading", "writing", "speaking", "listening"}) {
        const QDir folder(support::sourcePath("sample/content/tolva/" + course));
        for (const QString& name : folder.entryList({"*.xml"})) {
            QFile file(folder.filePath(name));
            // Throws, since an assertion that ends the test cannot be used in a function with a
            // result. GoogleTest reports the exception as a failure of the calling test.
            if (!file.open(QIODevice::ReadOnly))
                throw base::Error("Unreadable: " + name);
            const xml::Node page = xml::parseBytes(file.readAll());
            // The name comes without its folder, so files of the same name in two courses look
            // alike in a failure message.
            if (!page.descendants("questions").empty())
                exercises.append({name, page});
        }
    }
    return exercises;
}

TEST(SampleContent, NoExerciseAsksForWhatTheTabletScreenLeavesOut)
{
    // The tablet's exercise screen has no timer, no rule page and no script button.
    for (const auto& [name, page] : sampleExercises()) {
        // Looks at settings anywhere on the page, not just in one block.
        for (const xml::Node& setting : page.descendants("param")) {
            EXPECT_THAT(setting.attribute("name").toStdString(),
                        Not(AnyOf("timerTotalTime", "timerSectionLabels", "rule", "videoScript")))
                << name.toStdString();
        }
    }
}

TEST(SampleContent, ADragInstructionSendsTheWordsWhereTheGapsAre)
{
    // Words are only ever dropped into gaps of the text, never onto a picture.
    const QRegularExpression ontoPicture("\\bdrag\\b[^.]*\\b(map|picture|diagram|plan)\\b",
                                         QRegularExpression::CaseInsensitiveOption);
    // The expression stays within one sentence, as it may not cross a full stop. "Drag the words
    // onto the map" is caught, but "Drag the words into the gaps. Then study the map" is not.
    for (const auto& [name, page] : sampleExercises()) {
        const QString instruction = page.child("body").child("header").text();
        EXPECT_FALSE(!page.descendants("DragQuestion").empty() && ontoPicture.match(instruction).hasMatch())
            << name.toStdString() << ": " << instruction.toStdString();
    }
}

} // namespace
} // namespace lumio
