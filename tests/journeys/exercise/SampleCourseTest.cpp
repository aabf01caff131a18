#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "tests/journeys/exercise/ExerciseTest.h"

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

} // namespace
} // namespace lumio
