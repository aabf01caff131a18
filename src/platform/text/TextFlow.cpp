/*
 * Replaces a flow's format sources and its layout, and tracks whether that layout is out of date.
 */
#include "platform/text/TextFlow.h"

namespace text {

void TextFlow::setFormatResolver(std::shared_ptr<const FormatResolver> resolver)
{
    m_resolver = std::move(resolver);
    formatChanged();
}

void TextFlow::setHostFormat(const Format& format)
{
    m_hostFormat = format;
    formatChanged();
}

void TextFlow::compose(std::optional<double> width)
{
    m_composer = FlowComposer(*this, width);
    m_paragraphsLaidOutAhead += m_composer.laidOutAhead();
    m_isDamaged = false;
}

void TextFlow::markDamaged()
{
    // The flag starts out set, so nothing is emitted before the first `compose`.
    if (!std::exchange(m_isDamaged, true))
        emit damaged();
}

} // namespace text
