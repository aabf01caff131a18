#pragma once

#include "framework/lumio/view/base/LumioMediator.h"
#include "framework/lumio/view/marking/events/MarkingEvent.h"
#include "framework/lumio/vo/ExerciseMark.h"

namespace lumio {

/// The summary of one marking. Each of its three ways on closes its window afterwards.
/// Optional skin parts, labels that it fills from the mark as they come: `overallScoreLabel`,
/// `correctLabel`, `wrongLabel` and `missedLabel`.
class MarkingView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    /// The percent with its sign, or a dash when there was nothing to mark.
    Q_PROPERTY(QString scoreText READ scoreText CONSTANT)
    Q_PROPERTY(int correctCount READ correctCount CONSTANT)
    Q_PROPERTY(int incorrectCount READ incorrectCount CONSTANT)
    Q_PROPERTY(int missedCount READ missedCount CONSTANT)
    Q_PROPERTY(QString courseClass MEMBER courseClass CONSTANT)
    Q_PROPERTY(int courseIndex MEMBER courseIndex CONSTANT)
    Q_PROPERTY(bool secondTimeShown MEMBER secondTimeShown CONSTANT)

public:
    int correctPercent() const { return exerciseMark.correctPercent(); }
    QString scoreText() const { return correctPercent() < 0 ? "–" : QString::number(correctPercent()) + '%'; }
    int correctCount() const { return exerciseMark.correctCount; }
    int incorrectCount() const { return exerciseMark.incorrectCount; }
    int missedCount() const { return exerciseMark.missedCount; }

    /// Set these before the view reaches the stage.
    ExerciseMark exerciseMark;
    QString courseClass;
    /// Where the course stands among the courses of the menu, from 0.
    int courseIndex = -1;
    /// This run has had its score stored already, so this mark is not.
    bool secondTimeShown = false;

    Q_INVOKABLE void tryAgain() { choose({MarkingEvent::TRY_AGAIN}); }
    Q_INVOKABLE void seeAnswers() { choose({MarkingEvent::SEE_ANSWERS}); }
    Q_INVOKABLE void moveForward() { choose({MarkingEvent::MOVE_FORWARD}); }

signals:
    void chosen(const lumio::MarkingEvent& event);

protected:
    void onSkinAttached() override;

private:
    /// The mediator hears of it before the window closes.
    void choose(const MarkingEvent& event);
};

class MarkingMediator final : public ViewMediator<MarkingView> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
};

} // namespace lumio
