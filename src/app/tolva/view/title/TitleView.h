#pragma once

#include "app/tolva/view/ScreenView.h"
#include "platform/device/Scheduler.h"

namespace common {
class User;
}

namespace tolva {

/// The shell of the signed-in application: seven tabs, and a state that names what is in front of them.
/// The selection in the menu sets the state, and the state pushes and pops the zone and exercise screens.
class TitleView : public tolva::ScreenView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString productVersionText READ productVersionText NOTIFY productVersionTextChanged)
    Q_PROPERTY(QString configID MEMBER configID CONSTANT)
    /// How long it is until the exam.
    Q_PROPERTY(QString noticeText MEMBER m_noticeText NOTIFY noticeTextChanged)
    /// A word on the course that was selected last.
    Q_PROPERTY(QString infoButtonText MEMBER m_infoButtonText NOTIFY infoButtonTextChanged)
    /// The same text as rich text: the markup that an `InforButton` imports. The optional `topInforButton`
    /// shows it.
    Q_PROPERTY(QString inforButtonTextFlow MEMBER m_infoButtonText NOTIFY infoButtonTextChanged)
    /// False while a return to the menu is under way.
    Q_PROPERTY(bool logoutEnabled MEMBER m_logoutEnabled NOTIFY logoutEnabledChanged)

public:
    TitleView();

    QString productVersionText() const;
    void setUser(const common::User& user) override;
    void setSelectedNode(const xml::Node& node);
    /// Before the skin arrives: gives a tab of the build its first view.
    void setFirstView(const QString& tab, ui::ViewClass view);
    /// Takes the information text of a course; any other node leaves the last one.
    void getCourseClass(const xml::Node& node);

    /// Signs out instead when the run was started for one exercise or group, which has no menu to go back to.
    Q_INVOKABLE void goBackToMenu();

    void onViewCreationComplete() override;

    QString configID;
    bool isDirectStartEx = false;

signals:
    void logout();
    void backToMenu();
    void registerForExam();
    void productVersionTextChanged();
    void noticeTextChanged();
    void infoButtonTextChanged();
    void logoutEnabledChanged();

protected:
    void onSkinAttached() override;
    void onRemovedFromStage() override;

private:
    void setLogoutEnabled(bool enabled);

    QMap<QString, ui::ViewClass> m_firstViews;
    QString m_noticeText;
    QString m_infoButtonText;
    bool m_logoutEnabled = true;
    device::Timer m_logoutTimer;
};

} // namespace tolva
