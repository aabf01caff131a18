#pragma once

#include "framework/lumio/view/progress/ProgressView.h"
#include "tests/support/AppTest.h"

namespace lumio {

/// A learner on the progress screen of the sample course.
class ProgressTest : public support::AppTest {
protected:
    void openProgress()
    {
        tap("myProgressViewNavigatorTab");
        settle();
    }

    /// "coverage", "compare", "analysis" or "score"; lets the bars finish their movement.
    void openTab(const QString& tab)
    {
        tap("progressNavBar/" + tab + "Button");
        advance(std::chrono::seconds(2));
    }

    QString progressState() const { return view<ProgressView>()->currentState(); }

    /// Picks an entry of the open country chooser, then closes it.
    void chooseCountry(const QString& country)
    {
        tap("countrySelection");
        settle();
        while (sees("spinnerList")) {
            tap("spinnerList/text=" + country);
            settle();
        }
    }

    /// The rows of the grid on the screen, each its five cells joined by "|".
    QStringList gridRows() const
    {
        const QStringList cells = visibleTexts("scoreDetailsDataGrid");
        QStringList rows;
        for (qsizetype start = 0; start + 5 <= cells.size(); start += 5)
            rows.append(cells.mid(start, 5).join('|'));
        return rows;
    }

    /// Opens an exercise of the reading practice zone from the home tab, lets time pass, marks it unanswered,
    /// which scores it 0, and goes back to the home screen.
    void markUnanswered(const QString& group, const QString& exercise, std::chrono::seconds taken)
    {
        tap("homeViewNavigatorTab");
        settle();
        tap("readingCourseButton");
        settle();
        tap("practiceZoneViewNavigatorTab");
        settle();
        tap("unitList/text=" + group);
        tap("exerciseList/text=" + exercise);
        settle();
        advance(taken);
        tap("markingButton");
        settle();
        tap("seeAnswersButton");
        settle();
        tap("backToMenuButton");
        settle();
        // Leaving before reading the feedback is a choice to confirm.
        if (sees("warningMessage")) {
            tap("noButton");
            settle();
        }
        tap("homeViewNavigatorButton1");
        settle();
    }
};

} // namespace lumio
