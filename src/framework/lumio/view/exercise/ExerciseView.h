#pragma once

#include "framework/lumio/view/base/LumioView.h"
#include "platform/device/Scheduler.h"

#include <QColor>

namespace lumio {

class DynamicView;

/// What the exercise screen knows of the running exercise.
struct ExerciseDetails {
    Q_GADGET
    QML_VALUE_TYPE(exerciseDetails)
    Q_PROPERTY(QString exerciseTitle MEMBER exerciseTitle)
    Q_PROPERTY(QString courseClass MEMBER courseClass)
    Q_PROPERTY(bool isMarked MEMBER isMarked)
    Q_PROPERTY(bool noMarking MEMBER noMarking)
    Q_PROPERTY(bool hasQuestions MEMBER hasQuestions)
    Q_PROPERTY(bool hasPrintStylesheet MEMBER hasPrintStylesheet)
    Q_PROPERTY(bool hasVideoScript MEMBER hasVideoScript)
    Q_PROPERTY(bool hasExerciseFeedback MEMBER hasExerciseFeedback)
    Q_PROPERTY(bool hasQuestionFeedback MEMBER hasQuestionFeedback)
    Q_PROPERTY(bool isFirstExercise MEMBER isFirstExercise)
    Q_PROPERTY(QString ruleLink MEMBER ruleLink)
    Q_PROPERTY(QStringList timerTotalTime MEMBER timerTotalTime)
    Q_PROPERTY(QStringList timerSectionLabels MEMBER timerSectionLabels)

public:
    /// The captions of the course, the group and the exercise.
    QString exerciseTitle;
    QString courseClass;
    bool isMarked = false;
    bool noMarking = false;
    bool hasQuestions = false;
    bool hasPrintStylesheet = false;
    bool hasVideoScript = false;
    bool hasExerciseFeedback = false;
    bool hasQuestionFeedback = false;
    bool isFirstExercise = false;
    QString ruleLink;
    /// The seconds of each section; empty for an exercise that is not timed.
    QStringList timerTotalTime;
    QStringList timerSectionLabels;
};

/// The page in which one exercise runs. Its state is "loading" at first, "exercise" around the usual
/// view of an exercise, "failed" when the file could not be fetched, and otherwise "other".
/// Skin part: `dynamicView`.
class ExerciseView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumio::ExerciseDetails details READ details NOTIFY detailsChanged)
    Q_PROPERTY(QColor backgroundColorTop READ backgroundColorTop NOTIFY detailsChanged)
    Q_PROPERTY(QColor backgroundColorBottom READ backgroundColorBottom NOTIFY detailsChanged)
    Q_PROPERTY(bool startAgainShown READ isMarkable NOTIFY detailsChanged)
    Q_PROPERTY(bool markingShown READ isMarkingShown NOTIFY detailsChanged)
    Q_PROPERTY(bool feedbackShown MEMBER m_feedbackShown NOTIFY detailsChanged)
    Q_PROPERTY(QString languageCode MEMBER languageCode CONSTANT)
    Q_PROPERTY(bool isPlatformiPad MEMBER isPlatformiPad CONSTANT)
    Q_PROPERTY(bool isPlatformTablet MEMBER isPlatformTablet CONSTANT)
    Q_PROPERTY(bool isDirectStartEx MEMBER isDirectStartEx CONSTANT)
    Q_PROPERTY(bool isDirectStartUnit MEMBER isDirectStartUnit CONSTANT)

public:
    ExerciseView();

    const ExerciseDetails& details() const { return m_details; }
    void setDetails(const ExerciseDetails& details);
    void setFeedbackShown(bool shown);
    /// Takes down whatever exercise is shown.
    void showLoadFailure();
    /// Does nothing unless the skin has the part `timerComponent`, which the tablet's has not.
    void stopTimer();

    QColor backgroundColorTop() const { return courseColor("Color"); }
    QColor backgroundColorBottom() const { return courseColor("ColorDark"); }
    bool isMarkable() const { return m_details.hasQuestions && !m_details.noMarking; }
    bool isMarkingShown() const { return isMarkable() && !m_details.isMarked; }

    /// These two ignore a tap within a second of their last one.
    Q_INVOKABLE void goForward();
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void askForFeedback();
    Q_INVOKABLE void openRule();

    /// The mediator sets these before the skin is made.
    QString languageCode;
    bool isPlatformiPad = false;
    bool isPlatformTablet = false;
    /// A learning-management host started the run in one exercise, or in a unit.
    bool isDirectStartEx = false;
    bool isDirectStartUnit = false;

signals:
    void detailsChanged();

    void startAgain();
    void showFeedback();
    void showFeedbackReminder(const QString& text);
    void showMarking();
    void nextExercise();
    void previousExercise();
    void nodeSelect(const xml::Node& node);
    void printExercise();
    void backToMenu();
    void audioPlayed(const QString& url);
    void record();
    void logout();

protected:
    void onSkinAttached() override;
    void updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& xhtml) override;
    void commitProperties() override;

private:
    QColor courseColor(const QString& role) const;
    bool acceptTap(device::Milliseconds& lastAccepted);

    DynamicView* m_dynamicView = nullptr;
    ExerciseDetails m_details;
    bool m_feedbackShown = false;
    /// The timer's sections were set since the last property pass.
    bool m_timerListReplaced = false;
    device::Milliseconds m_lastForward{};
    device::Milliseconds m_lastBack{};
};

} // namespace lumio
