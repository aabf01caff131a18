#pragma once

#include <QString>

namespace common {

/// One source of streamed video.
struct ChannelObject {
    /// Matched against the channel names of a stream list.
    QString name;
    QString caption;
    /// The base address, which replaces "{streamingMedia}" in a stream list.
    QString streamingMedia;

    bool operator==(const ChannelObject&) const = default;
};

} // namespace common
