#pragma once

#include "app/tolva/view/MenuMediator.h"

namespace lumio {
class TimerComponent;
class WaveformView;
} // namespace lumio

namespace tolva {

/// A row of test cards. Starting one runs a timed test: planning, speaking, the closing cue and a reflection.
/// Its states are "normalState" and "testState". Skin parts: `timer` and, for a test that records,
/// `recorderView`.
class SpeakingTestView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    /// A `TestPage` for each card.
    Q_PROPERTY(QVariant cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(int pageToScroll READ pageToScroll NOTIFY pageToScrollChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    /// From the end of the planning section until the test ends.
    Q_PROPERTY(bool isPlanningComplete READ isPlanningComplete NOTIFY phaseChanged)
    /// From the end of the closing cue until the test ends: the card shows its reflection face.
    Q_PROPERTY(bool isReflectionShow READ isReflectionShow NOTIFY phaseChanged)
    /// Becoming true ends a running test; the next start lowers it again.
    Q_PROPERTY(bool isExitSpeaking READ isExitSpeaking WRITE setExitSpeaking NOTIFY exitSpeakingChanged)
    /// The only card that is turned over; -1 while the learner is choosing.
    Q_PROPERTY(int startedCard MEMBER m_startedCard NOTIFY phaseChanged)
    Q_PROPERTY(bool isRecordEnabled READ isRecordEnabled CONSTANT)
    Q_PROPERTY(bool isPlatformTablet MEMBER isPlatformTablet CONSTANT)
    Q_PROPERTY(bool isDirectLinkStart MEMBER isDirectLinkStart CONSTANT)
    Q_PROPERTY(QString contentPath READ contentPath CONSTANT)
    Q_PROPERTY(QString assetFolder READ assetFolder NOTIFY copyChanged)
    /// The card on show, which the skin keeps up to date as the list scrolls.
    Q_PROPERTY(int selectedPageNumber MEMBER m_selectedPageNumber NOTIFY selectedPageNumberChanged)

public:
    enum class Phase { Choosing, Planning, Speaking, Complete, Reflection };
    Q_ENUM(Phase)

    SpeakingTestView();

    /// The cards, one for each exercise of the course's exam practice. Ends a running test.
    void setTestXMLListCollection(const xml::NodeList& cards);
    const xml::NodeList& testXMLListCollection() const { return m_testXMLListCollection; }
    /// The card of the running test.
    const xml::Node& testXML() const { return m_testXML; }
    QVariant cards() const;
    /// A card's number as the learner reads it: the first card is test 1.
    Q_INVOKABLE static int getSequenceNumber(int card) { return card + 1; }
    int pageToScroll() const;
    Phase phase() const { return m_phase; }
    bool isPlanningComplete() const { return m_phase > Phase::Planning; }
    bool isReflectionShow() const { return m_phase == Phase::Reflection; }
    bool isExitSpeaking() const { return m_isExitSpeaking; }
    void setExitSpeaking(bool exit);
    QString contentPath() const;
    QString assetFolder() const;
    const common::CopyProvider* getCopyProvider() const { return copyProvider(); }
    /// Asks for "normalState" or "testState".
    void setState(const QString& state) { setCurrentState(state); }

    /// Chooses the skin with the recorder, so it must be set before the first arrival.
    void setRecordEnabled(bool enabled) { setStyleName(enabled ? "recording" : ""); }
    bool isRecordEnabled() const { return !styleName().isEmpty(); }

    /// The card of a direct start, which the list opens on.
    void setExerciseID(const QString& id);

    /// The mediator sets these.
    bool isPlatformTablet = false;
    /// Only a direct start opens the list on a card of its own.
    bool isDirectLinkStart = false;

public slots:
    void start(int card);
    /// Ends the test in whatever phase, drops its recording and returns to the cards.
    void back();

signals:
    void exerciseSelect(const xml::Node& exercise, const QString& attribute);
    /// A test's recording lives between these two.
    void recordingAboutToStart();
    void recordingDropped();
    /// "flipToReflectionEvent": the card is about to turn to its reflection.
    void flipToReflectionEvent();
    void selectedPageNumberChanged();
    void cardsChanged();
    void pageToScrollChanged();
    void phaseChanged();
    void exitSpeakingChanged();

protected:
    void onSkinAttached() override;

private:
    /// Null when the test does not record.
    lumio::WaveformView* waveform() const;
    void setPhase(Phase phase);
    void onPlanningOver();
    void onSpeakingOver();
    /// Silences the test, stops its timer and drops its recording.
    void restTestState();

    xml::NodeList m_testXMLListCollection;
    xml::Node m_testXML;
    int m_selectedPageNumber = 0;
    QString m_exerciseID;
    Phase m_phase = Phase::Choosing;
    int m_startedCard = -1;
    bool m_isExitSpeaking = false;
    lumio::TimerComponent* m_timer = nullptr;
};

class SpeakingTestMediator final : public lumio::ViewMediator<SpeakingTestView, MenuMediator> {
public:
    using ViewMediator::ViewMediator;

    void onRegister() override;
    void onRemove() override;
};

} // namespace tolva
