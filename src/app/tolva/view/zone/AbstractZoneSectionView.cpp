/*
 * Gives a section its course by looking up the item tree for the zone screen it sits in; setCourse
 * is the only writer of the course held here.
 */
#include "app/tolva/view/zone/AbstractZoneSectionView.h"

#include "app/tolva/view/zone/ZoneView.h"
#include "framework/common/model/CopyProvider.h"
#include "platform/base/Error.h"

namespace tolva {

AbstractZoneSectionView::AbstractZoneSectionView()
{
    actionBarVisible = false;
}

void AbstractZoneSectionView::setCourse(const xml::Node& course)
{
    // Stored before the signal goes out, because listeners read the new course back through
    // course().
    m_course = course;
    invalidateProperties();
    emit courseChanged();
}

int AbstractZoneSectionView::instructionFontSize() const
{
    return copyProvider() && copyProvider()->getLanguageCode() == "JP" ? 12 : 14;
}

void AbstractZoneSectionView::onAddedToStage()
{
    LumioView::onAddedToStage();
    // The nearest ZoneView above wins, however many navigator items lie between it and the
    // section.
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (const auto* zone = qobject_cast<ZoneView*>(item))
            return setCourse(zone->course());
    }
    throw base::Error("An AbstractZoneSectionView can only live in a ZoneView navigator");
}

} // namespace tolva
