/*
 * Combines the built-in sheet with the document's own, logs what the parser complained of, and
 * imports the node with that cascade. Each call makes a new block importer, so no queue or current
 * block is carried from one import to the next.
 */
#include "framework/textLayout/conversion/XHTMLImporter.h"

#include "framework/textLayout/conversion/XHTMLBlockImporter.h"
#include "framework/textLayout/css/StyleSheetCache.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/vo/XHTML.h"
#include "platform/base/Logger.h"

namespace textLayout {

namespace {

const auto logger = base::Logger::of<XHTMLImporter>();

} // namespace

std::unique_ptr<RenderFlow> XHTMLImporter::importToRenderFlow(const XHTML& document, const xml::Node& node)
{
    const auto css = m_sheets.cascade(m_settings.media, document.styleStrings());
    for (const css::Problem& error : css->errors())
        logger.error("CSS parsing: {0} ({1})", error.message, error.cause);
    for (const css::Problem& warning : css->warnings())
        logger.warn("CSS parsing: {0} ({1})", warning.message, warning.cause);

    // Stored before the import starts, so `getCSS` already gives the new sheets while it runs.
    m_css = css;
    return XHTMLBlockImporter(document, m_css, m_settings, m_random).importToRenderFlow(node);
}

} // namespace textLayout
