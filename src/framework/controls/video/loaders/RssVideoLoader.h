#pragma once

#include "framework/controls/video/IVideoLoader.h"
#include "framework/controls/video/VideoSource.h"

#include <QObject>

namespace net {
class Http;
}
namespace xml {
class Node;
}

namespace controls {

class IVideoPlayer;

/// Fetches a video's stream list and starts the player on the stream of one channel. Destroying the loader
/// drops an answer that is still under way.
class RssVideoLoader : public QObject, public IVideoLoader {
    Q_OBJECT

public:
    RssVideoLoader(IVideoPlayer& player, net::Http& http) : m_player(player), m_http(http) {}

    void load(const QString& url, const common::ChannelObject& channel) override;

    /// No source when the list offers nothing playable on that channel. Throws when it lacks the stream.
    static VideoSource sourceOf(const xml::Node& streamList, const common::ChannelObject& channel);

signals:
    void finished(bool hasSource);

private:
    IVideoPlayer& m_player;
    net::Http& m_http;
};

} // namespace controls
