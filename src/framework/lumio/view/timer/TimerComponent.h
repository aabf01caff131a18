#pragma once

#include "framework/lumio/view/timer/TimerSections.h"
#include "platform/device/Scheduler.h"
#include "platform/ui/SkinnableComponent.h"

#include <QColor>

#include <array>

namespace lumio {

/// The exam timer: a countdown of up to three sections, with audio cues. Its states are named after the
/// button that they offer: "startState", "pauseState" (counting), "resumeState" (paused), "completeState".
class TimerComponent : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    /// The lengths of the sections in seconds. An empty list is ignored.
    Q_PROPERTY(
        QStringList timerTotalTime MEMBER m_timerTotalTime WRITE setTimerTotalTime NOTIFY sectionsChanged)
    Q_PROPERTY(
        QStringList timerSectionLabels MEMBER m_labels WRITE setTimerSectionLabels NOTIFY sectionsChanged)
    /// Where given, these stand in place of the computed tips.
    Q_PROPERTY(QString firstTipString MEMBER m_firstTip NOTIFY sectionsChanged)
    Q_PROPERTY(QString midTipString MEMBER m_midTip NOTIFY sectionsChanged)
    Q_PROPERTY(QString lastTipString MEMBER m_lastTip NOTIFY sectionsChanged)
    /// Below `contentPath`: the start cue, the first section's cue and, last, the end cue.
    Q_PROPERTY(QStringList audios MEMBER m_audios NOTIFY settingsChanged)
    Q_PROPERTY(QString contentPath MEMBER m_contentPath NOTIFY settingsChanged)
    /// A start plays the start cue first, the completion is announced, and resetting starts again.
    Q_PROPERTY(bool isTimerAutoControl MEMBER m_isAutoControl NOTIFY settingsChanged)
    Q_PROPERTY(bool isTimeFixed MEMBER m_isTimeFixed NOTIFY settingsChanged)

    // Only the skin reads these.
    Q_PROPERTY(bool isNoPause MEMBER m_isNoPause NOTIFY settingsChanged)
    Q_PROPERTY(bool isPlatformTablet MEMBER m_isPlatformTablet NOTIFY settingsChanged)
    Q_PROPERTY(qreal timerWidth MEMBER m_timerWidth WRITE setTimerWidth NOTIFY sectionsChanged)
    Q_PROPERTY(qreal timerHeight MEMBER m_timerHeight NOTIFY settingsChanged)
    Q_PROPERTY(qreal sliderWidth READ sliderWidth NOTIFY sectionsChanged)
    Q_PROPERTY(qreal sliderHeight READ sliderHeight NOTIFY settingsChanged)
    Q_PROPERTY(int textSize MEMBER m_textSize NOTIFY settingsChanged)
    Q_PROPERTY(QColor trackColor MEMBER m_trackColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor trackHighLightColor MEMBER m_trackHighLightColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor progressLeftColor MEMBER m_progressLeftColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor progressMidColor MEMBER m_progressMidColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor progressRightColor MEMBER m_progressRightColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor timeTextColor MEMBER m_timeTextColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor buttonColor MEMBER m_buttonColor NOTIFY settingsChanged)
    Q_PROPERTY(QColor buttonDownOverColor MEMBER m_buttonDownOverColor NOTIFY settingsChanged)

    Q_PROPERTY(int totalTime READ totalTime NOTIFY sectionsChanged)
    /// For each section: `tip`, `tipX`, and its `start` and `end` in seconds.
    Q_PROPERTY(QVariant sections READ sectionsForSkin NOTIFY sectionsChanged)
    Q_PROPERTY(int elapsed READ elapsed NOTIFY timeChanged)
    Q_PROPERTY(QString totalTimeLabelText READ totalTimeLabelText NOTIFY timeChanged)
    /// Each section bar's share of the row, in per cent, and the radii that round the row's outer ends and
    /// leave the joins between bars square. All are worked out at each start.
    Q_PROPERTY(qreal firstRectPercentWidth READ firstRectPercentWidth NOTIFY barsChanged)
    Q_PROPERTY(qreal midRectPercentWidth READ midRectPercentWidth NOTIFY barsChanged)
    Q_PROPERTY(qreal lastRectPercentWidth READ lastRectPercentWidth NOTIFY barsChanged)
    Q_PROPERTY(int firstRightRadius MEMBER m_firstRightRadius NOTIFY barsChanged)
    Q_PROPERTY(int secondLeftRadius MEMBER m_secondLeftRadius NOTIFY barsChanged)
    Q_PROPERTY(int secondRightRadius MEMBER m_secondRightRadius NOTIFY barsChanged)
    /// What the learner types counts once it is committed.
    Q_PROPERTY(QString hoursText READ hoursText WRITE setHoursText NOTIFY fieldsChanged)
    Q_PROPERTY(QString minsText READ minsText WRITE setMinsText NOTIFY fieldsChanged)
    Q_PROPERTY(QString secondsText MEMBER m_secondsText NOTIFY fieldsChanged)

public:
    TimerComponent();

    void setTimerTotalTime(const QStringList& lengths);
    void setTimerSectionLabels(const QStringList& labels);
    void setTimerWidth(qreal width);

    int totalTime() const { return m_sections.total(); }
    int elapsed() const { return m_elapsed; }
    QString totalTimeLabelText() const;
    /// The total as a time text, which a stop shows again.
    QString initialTimeLabelText() const;
    qreal firstRectPercentWidth() const { return m_rectPercentWidths[0]; }
    qreal midRectPercentWidth() const { return m_rectPercentWidths[1]; }
    qreal lastRectPercentWidth() const { return m_rectPercentWidths[2]; }
    const QString& hoursText() const { return m_hoursText; }
    const QString& minsText() const { return m_minsText; }
    void setHoursText(const QString& text);
    void setMinsText(const QString& text);
    qreal sliderWidth() const { return m_timerWidth - 20; }
    qreal sliderHeight() const { return m_timerHeight / 2; }
    QVariant sectionsForSkin() const;

    /// What a dragged boundary shows: the length that the section after it would get.
    Q_INVOKABLE QString dataTip(int boundary) const;
    /// Divides `total` in the proportions of the section list.
    void initializeValue(int total);
    /// Stops, and silences all rich-text audio. It may be called at any time.
    void stopTimer();

public slots:
    void start();
    void pause();
    void resume();
    void stop();
    /// Back to the total of the section list.
    void reset();
    void resetComplete();
    /// Takes the typed total; only before the start.
    void commitTypedTime();
    void moveBoundary(int boundary, qreal seconds);

signals:
    /// After the first section's cue, when counting has resumed.
    void timerFirstSectionComplete();
    void timerSecondSectionComplete();
    /// Only under automatic control.
    void timerComplete();
    void lastAudioComplete();
    void timerRestart();

    void settingsChanged();
    void sectionsChanged();
    void timeChanged();
    void fieldsChanged();
    void barsChanged();

protected:
    void onSkinAttached() override;
    void onRemovedFromStage() override { stop(); }

private:
    bool isIdle() const { return currentState() == u"startState" && !m_pendingStep; }
    void startCountdown();
    void count();
    void tick();
    void complete();
    /// `played` runs when the cue has ended or failed, but not when it was cut short by a stop.
    void playCue(const QString& name, std::function<void()> played);
    void computeBars();
    /// Where a new total puts the tips: each at its section's start, the last against the row's end where
    /// it would not fit after its start.
    void placeTips();
    /// Where a moved boundary puts them: kept apart, and the last clear of the row's end.
    void keepTipsApart();
    int tipFontSize() const;
    QString tip(int section) const;

    TimerSections m_sections;
    std::array<qreal, TimerSections::MOST_SECTIONS> m_rectPercentWidths{100, 0, 0};
    int m_firstRightRadius = 4;
    int m_secondLeftRadius = 0;
    int m_secondRightRadius = 0;
    std::array<qreal, TimerSections::MOST_SECTIONS> m_tipX{};
    int m_elapsed = 0;
    device::Timer m_countdown;
    /// Owns the wait for a cue or for the delayed start.
    std::unique_ptr<QObject> m_pendingStep;
    QPointer<QQuickItem> m_cuePlayer;

    QStringList m_timerTotalTime;
    QStringList m_labels;
    QStringList m_audios;
    QString m_contentPath;
    QString m_firstTip;
    QString m_midTip;
    QString m_lastTip;
    QString m_hoursText = "00";
    QString m_minsText = "00";
    QString m_secondsText = "00";
    /// Whether the fields hold a total that the learner typed; one that the timer wrote keeps its seconds.
    bool m_isTotalTyped = false;
    bool m_isAutoControl = false;
    bool m_isTimeFixed = false;
    bool m_isNoPause = false;
    bool m_isPlatformTablet = false;
    qreal m_timerWidth = 0;
    qreal m_timerHeight = 38;
    int m_textSize = 20;
    QColor m_trackColor{0x15516D};
    QColor m_trackHighLightColor{0x0681A8};
    QColor m_progressLeftColor{0xFEEA8E};
    QColor m_progressMidColor{0xF4A738};
    QColor m_progressRightColor{0xED1F24};
    QColor m_timeTextColor{0xED1F24};
    QColor m_buttonColor{0xFFFFFF};
    QColor m_buttonDownOverColor{0xFFFFFF};
};

} // namespace lumio
