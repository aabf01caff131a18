#include "tests/journeys/progress/ProgressTest.h"

namespace lumio {
namespace {

using namespace std::chrono_literals;

using ProgressLook = ProgressTest;

TEST_F(ProgressLook, Explore)
{
    device.runtime.language = "en";
    launch();
    signIn(MEI);
    openProgress();
    for (const char* tab : {"coverage", "compare", "analysis", "score"}) {
        openTab(tab);
        screenshot(QString("explore-") + tab);
    }
}

} // namespace
} // namespace lumio
