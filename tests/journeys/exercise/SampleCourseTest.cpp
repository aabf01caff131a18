#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/xml/Parser.h"
#include "tests/journeys/exercise/ExerciseTest.h"
#include "tests/support/Paths.h"

#include <QDir>

namespace lumio {
namespace {

using namespace testing;

struct SampleCourse : ExerciseTest, WithParamInterface<const char*> {
    void expectEveryReferenceToResolve()
    {
        const xml::Node script = exercise()->selectOne("script#model");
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
    ASSERT_GE(items.size(), 5u);
    for (const xml::Node& item : items) {
        const QString id = item.attribute("id");
        SCOPED_TRACE(id.toStdString());
        open(id);
        screenshot("exercise-" + id);
        expectEveryReferenceToResolve();
        if (sees("markingButton")) {
            EXPECT_THAT(mark().toStdString(), MatchesRegex("0/0/[3-7]"));
            tapAndSettle("seeAnswersButton");
            screenshot("exercise-" + id + "-answers");
        }
    }
    EXPECT_THAT(support::loggedLines().filter(QRegularExpression("^(ERROR|WARN)")), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Units, SampleCourse, Values("1300", "2300", "3300", "4300"));

/// What an author can learn from the sample: each feature of exercises, as "kind:name".
QSet<QString> featuresOf(const xml::Node& page)
{
    QSet<QString> features;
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
        if (node.hasAttribute("unmatchedFeedbackSource"))
            features << "help:unmatched feedback";
    }
    return features;
}

TEST(SampleContent, EachCourseHasExercisesUnderOneStyleSheetAndTogetherTheyShowEveryFeature)
{
    QSet<QString> features;
    for (const QString course : {"reading", "writing", "speaking", "listening"}) {
        const QDir folder(support::sourcePath("sample/content/tolva/" + course));
        int exercises = 0;
        for (const QString& name : folder.entryList({"*.xml"})) {
            QFile file(folder.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const xml::Node page = xml::parseBytes(file.readAll());
            if (!page.descendants("questions").empty()) {
                ++exercises;
                features += featuresOf(page);
                const xml::NodeList sheets = page.descendants("link");
                EXPECT_TRUE(sheets.size() == 1 && sheets[0].attribute("href") == "../css/exercises.css")
                    << "one style sheet for the whole course: " << name.toStdString();
            }
        }
        EXPECT_GE(exercises, 5) << course.toStdString();
    }

    QStringList expected{"help:exercise feedback", "help:unmatched feedback", "help:enlargeable picture"};
    for (const char* type :
         {"MultipleChoice", "TargetSpotting", "GapFill", "ErrorCorrection", "DropDown", "Drag"})
        expected << QString("question:%1Question").arg(type);
    for (const char* setting : {"delayedMarking", "noMarking", "autoMarkTimeout", "caseSensitive",
                                "allowMultipleDrags", "overwriteCorrectAnswers", "incorrectClickSection",
                                "timerTotalTime", "timerSectionLabels", "rule", "videoScript"})
        expected << QString("setting:") + setting;
    for (const char* section : {"noscroll", "body", "rightNoScroll", "readingText"})
        expected << QString("section:") + section;
    for (const char* help : {"header", "feedback", "smallFeedback", "hint", "popup", "audio"})
        expected << QString("help:") + help;
    for (const QString& feature : expected)
        EXPECT_TRUE(features.contains(feature)) << feature.toStdString();
}

} // namespace
} // namespace lumio
