#pragma once

#include "framework/controls/video/VideoSource.h"

#include <memory>

namespace controls {

/// Makes the pages of an `HTMLVideoPlayer`, which asks only for `getHtml`. The other operations are for a
/// provider that drives its page itself; by default they do nothing.
class IVideoProvider {
public:
    virtual ~IVideoProvider() = default;

    virtual bool canHandleSource(const VideoSource& source) const { return !textOf(source).isEmpty(); }
    /// A whole page, which begins with "<!DOCTYPE html>", or else an http or https address.
    virtual QString getHtml(const VideoSource& source) const = 0;
    virtual void create(const VideoSource& /*source*/) {}
    virtual void resize() {}
    /// Between the player's sources and the provider's own.
    virtual VideoSource toSource(const VideoSource& object) const { return object; }
    virtual VideoSource fromSource(const VideoSource& object) const { return object; }
    virtual bool isRightProvider(const VideoSource& object) const { return canHandleSource(object); }
    virtual void play() {}
    virtual void stop() {}
    virtual void pause() {}
    virtual void destroy() {}
};

/// A player whose pages an exchangeable provider makes.
class IVideoProvidable {
public:
    virtual ~IVideoProvidable() = default;

    virtual void setProvider(std::unique_ptr<IVideoProvider> provider) = 0;
};

} // namespace controls
