/*
 * Feeds the skin's video selector with the items that a subclass picks from the course. The
 * selector is known once the skin is attached, and each commit after that hands it the lookup,
 * channels, videos and placeholder. Viewing marks come out through the videoScore signal, or
 * through getVideoScore for the stretch still running.
 */
#include "app/tolva/view/zone/VideoSectionViews.h"

#include "app/tolva/view/MenuQueries.h"
#include "framework/lumio/events/ExerciseEvent.h"
#include "platform/ui/ViewNavigator.h"

namespace tolva {

std::optional<lumio::ExerciseMark> AbstractVideoSectionView::getVideoScore() const
{
    return m_selector ? m_selector->getVideoScore() : std::nullopt;
}

void AbstractVideoSectionView::onSkinAttached()
{
    AbstractZoneSectionView::onSkinAttached();
    m_selector = part<controls::VideoSelector>("videoSelector");
    connect(m_selector, &controls::VideoSelector::videoScore, this, &AbstractVideoSectionView::videoScore);
}

void AbstractVideoSectionView::commitProperties()
{
    AbstractZoneSectionView::commitProperties();
    // A course can arrive before the skin does, and there is no selector to fill until then.
    if (!m_selector)
        return;

    // Fetched once, so that the videos and the placeholder come from the same list.
    const xml::NodeList items = videoItems();
    m_selector->href = href();
    m_selector->hrefToUidFunction = hrefToUidFunction;
    m_selector->setChannelCollection(channelCollection);
    m_selector->setVideoCollection(items);
    m_selector->setPlaceholder(placeholderFile(items));
}

xml::NodeList QuestionZoneVideoSectionView::videoItems() const
{
    xml::NodeList items = zoneItems(course(), "question-zone");
    std::erase_if(items, [](const xml::Node& item) { return !item.attribute("href").endsWith(".rss"); });
    return items;
}

void QuestionZoneVideoSectionView::returnToQuestionZone()
{
    // The mediator and the removal from the stage both end up here, and the view may have no
    // navigator at that moment.
    if (navigator())
        navigator()->popToFirstView();
}

void QuestionZoneVideoSectionView::onRemovedFromStage()
{
    AbstractVideoSectionView::onRemovedFromStage();
    // However the page leaves the stage, the navigator goes back to its first view. The question
    // zone's watch() relies on this, as it pushes a page only onto a navigator of length 1.
    returnToQuestionZone();
}

AdviceZoneSectionView::AdviceZoneSectionView()
{
    // Catches the event inside the view and sends it on as a signal, with the attribute that names
    // which of the item's files is wanted.
    listen<lumio::ExerciseEvent>(this, [this](const lumio::ExerciseEvent& event) {
        emit exerciseSelect(event.node, event.attribute);
    });
}

xml::NodeList AdviceZoneSectionView::videoItems() const
{
    return zoneItems(course(), "advice-zone");
}

QString AdviceZoneSectionView::placeholderFile(const xml::NodeList& items) const
{
    return items.empty() ? QString() : items.front().attribute("poster");
}

} // namespace tolva
