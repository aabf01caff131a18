/*
 * Pairs the tag names of four controls with functions that make their elements from a node, its
 * style and the document.
 */
#include "framework/textLayout/conversion/ComponentTags.h"

#include "framework/textLayout/elements/AudioElement.h"
#include "framework/textLayout/elements/InputElement.h"
#include "framework/textLayout/elements/SelectElement.h"
#include "framework/textLayout/elements/VideoElement.h"

namespace textLayout {

ComponentTags standardComponentTags()
{
    // The entries share one signature, though each passes on only what its element needs: `select`
    // takes just the node, `video` all three.
    return {
        {"input", [](auto& node, auto& style, auto&) { return std::make_unique<InputElement>(node, style); }},
        {"select", [](auto& node, auto&, auto&) { return std::make_unique<SelectElement>(node); }},
        {"video", [](auto& node, auto& style,
                     auto& document) { return std::make_unique<VideoElement>(node, style, document); }},
        {"audio",
         [](auto& node, auto&, auto& document) { return std::make_unique<AudioElement>(node, document); }},
    };
}

} // namespace textLayout
