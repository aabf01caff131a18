/*
 * Keeps a video row's label in step with its place in the list and with the copy texts.
 */
#include "app/tolvakite/view/candidates/IndexButtonBarButton.h"

namespace tolvakite {

void IndexButtonBarButton::setIndex(int index)
{
    base::assign(this, m_index, index, &IndexButtonBarButton::indexChanged);
}

VideoListItemRenderer::VideoListItemRenderer()
{
    // Index 2 takes the text "candidatesVideoTitle2".
    const auto relabel = [this] { setLabel(copy("candidatesVideoTitle" + QString::number(index()))); };
    connect(this, &IndexButtonBarButton::indexChanged, this, relabel);
    connect(this, &SkinnableComponent::copyChanged, this, relabel);
}

} // namespace tolvakite
