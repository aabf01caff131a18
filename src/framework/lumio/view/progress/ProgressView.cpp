#include "framework/lumio/view/progress/ProgressView.h"

#include "framework/common/vo/config/Config.h"
#include "framework/lumio/view/progress/components/ProgressCoverageView.h"
#include "platform/ui/ButtonBar.h"

namespace lumio {

namespace {

/// By position: the copy id of the label and the word of the state.
constexpr std::pair<const char*, const char*> TABS[] = {{"progressNavBarCoverage", "coverage"},
                                                        {"progressNavBarCompare", "compare"},
                                                        {"progressNavBarAnalyse", "analysis"},
                                                        {"progressNavBarScores", "score"}};
/// Follows the tab's word in the state of a learner who is not signed in.
constexpr QLatin1String ANONYMOUS_SUFFIX("_anonymous");

} // namespace

ProgressView::ProgressView()
{
    setCurrentState(getCurrentSkinState());
}

void ProgressView::setAnonymousUser(bool anonymous)
{
    m_isAnonymousUser = anonymous;
    setCurrentState(getCurrentSkinState());
    emit anonymousChanged();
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
    if (auto* bar = part<ui::ButtonBar>("progressNavBar")) {
        QVariantList tabs;
        for (const auto& [label, data] : TABS)
            tabs.append(QVariantMap{{"label", copy(label)}, {"data", data}});
        bar->setRequireSelection(true);
        bar->setItems(tabs);
        base::on(bar, &ui::ButtonBar::change, this, [this] { onNavBarIndexChange(); });
    }
    if (part("progressAnonymousLabel"))
        m_anonymousText = copy("progressAnonymousLabel");
    emit tabsChanged();

    if (auto* coverage = part<ProgressCoverageView>("progressCoverageView")) {
        base::on(coverage, &ProgressCoverageView::updateComplete, this,
                 [this] { onProgressCoverageUpdateComplete(); });
    }
}

QString ProgressView::getCurrentSkinState() const
{
    // Also before the bar has made its selection, which is the coverage tab.
    const auto* bar = part<ui::ButtonBar>("progressNavBar");
    const QString selected = bar ? bar->selectedData() : QString();
    const QString tab = selected.isEmpty() ? TABS[0].second : selected;
    return m_isAnonymousUser ? tab + ANONYMOUS_SUFFIX : tab;
}

void ProgressView::onProgressCoverageUpdateComplete()
{
    // The first pass only lays the empty tab out; the second has the learner's figures.
    if (!std::exchange(m_isProgressCoverageCreated, true))
        return;
    if (QQuickItem* busy = part("busyIndicator"))
        busy->setVisible(false);
}

} // namespace lumio
