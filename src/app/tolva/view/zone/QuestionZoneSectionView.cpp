/*
 * Sorts the course's "question-zone" items by the extension in their href, and lets each kind
 * decide whether its button is enabled. Reading and downloading emit the first matching item,
 * while watching pushes a video page onto the section's navigator.
 */
#include "app/tolva/view/zone/QuestionZoneSectionView.h"

#include "app/tolva/view/MenuQueries.h"
#include "app/tolva/view/zone/VideoSectionViews.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/ui/ViewNavigator.h"

namespace tolva {

xml::NodeList QuestionZoneSectionView::itemsOfKind(const QString& extension) const
{
    xml::NodeList items = zoneItems(course(), "question-zone");
    // Drops an href without the extension (-1) and one that starts with it (0). "intro.pdf" has
    // ".pdf" at 5 and stays; text after the extension does no harm.
    std::erase_if(items,
                  [&](const xml::Node& item) { return item.attribute("href").indexOf(extension) <= 0; });
    return items;
}

bool QuestionZoneSectionView::isFirstEnabled(const QString& extension) const
{
    const xml::NodeList items = itemsOfKind(extension);
    return items.empty() || lumio::Exercise::exerciseEnabledInMenu(items.front());
}

bool QuestionZoneSectionView::isReadEnabled() const
{
    return isFirstEnabled(".xml");
}

bool QuestionZoneSectionView::isDownloadEnabled() const
{
    return isFirstEnabled(".pdf");
}

bool QuestionZoneSectionView::isVideoEnabled() const
{
    const xml::NodeList videos = itemsOfKind(".rss");
    // Here the last video decides, not the first as for the other two kinds.
    return videos.empty() || lumio::Exercise::exerciseEnabledInMenu(videos.back());
}

void QuestionZoneSectionView::watch()
{
    // A length of 1 means that only the first view is there, so a second tap cannot push a second
    // video page.
    if (navigator()->length() == 1)
        navigator()->pushView(ui::ViewClass::of<QuestionZoneVideoSectionView>());
}

void QuestionZoneSectionView::selectFirst(const QString& extension)
{
    if (const xml::NodeList items = itemsOfKind(extension); !items.empty())
        emit exerciseSelect(items.front());
}

} // namespace tolva
