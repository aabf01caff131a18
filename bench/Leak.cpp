#include "bench/Figure.h"
#include "tests/support/AppTest.h"

#include <QFile>

namespace {

double residentPages()
{
    QFile statistics("/proc/self/statm");
    if (!statistics.open(QIODevice::ReadOnly))
        throw base::Error("The resident memory cannot be read");
    return statistics.readAll().split(' ').value(1).toDouble();
}

/// A learner who signs in, does an exercise, looks at the marks and signs out again, through the window.
class Visitor : support::RunningApp {
public:
    void visit()
    {
        forgetRecords();
        signIn();
        for (const char* path :
             {"readingCourseButton", "practiceZoneViewNavigatorTab", "text=Sentence completion",
              "text=Gardens in the sky", "markingButton", "seeAnswersButton", "backToMenuButton", "noButton",
              "homeViewNavigatorButton1", "homeViewNavigatorButton2"}) {
            tap(path);
            settle();
        }
        if (appState() != u"login")
            throw base::Error("Signing out led to the state " + appState());
    }
};

/// Whatever a visit leaves behind shows as growth between the 20th and the 200th.
const bench::Figure leak("leak", 1.05, [] {
    Visitor visitor;
    for (int round = 0; round < 20; ++round)
        visitor.visit();
    const double early = residentPages();
    for (int round = 20; round < 200; ++round)
        visitor.visit();
    return residentPages() / early;
});

} // namespace
