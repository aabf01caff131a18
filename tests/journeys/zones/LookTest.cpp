/*
 * Walks one learner through home, the question zone, the practice zone and its pop-out, and checks
 * on each that the texts can be read within the window. The walk runs once for every pair of
 * language and size listed at the end.
 */
#include "platform/xml/Node.h"
#include "tests/journeys/zones/ZonesTest.h"

namespace tolva {
namespace {

struct Screen {
    const char* language;
    QSize size;
};

class Look : public ZonesTest, public testing::WithParamInterface<Screen> {
protected:
    void check(const QString& name)
    {
        // Lets time pass first, so that no transition is caught halfway in the picture or the text
        // check.
        advance(2s);
        screenshot(QString("%1-%2-%3").arg(name, GetParam().language).arg(GetParam().size.width()));
        SCOPED_TRACE(name.toStdString());
        expectReadableTexts(*view<TitleView>(), QRectF({}, GetParam().size));
    }
};

TEST_P(Look, NoTextIsCutOffOrLeftAsItsId)
{
    device.runtime.language = GetParam().language;
    launch();
    resize(GetParam().size.width(), GetParam().size.height());
    signIn(MEI);
    check("home");
    tapAndSettle("writingCourseButton");
    check("question-zone");
    tapAndSettle("courseSelector/reading");
    tapAndSettle("practiceZoneViewNavigatorTab");
    check("practice-zone");
    tap(*findAll("unitList/row").first());
    check("pop-out");
}

INSTANTIATE_TEST_SUITE_P(Screens, Look,
                         testing::Values(Screen{"en", {1024, 768}}, Screen{"en", {1280, 800}},
                                         Screen{"en", {2048, 1536}}, Screen{"zh-CN", {1024, 768}},
                                         Screen{"zh-CN", {1280, 800}}, Screen{"zh-CN", {2048, 1536}}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "zh-CN" is cut to "zh", as in zh1024.
                             return std::string(info.param.language, 2) +
                                    std::to_string(info.param.size.width());
                         });

} // namespace
} // namespace tolva
