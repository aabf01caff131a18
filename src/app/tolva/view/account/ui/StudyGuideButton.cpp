/*
 * Stores what a study guide shows and where it leads, and on a click hands the link to the
 * device's URL opener, provided that the button is enabled and has a link.
 */
#include "app/tolva/view/account/ui/StudyGuideButton.h"

#include "platform/device/Device.h"

namespace tolva {

void StudyGuideButton::setLabel(const QString& label)
{
    base::assign(this, m_label, label, &StudyGuideButton::labelChanged);
}

void StudyGuideButton::setLinkSource(const QString& source)
{
    base::assign(this, m_linkSource, source, &StudyGuideButton::linkSourceChanged);
}

void StudyGuideButton::setItemIndex(int index)
{
    base::assign(this, m_itemIndex, index, &StudyGuideButton::itemIndexChanged);
}

void StudyGuideButton::click()
{
    if (isEnabled() && !m_linkSource.isEmpty())
        device().urlOpener->open(m_linkSource, "_blank");
}

} // namespace tolva
