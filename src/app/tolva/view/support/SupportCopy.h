#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace tolva {

/// The copy text on reaching technical support, with the support address escaped, since the text is markup.
inline QString supportContactText(const ui::SkinnableComponent& page)
{
    return page.copy("contactUsContent1", {{"supportEmail", page.copy("supportEmailQW").toHtmlEscaped()}});
}

} // namespace tolva
