#pragma once

#include "framework/controls/video/VideoSource.h"

#include <memory>

namespace controls {

/// Makes the pages of an `HTMLVideoPlayer`.
class IVideoProvider {
public:
    virtual ~IVideoProvider() = default;

    /// A whole page, which begins with "<!DOCTYPE html>", or else an http or https address.
    virtual QString getHtml(const VideoSource& source) const = 0;
};

/// A player whose pages an exchangeable provider makes.
class IVideoProvidable {
public:
    virtual ~IVideoProvidable() = default;

    virtual void setProvider(std::unique_ptr<IVideoProvider> provider) = 0;
};

} // namespace controls
