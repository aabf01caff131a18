#pragma once

#include "framework/controls/video/VideoSource.h"

namespace controls {

/// Makes the pages of an `HTMLVideoPlayer`.
class IVideoProvider {
public:
    virtual ~IVideoProvider() = default;

    /// A whole page, which begins with "<!DOCTYPE html>", or else an http or https address.
    virtual QString getHtml(const VideoSource& source) const = 0;
};

} // namespace controls
