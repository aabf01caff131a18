#pragma once

#include "framework/lumio/view/base/LumioView.h"

namespace lumio {

/// Four tabs over one content area: coverage, compare, analysis and scores. Each tab is a view of its own
/// with its own mediator; the state is the selected tab's word, with "_anonymous" for a learner who is not
/// signed in. The tabs are the `progressNavBar` part, whose labels are the texts of the moment it arrived.
class ProgressView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isAnonymousUser READ isAnonymousUser NOTIFY anonymousChanged)
    Q_PROPERTY(QString anonymousText MEMBER m_anonymousText NOTIFY tabsChanged)
    Q_PROPERTY(QString assetFolder READ assetFolder NOTIFY tabsChanged)
    Q_PROPERTY(QString languageAssetFolder READ languageAssetFolder NOTIFY tabsChanged)

public:
    ProgressView();

    bool isAnonymousUser() const { return m_isAnonymousUser; }
    void setAnonymousUser(bool anonymous);

    QString assetFolder() const;
    QString languageAssetFolder() const;

signals:
    void anonymousChanged();
    void tabsChanged();

protected:
    void onSkinAttached() override;

private:
    /// The selected tab's word, "coverage" until there is one, with "_anonymous" for an anonymous learner.
    QString getCurrentSkinState() const;
    void onNavBarIndexChange() { setCurrentState(getCurrentSkinState()); }
    void onProgressCoverageUpdateComplete();

    QString m_anonymousText;
    bool m_isAnonymousUser = false;
    bool m_isProgressCoverageCreated = false;
};

} // namespace lumio
