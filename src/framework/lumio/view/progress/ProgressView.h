#pragma once

#include "framework/lumio/view/base/LumioView.h"

namespace lumio {

/// Four tabs over one content area: coverage, compare, analysis and scores. Each tab is a view of its own
/// with its own mediator; the state is the selected tab's word, with "_anonymous" for a learner who is not
/// signed in.
class ProgressView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isAnonymousUser READ isAnonymousUser NOTIFY anonymousChanged)
    /// Records of `label` and `data`, with the labels of the moment the skin arrived.
    Q_PROPERTY(QVariantList tabs MEMBER m_tabs NOTIFY tabsChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY tabsChanged)
    Q_PROPERTY(QString anonymousText MEMBER m_anonymousText NOTIFY tabsChanged)
    Q_PROPERTY(QString assetFolder READ assetFolder NOTIFY tabsChanged)
    Q_PROPERTY(QString languageAssetFolder READ languageAssetFolder NOTIFY tabsChanged)

public:
    ProgressView();

    bool isAnonymousUser() const { return m_isAnonymousUser; }
    void setAnonymousUser(bool anonymous);
    int selectedTab() const { return m_selectedTab; }
    /// A tap on a tab; an index without a tab is ignored.
    Q_INVOKABLE void selectTab(int index);

    QString assetFolder() const;
    QString languageAssetFolder() const;

signals:
    void anonymousChanged();
    void tabsChanged();

protected:
    void onSkinAttached() override;

private:
    void updateState();
    void onCoverageUpdateComplete();

    QVariantList m_tabs;
    int m_selectedTab = 0;
    QString m_anonymousText;
    bool m_isAnonymousUser = false;
    bool m_isProgressCoverageCreated = false;
};

} // namespace lumio
