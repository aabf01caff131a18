#pragma once

#include "framework/textLayout/conversion/ComponentTags.h"

namespace textLayout {

/// What an application decides once for all its rich texts: `stage.shared<RichTextSettings>()`.
struct RichTextSettings {
    /// The name by which `@media` rules address this device.
    QString media;
    /// Added to every absolute font size that comes from CSS.
    int fontSizeOffset = 0;
    ComponentTags componentTags = standardComponentTags();
};

} // namespace textLayout
