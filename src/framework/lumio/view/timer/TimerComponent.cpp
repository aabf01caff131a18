/*
 * Runs a countdown over up to three sections, whose boundaries can be moved and whose total can be
 * typed while it is idle. A new total passes through initializeValue(), which scales the sections
 * and refreshes fields, tips and bars. start() leads to startCountdown(), at once or after a cue
 * or a short wait, and tick() then counts seconds, pauses for the cue between sections and ends in
 * complete(). m_pendingStep stands for the step that is still awaited: destroying it cancels that
 * step, as stop() does.
 */
#include "framework/lumio/view/timer/TimerComponent.h"

#include "framework/textLayout/components/AudioPlayer.h"
#include "framework/util/DateUtil.h"
#include "framework/util/StateUtil.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/ui/Slot.h"
#include "platform/ui/Stage.h"

namespace lumio {

using namespace std::chrono_literals;

namespace {

// Keeps the hours within the two digits that twoDigits() can show.
constexpr int LONGEST_TOTAL = 99 * 3600;
/// The room that a tip is given at the right end, and the least shares of the row between tips.
constexpr qreal LAST_TIP_WIDTH = 100;
constexpr qreal FIRST_TIP_SHARE = 0.15;
constexpr qreal MID_TIP_SHARE = 0.13;

QString twoDigits(int number)
{
    // 7 becomes "07", and 12 becomes "012" and then "12". Digits beyond the last two are cut off.
    return QString("0%1").arg(number).right(2);
}

QString timeText(int seconds)
{
    return util::DateUtil::secondsToHMS(seconds, true);
}

} // namespace

TimerComponent::TimerComponent()
{
    util::StateUtil::addStates(*this, {"startState", "pauseState", "resumeState", "completeState"}, true);
    // An empty list selects the default labels, so tip() has entries to index from the start.
    setTimerSectionLabels({});
}

void TimerComponent::onSkinAttached()
{
    // A width of 0 means that none was set. The default is 69.6% of the stage, so 556.8 on a stage
    // 800 wide, and stops growing at 696.
    if (m_timerWidth == 0)
        setTimerWidth(std::min(696.0, 0.696 * stage().root().width()));
    // A tap that leaves no text input focused ends the typing.
    base::on(&stage(), &ui::Stage::tapped, this, [this] {
        if (isOnStage() && !stage().isTextInputFocused())
            commitTypedTime();
    });
}

void TimerComponent::setTimerTotalTime(const QStringList& lengths)
{
    // Setting the same list again must not undo a typed total or moved boundaries.
    if (lengths.isEmpty() || lengths == m_timerTotalTime)
        return;
    m_timerTotalTime = lengths;
    // Sections that add up to less than nothing leave the timer as it was.
    if (TimerSections sections(lengths); sections.isValid())
        m_sections = sections;
    initializeValue(m_sections.defaultTotal());
}

void TimerComponent::setTimerWidth(qreal width)
{
    m_timerWidth = width;
    placeTips();
    emit sectionsChanged();
}

void TimerComponent::setTimerSectionLabels(const QStringList& labels)
{
    m_labels = labels.isEmpty() ? QStringList{"Planning", "Writing", "Proofreading"} : labels;
    // tip() indexes the labels unchecked, so a short list is filled up with empty ones. Surplus
    // labels are kept.
    m_labels.resize(std::max<qsizetype>(m_labels.size(), TimerSections::MOST_SECTIONS));
    emit sectionsChanged();
}

void TimerComponent::initializeValue(int total)
{
    // The sections are scaled first, since the tips and bars below are computed from them. The
    // texts are then written directly, not through the setters, which would mark the total as
    // typed: 3725 seconds give "01", "02" and "05".
    m_sections.scaleTo(total);
    m_hoursText = twoDigits(total / 3600);
    m_minsText = twoDigits(total / 60 % 60);
    m_secondsText = twoDigits(total % 60);
    m_isTotalTyped = false;
    placeTips();
    computeBars();
    emit sectionsChanged();
    emit fieldsChanged();
    emit timeChanged();
}

void TimerComponent::setHoursText(const QString& text)
{
    // Only marks the total as typed. It takes effect in commitTypedTime(), so half-typed numbers
    // do not rescale the sections.
    if (base::assign(this, m_hoursText, text, &TimerComponent::fieldsChanged))
        m_isTotalTyped = true;
}

void TimerComponent::setMinsText(const QString& text)
{
    if (base::assign(this, m_minsText, text, &TimerComponent::fieldsChanged))
        m_isTotalTyped = true;
}

void TimerComponent::commitTypedTime()
{
    // The typed fields hold no seconds, so without the check for typing a mere tap would cut a
    // total of 90 seconds down to 60.
    if (m_isTimeFixed || !m_isTotalTyped || !isIdle())
        return;

    const double typed = base::toNumber(m_hoursText) * 3600 + base::toNumber(m_minsText) * 60;
    // Negative or unreadable input fails the comparison and keeps the current total. Larger input
    // is capped at 99 hours.
    const int total = typed >= 0 ? base::toInt(std::min<double>(typed, LONGEST_TOTAL)) : totalTime();
    // An unchanged total keeps the boundaries where the learner put them.
    const TimerSections before = m_sections;
    initializeValue(total);
    if (total == before.total()) {
        m_sections = before;
        emit sectionsChanged();
    }
}

void TimerComponent::moveBoundary(int boundary, qreal seconds)
{
    m_sections.moveEnd(boundary, seconds);
    // Only the tips follow a drag. The bars keep their widths until startCountdown() computes them
    // again.
    keepTipsApart();
    emit sectionsChanged();
}

QString TimerComponent::totalTimeLabelText() const
{
    return timeText(std::max(0, totalTime() - m_elapsed));
}

QString TimerComponent::initialTimeLabelText() const
{
    return timeText(totalTime());
}

void TimerComponent::computeBars()
{
    // At least 1, so that an empty timer does not divide by zero.
    const qreal total = std::max(1, totalTime());
    if (m_sections.count() <= 1) {
        m_rectPercentWidths = {100, 0, 0};
        m_firstRightRadius = 4;
    } else {
        // Lengths of 600, 1200 and 1200 seconds give 20, 40 and 40 percent, and unused bars get 0.
        for (int i = 0; i < TimerSections::MOST_SECTIONS; ++i)
            m_rectPercentWidths[i] = i < m_sections.count() ? m_sections.length(i) / total * 100 : 0;
        m_firstRightRadius = 0;
    }
    // The second bar is rounded only where it forms an end of the row: on the left when the first
    // section is empty, on the right when nothing follows it.
    m_secondLeftRadius = m_sections.end(0) == 0 ? 4 : 0;
    m_secondRightRadius = m_sections.end(1) == totalTime() ? 4 : 0;
    emit barsChanged();
}

int TimerComponent::tipFontSize() const
{
    const QQuickItem* label = part("lastTipLabel");
    const int size = label ? label->property("font").value<QFont>().pixelSize() : -1;
    // pixelSize() is -1 for a font sized in points, and also when there is no label, so both fall
    // back to 12.
    return size > 0 ? size : 12;
}

void TimerComponent::placeTips()
{
    const qreal row = sliderWidth();
    const qreal total = std::max(1, totalTime());
    m_tipX = {0, row * m_sections.start(1) / total, row * m_sections.start(2) / total};
    // A tip's width, roughly, before it is laid out.
    const qreal lastWidth = qreal(tip(2).size()) * tipFontSize() * 0.5;
    // Shifts the last tip left until its text fits. 20 characters at 12 pixels count as 120, so in
    // a row of 600 it starts at 480 at the latest.
    if (lastWidth > row - m_tipX[2])
        m_tipX[2] = row - lastWidth;
}

void TimerComponent::keepTipsApart()
{
    const qreal row = sliderWidth();
    const qreal total = std::max(1, totalTime());
    // In a row of 600 the second tip starts at 90 or later and the third at least 78 further on,
    // so sections starting at 30 and 60 get tips at 90 and 168. A third section starting at 500 or
    // later has its tip held at 500.
    m_tipX[1] = std::max(row * m_sections.start(1) / total, row * FIRST_TIP_SHARE);
    const qreal last = row * m_sections.start(2) / total;
    m_tipX[2] =
        last < row - LAST_TIP_WIDTH ? std::max(last, m_tipX[1] + row * MID_TIP_SHARE) : row - LAST_TIP_WIDTH;
}

QString TimerComponent::tip(int section) const
{
    const QString given = QStringList{m_firstTip, m_midTip, m_lastTip}[section];
    // A text that was set replaces the label and length.
    return given.isEmpty() ? m_labels[section] + ' ' + timeText(m_sections.length(section)) : given;
}

QVariant TimerComponent::sectionsForSkin() const
{
    QVariantList sections;
    for (int i = 0; i < m_sections.count(); ++i) {
        sections.append(QVariantMap{{"tip", tip(i)},
                                    {"tipX", m_tipX[i]},
                                    {"start", m_sections.start(i)},
                                    {"end", m_sections.end(i)}});
    }
    return sections;
}

QString TimerComponent::dataTip(int boundary) const
{
    // A boundary is described by the section after it, so boundary 0 shows the length of section
    // 1.
    const int length = m_sections.length(boundary + 1);
    return m_labels.value(boundary + 1) + ' ' + twoDigits(length / 60) + ':' + twoDigits(length % 60);
}

void TimerComponent::start()
{
    // Comes first because a typed total is accepted only while idle and decides whether there is
    // anything to count.
    commitTypedTime();
    if (!isIdle() || totalTime() <= 0)
        return;

    if (!m_isAutoControl) {
        startCountdown();
    } else if (!m_audios.value(0).isEmpty()) {
        playCue(m_audios.first(), [this] { startCountdown(); });
    } else {
        // The object is the context of the delayed call, so resetting it within the second cancels
        // the start.
        m_pendingStep = std::make_unique<QObject>();
        device().scheduler->after(1s, m_pendingStep.get(), [this] { startCountdown(); });
    }
}

void TimerComponent::startCountdown()
{
    m_pendingStep.reset();
    m_elapsed = 0;
    computeBars();
    count();
}

void TimerComponent::count()
{
    // The state is named after what can be done next: "pauseState" while counting, "resumeState"
    // while paused.
    setCurrentState("pauseState");
    // Each call begins a whole new second, so the part of a second before a pause is not counted.
    m_countdown.startRepeating(*device().scheduler, 1s, [this] { tick(); });
}

void TimerComponent::tick()
{
    ++m_elapsed;
    emit timeChanged();

    const bool isLast = m_elapsed >= totalTime();
    // Time stands still during the cue: with a first section of 60 seconds, m_elapsed stays 60
    // until the cue has played, and only then is the section reported complete. If the timer ends
    // at this same second, the cue is left out in favour of the closing sound.
    if (m_sections.count() > 1 && m_elapsed == m_sections.end(0) && !m_audios.value(1).isEmpty() && !isLast) {
        pause();
        playCue(m_audios[1], [this] {
            resume();
            emit timerFirstSectionComplete();
        });
    }
    if (m_sections.count() > 2 && m_elapsed == m_sections.end(1))
        emit timerSecondSectionComplete();
    if (isLast)
        complete();
}

void TimerComponent::complete()
{
    m_countdown.stop();
    setCurrentState("completeState");
    const bool hasEndCue = !m_audios.value(m_sections.count() - 1).isEmpty();
    playCue(hasEndCue ? m_audios.last() : "media/beep.mp3", [this] { emit lastAudioComplete(); });
    // Does not wait for the closing sound, whose end is reported by lastAudioComplete.
    if (m_isAutoControl)
        emit timerComplete();
}

void TimerComponent::pause()
{
    // Pausing has no effect unless the countdown runs, so it cannot bring a finished or idle timer
    // into "resumeState".
    if (m_countdown.isRunning()) {
        m_countdown.stop();
        setCurrentState("resumeState");
    }
}

void TimerComponent::resume()
{
    if (currentState() == u"resumeState")
        count();
}

void TimerComponent::stop()
{
    // Dropped before the player is disposed of, so that a completion reported on the way out
    // cannot start the next step. The sections and the typed total are kept.
    m_pendingStep.reset();
    ui::dispose(std::exchange(m_cuePlayer, nullptr));
    m_countdown.stop();
    m_elapsed = 0;
    setCurrentState("startState");
    emit timeChanged();
}

void TimerComponent::stopTimer()
{
    stop();
    // A timer that its screen shows without a skin may still have sounded a cue.
    if (hasBeenOnStage())
        textLayout::AudioPlayer::stopAllAudio(stage());
}

void TimerComponent::reset()
{
    // Returns to the given lengths, dropping a typed total, but leaves a timer in use alone.
    if (isIdle())
        initializeValue(m_sections.defaultTotal());
}

void TimerComponent::resetComplete()
{
    stop();
    if (m_isAutoControl) {
        start();
        emit timerRestart();
    }
}

void TimerComponent::playCue(const QString& name, std::function<void()> played)
{
    // Replacing the object also disconnects an earlier cue, whose follow-up is then never run.
    m_pendingStep = std::make_unique<QObject>();
    auto* player = new textLayout::AudioPlayer;
    player->src = m_contentPath + '/' + name.trimmed();
    player->autoplay = true;
    player->playComponentEnable = true;
    base::on(player, &textLayout::AudioPlayer::audioComplete, m_pendingStep.get(),
             [this, played = std::move(played)](const textLayout::AudioCompleteEvent& event) {
                 // Cleared before the follow-up, so that a step which played() sets up is not
                 // dropped with this one.
                 m_pendingStep.reset();
                 // A cue silenced by stopAllAudio() has not been heard out, so the timer does not
                 // move on.
                 if (!event.isStopAllAudio)
                     played();
             });

    // On the stage's root, so that a cue is no part of the exercise and is not offered for comparing.
    ui::dispose(std::exchange(m_cuePlayer, player));
    // The timer owns the player, although it is placed on the stage's root.
    player->setParent(this);
    player->setParentItem(&stage().root());
}

} // namespace lumio
