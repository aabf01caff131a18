/*
 * Opens the four progress tabs for a range of learners, languages and screen sizes, takes a
 * screenshot of each and checks that its texts can be read within the screen. The cases come from
 * the table at the end.
 */
#include "tests/journeys/progress/ProgressTest.h"

namespace lumio {
namespace {

// One case of the table. The name goes into both the screenshot's file name and the test's name,
// so it must hold letters and digits only.
struct Look {
    const char* language;
    const char* learner;
    const char* name;
    QSize size{1024, 768};
};

class ProgressLook : public ProgressTest, public testing::WithParamInterface<Look> {};

TEST_P(ProgressLook, EveryTabIsReadableFullAndEmpty)
{
    device.runtime.language = GetParam().language;
    // The language is set first, so that the app starts up in it.
    launch();
    resize(GetParam().size.width(), GetParam().size.height());
    signIn(GetParam().learner);
    openProgress();
    for (const char* tab : {"coverage", "compare", "analysis", "score"}) {
        openTab(tab);
        // Two letters of the language are enough: "zh-CN" gives "progress-coverage-full-zh".
        screenshot(
            QString("progress-%1-%2-%3").arg(tab, GetParam().name, QString(GetParam().language).left(2)));
        SCOPED_TRACE(tab);
        expectReadableTexts(*view<ProgressView>(), QRectF({}, GetParam().size));
    }
}

INSTANTIATE_TEST_SUITE_P(Learners, ProgressLook,
                         testing::Values(Look{"en", support::RunningApp::MEI, "full"},
                                         Look{"en", support::RunningApp::NEWCOMER, "empty"},
                                         Look{"zh-CN", support::RunningApp::MEI, "full"},
                                         Look{"zh-CN", support::RunningApp::NEWCOMER, "empty"},
                                         Look{"en", support::RunningApp::MEI, "wide", {1280, 800}},
                                         Look{"zh-CN", support::RunningApp::MEI, "large", {2048, 1536}}),
                         [](const auto& info) {
                             // Test names must be unique within the suite. "full" is used twice
                             // and told apart by language, as fullEnglish1024 and fullChinese1024.
                             return std::string(info.param.name) +
                                    (info.param.language[0] == 'e' ? "English" : "Chinese") +
                                    std::to_string(info.param.size.width());
                         });

} // namespace
} // namespace lumio
