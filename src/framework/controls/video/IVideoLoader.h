#pragma once

#include "framework/common/vo/config/ChannelObject.h"

namespace controls {

/// Turns a video's address into a source for the player that the loader was made for, and starts it.
class IVideoLoader {
public:
    virtual ~IVideoLoader() = default;

    virtual void load(const QString& url, const common::ChannelObject& channel) = 0;
};

} // namespace controls
