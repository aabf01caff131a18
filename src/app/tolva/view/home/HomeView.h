#pragma once

#include "app/tolva/view/ScreenView.h"

namespace common {
class User;
}

namespace tolva {

/// Greets the learner and offers the four courses, a practice test and some outward links.
class HomeView : public tolva::ScreenView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fullName MEMBER m_fullName NOTIFY userChanged)
    Q_PROPERTY(QString noticeText MEMBER m_noticeText NOTIFY userChanged)
    Q_PROPERTY(QStringList disabledCourses READ disabledCourses NOTIFY menuChanged)
    Q_PROPERTY(bool practiceTestEnabled READ isPracticeTestEnabled NOTIFY menuChanged)
    Q_PROPERTY(bool noProgressData READ hasNoProgressData NOTIFY menuChanged)

public:
    /// Works the exam-date notice out; it does not change while the screen is shown.
    void setUser(const common::User& user) override;

    QStringList disabledCourses() const;
    bool isPracticeTestEnabled() const;
    bool hasNoProgressData() const;

    Q_INVOKABLE void selectCourse(const QString& courseClass);
    Q_INVOKABLE void openPracticeTest();
    Q_INVOKABLE void openRegistration() const { openCopyLink("homePageRegisterButtonLink"); }
    Q_INVOKABLE void downloadStudyPlanner() const { openCopyLink("studyPlannerFVDownloadLink"); }
    Q_INVOKABLE void rate() const;

    /// Gives the labels that a skin may hold, `noProgressText` and `colorBarIntroLabel`, their texts.
    void onViewCreationComplete() override;

signals:
    void courseSelect(const xml::Node& course);
    void exerciseSelect(const xml::Node& exercise, const QString& attribute);
    /// Asks for the configured registration page.
    void info();
    void userChanged();
    void menuChanged();

protected:
    void updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& xhtml) override;

private:
    QString examNotice(const QDateTime& examDate) const;
    /// The exercise that the practice-test button opens; null when the last reading course has none.
    xml::Node practiceTestButtonData() const;

    QString m_fullName;
    QString m_noticeText;
};

} // namespace tolva
