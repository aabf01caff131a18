/*
 * Shows the learner's record and writes the chosen exam day and time back into it. setUser splits
 * the exam into a day, an hour and a minute; each edit changes one of these, and updateExamDate
 * joins them again, stores the result in the record and emits updateUser. The date field belongs
 * to the skin and may be absent, so it is filled both when the learner is set and when a skin is
 * attached.
 */
#include "app/tolva/view/account/AccountView.h"

#include "framework/common/vo/manageable/User.h"
#include "framework/util/DateUtil.h"
#include "platform/base/Numbers.h"
#include "platform/device/Device.h"
#include "platform/ui/DateField.h"

namespace tolva {

using util::DateUtil::dateAdd;
using util::DateUtil::dateDiff;

void AccountView::setUser(std::shared_ptr<common::User> user)
{
    m_user = std::move(user);
    const QDateTime now = device().scheduler->now();
    const QDateTime exam = examDate();
    // Without an exam the hour and minute start at the present time, since they need some value to
    // show.
    const QDateTime shownTime = exam.isValid() ? exam : now;
    // A passed exam leaves the day empty, because it could lie before the field's minimum, which
    // is today. The hour and minute still come from that exam.
    m_examDay = exam.isValid() && exam >= now ? exam.date() : QDate();
    m_examHour = shownTime.time().hour();
    m_examMinute = shownTime.time().minute();
    // No learner, or a user ID below 1, gives the anonymous page.
    setCurrentState(m_user && base::toNumber(m_user->userID) >= 1 ? "fullVersion" : "fullVersion_anonymous");
    emit userChanged();
    emit examDateChanged();
    // Needs m_examDay, so it must follow the split above.
    setUpDateField();
    updateCountDownLabel();
}

void AccountView::onSkinAttached()
{
    LumioView::onSkinAttached();
    setUpDateField();
    // Parts that the tablet's skin leaves out.
    if (QQuickItem* planner = part("studyPlannerLabel"))
        planner->setProperty("text", copy("studyPlannerCaptionLabel"));
    if (QQuickItem* registration = part("registerInfoButton")) {
        registration->setProperty("text", copy("RegisterNowButton"));
        onPartClicked(registration, [this] { openRegistration(); });
    }
}

void AccountView::onViewCreationComplete()
{
    LumioView::onViewCreationComplete();
    const std::pair<const char*, const char*> captions[] = {
        {"testDateLabel", "testDateLabel"},
        {"languageLabel", "accountLanguageLabel"},
        {"myProfileLabel", "myProfile"},
        {"myToolsLabel", "myToolsLabel"},
        {"registerInfoRichText", "registerInfoButton"},
        {"hourRichText", "hourRichText"},
        {"videoRichText", "videoRichText"},
        {"mockTestRichText", "mockTestRichText"},
    };
    // A skin need not have all of these parts, and those it lacks are passed over. The part's name
    // and the copy's id can differ: "myProfileLabel" shows the copy "myProfile".
    for (const auto& [name, id] : captions) {
        if (QQuickItem* caption = part(name))
            caption->setProperty("text", copy(id));
    }
}

void AccountView::setUpDateField()
{
    auto* field = part<ui::DateField>("examDateField");
    if (!field || !m_user)
        return;
    const QDateTime now = device().scheduler->now();
    field->setMinimum(now.date());
    field->setMaximum(dateAdd(now, "y").date());
    field->setSelectedDate(m_examDay);
}

void AccountView::updateCountDownLabel()
{
    const QDateTime exam = examDate();
    QString id = "alertEmptyDateLabel";
    if (exam.isValid()) {
        // The sign of the day count picks the caption: 12 gives "countDownLabel1", 0 gives
        // "countDownLabel2" and -3 gives "countDownLabel3". Without an exam date the caption asks
        // for none of these and stays "alertEmptyDateLabel".
        const qint64 days = dateDiff(device().scheduler->now(), exam, "d");
        id = days > 0 ? "countDownLabel1" : days == 0 ? "countDownLabel2" : "countDownLabel3";
    }
    base::assign(this, m_countdownText, copy(id), &AccountView::countdownTextChanged);
}

QString AccountView::fullName() const
{
    // The plain name stands in when the record has no full name.
    return m_user ? (m_user->fullName.isEmpty() ? m_user->name : m_user->fullName) : QString();
}

QString AccountView::email() const
{
    return m_user ? m_user->email : QString();
}

QString AccountView::startDateText() const
{
    return m_user ? dateText(util::DateUtil::ansiStringToDate(m_user->registrationDate).date()) : QString();
}

QDateTime AccountView::examDate() const
{
    return m_user ? m_user->examDate() : QDateTime();
}

QString AccountView::dateText(const QDate& date) const
{
    if (!date.isValid())
        return {};
    const QDateTime moment(date, {});
    const bool isChinese = copyProvider() && copyProvider()->getLanguageCode() == "ZH";
    return copy("dateFormatLabel", {{"day", date.day()},
                                    {"month", util::DateUtil::formatDate(moment, isChinese ? "MM" : "MMMM")},
                                    {"year", date.year()}});
}

void AccountView::examDateFieldChanged()
{
    // Without the field the day stays as it was, and the update still goes out.
    if (const auto* field = part<ui::DateField>("examDateField"))
        m_examDay = field->selectedDate();
    updateExamDate();
}

void AccountView::setExamHour(int hour)
{
    // Values outside the clock are pulled to its nearest end: 24 becomes 23, and -1 becomes 0.
    m_examHour = std::clamp(hour, 0, 23);
    updateExamDate();
}

void AccountView::setExamMinute(int minute)
{
    m_examMinute = std::clamp(minute, 0, 59);
    updateExamDate();
}

void AccountView::updateExamDate()
{
    if (!m_user)
        return;
    // Built from the day and the clock time, so that a day on which the clocks change keeps its hour.
    const QDate base = m_examDay.isValid() ? m_examDay : examDate().date();
    // With no day chosen, the record's own day is used, so a new hour alone moves a passed exam
    // within its day. With neither, the record stays unchanged.
    if (base.isValid())
        m_user->setExamDate(QDateTime(base, QTime(m_examHour, m_examMinute)));
    emit examDateChanged();

    lumio::UserUpdate changes;
    // Read back from the record, so that without a valid exam date the update is still emitted,
    // but with examDate left as it was constructed.
    if (const QDateTime exam = examDate(); exam.isValid())
        changes.examDate =
            QString("%1 %2:%3").arg(exam.toString("yyyy-MM-dd")).arg(m_examHour).arg(m_examMinute);
    emit updateUser(changes);
}

} // namespace tolva
