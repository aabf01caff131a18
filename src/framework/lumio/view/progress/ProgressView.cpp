#include "framework/lumio/view/progress/ProgressView.h"

#include "framework/common/vo/config/Config.h"
#include "framework/lumio/view/progress/components/ProgressCoverageView.h"

namespace lumio {

namespace {

/// By position: the copy id of the label and the word of the state.
constexpr std::pair<const char*, const char*> TABS[] = {{"progressNavBarCoverage", "coverage"},
                                                        {"progressNavBarCompare", "compare"},
                                                        {"progressNavBarAnalyse", "analysis"},
                                                        {"progressNavBarScores", "score"}};

} // namespace

ProgressView::ProgressView()
{
    updateState();
}

void ProgressView::setAnonymousUser(bool anonymous)
{
    m_isAnonymousUser = anonymous;
    updateState();
    emit anonymousChanged();
}

void ProgressView::selectTab(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(TABS)) || index == m_selectedTab)
        return;
    m_selectedTab = index;
    updateState();
    emit tabsChanged();
}

QString ProgressView::assetFolder() const
{
    return config && copyProvider() ? config->assetFolderFor(copyProvider()->getDefaultLanguageCode())
                                    : QString();
}

QString ProgressView::languageAssetFolder() const
{
    return config && copyProvider() ? config->assetFolderFor(copyProvider()->getLanguageCode()) : QString();
}

void ProgressView::onSkinAttached()
{
    LumioView::onSkinAttached();
    if (part("progressNavBar")) {
        m_tabs.clear();
        for (const auto& [label, data] : TABS)
            m_tabs.append(QVariantMap{{"label", copy(label)}, {"data", data}});
    }
    if (part("progressAnonymousLabel"))
        m_anonymousText = copy("progressAnonymousLabel");
    emit tabsChanged();

    if (auto* coverage = part<ProgressCoverageView>("progressCoverageView")) {
        base::on(coverage, &ProgressCoverageView::updateComplete, this,
                 [this] { onCoverageUpdateComplete(); });
    }
}

void ProgressView::updateState()
{
    const QString tab = TABS[m_selectedTab].second;
    setCurrentState(m_isAnonymousUser ? tab + "_anonymous" : tab);
}

void ProgressView::onCoverageUpdateComplete()
{
    // The first pass only lays the empty tab out; the second has the learner's figures.
    if (!std::exchange(m_isProgressCoverageCreated, true))
        return;
    if (QQuickItem* busy = part("busyIndicator"))
        busy->setVisible(false);
}

} // namespace lumio
