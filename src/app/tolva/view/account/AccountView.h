#pragma once

#include "framework/lumio/view/base/LumioView.h"
#include "framework/lumio/vo/UserUpdate.h"

#include <QDateTime>

namespace common {
class User;
}

namespace tolva {

/// The learner's own page: their details, the day and time of their exam with a countdown to it, the band
/// calculators, the study guides and the planner. States: "fullVersion", and "fullVersion_anonymous" for a
/// learner without an account of their own.
class AccountView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fullName READ fullName NOTIFY userChanged)
    Q_PROPERTY(QString email READ email NOTIFY userChanged)
    /// The day on which the learner registered, in words; empty when the record has none.
    Q_PROPERTY(QString startDateText READ startDateText NOTIFY userChanged)
    /// Invalid while the learner has set none.
    Q_PROPERTY(QDateTime examDate READ examDate NOTIFY examDateChanged)
    /// The day that the date field shows; empty when the exam has passed or is not set.
    Q_PROPERTY(QString examDayText READ examDayText NOTIFY examDateChanged)
    Q_PROPERTY(int examHour MEMBER m_examHour NOTIFY examDateChanged)
    Q_PROPERTY(int examMinute MEMBER m_examMinute NOTIFY examDateChanged)
    /// How far away the exam is, in a word; it follows the server's answer, not each change.
    Q_PROPERTY(QString countdownText MEMBER m_countdownText NOTIFY countdownTextChanged)
    Q_PROPERTY(bool isPlatformiPad MEMBER isPlatformiPad CONSTANT)

public:
    /// Holds the very record that the login keeps, and fills the page afresh from it.
    void setUser(std::shared_ptr<common::User> user);
    void updateCountDownLabel();

    QString fullName() const;
    QString email() const;
    QString startDateText() const;
    QDateTime examDate() const;
    QString examDayText() const { return dateText(m_examDay); }
    /// The copy's words for a day: the month's name, or its number in Chinese.
    QString dateText(const QDate& date) const;

    /// The learner chose a day in the date field.
    Q_INVOKABLE void examDateFieldChanged();
    Q_INVOKABLE void setExamHour(int hour);
    Q_INVOKABLE void setExamMinute(int minute);

    Q_INVOKABLE void openStudyPlanner() const { openCopyLink("studyPlannerFVDownloadLink"); }
    Q_INVOKABLE void openRegistration() const { openCopyLink("accountPageRegisterButtonLink"); }

    /// Fills the captions that a skin of the page may have beside those that the tablet's binds itself.
    void onViewCreationComplete() override;

    bool isPlatformiPad = false;

signals:
    void userChanged();
    void examDateChanged();
    void countdownTextChanged();
    /// The mediator sends the record to the server with these changes.
    void updateUser(const lumio::UserUpdate& changes);

protected:
    void onSkinAttached() override;

private:
    /// Selects the exam day, and lets the learner choose from today to a year ahead.
    void setUpDateField();
    void updateExamDate();

    std::shared_ptr<common::User> m_user;
    QDate m_examDay;
    int m_examHour = 0;
    int m_examMinute = 0;
    QString m_countdownText;
};

} // namespace tolva
