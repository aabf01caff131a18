/*
 * Lets base::assign store the button's markup with its change signal.
 */
#include "app/tolva/view/title/InforButton.h"

namespace tolva {

void InforButton::setRichTextFlow(const QString& flow)
{
    base::assign(this, m_richTextFlow, flow, &InforButton::richTextFlowChanged);
}

} // namespace tolva
