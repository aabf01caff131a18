/*
 * Turns a fetched XML stream list into a source for the player. load asks for the list, and the
 * answer handler gives the parsed root to sourceOf, which picks the channel's entry and builds
 * either a set of rtmp streams or one address. finished is emitted before the player is touched. A
 * failed request leaves the player as it was, while an unreadable or unusable list stops it and
 * clears its source.
 */
#include "framework/controls/video/loaders/RssVideoLoader.h"

#include "framework/controls/video/IVideoPlayer.h"
#include "platform/base/Logger.h"
#include "platform/base/Numbers.h"
#include "platform/net/Http.h"
#include "platform/xml/Parser.h"

namespace controls {

namespace {

const auto logger = base::Logger::of<RssVideoLoader>();

/// A list that names its channels has no fallback; one that does not serves every channel with its first.
xml::Node findChannel(const xml::Node& streamList, const QString& name)
{
    xml::NodeList named = streamList.elements("channel");
    // Nameless channels go first, so the list ends up empty just when no channel has a name, and
    // only then does the first channel stand in.
    std::erase_if(named, [](const xml::Node& channel) { return !channel.hasAttribute("name"); });
    for (const xml::Node& channel : named) {
        if (channel.attribute("name") == name)
            return channel;
    }
    return named.empty() ? streamList.child("channel") : xml::Node();
}

QString childText(const xml::Node& parent, const char* name)
{
    return xml::trim(parent.child(name).text());
}

} // namespace

VideoSource RssVideoLoader::sourceOf(const xml::Node& streamList, const common::ChannelObject& channel)
{
    const xml::Node entry = findChannel(streamList, channel.name);
    const QString protocol = entry.attribute("protocol");
    const QString placeholder = "{streamingMedia}";
    QString host = childText(entry, "host");
    // Only the first placeholder is filled in: with streamingMedia "m1", "{streamingMedia}/a/"
    // becomes "m1/a/".
    if (const qsizetype at = host.indexOf(placeholder); at >= 0)
        host.replace(at, placeholder.size(), channel.streamingMedia);

    if (protocol == u"rtmp") {
        DynamicStream stream{host, childText(entry, "server") == u"fms", childText(entry, "type"), {}};
        for (const xml::Node& item : entry.elements("item"))
            stream.items.append({childText(item, "streamName"), base::toNumber(childText(item, "bitrate"))});
        return stream;
    }
    if (!QStringList{"http", "progressive-download", "http-streaming"}.contains(protocol))
        return {};
    if (!entry.child("item"))
        throw base::Error("The channel has no item");
    // Both parts are joined as they stand, so a separating slash has to come from the list itself.
    return host + childText(entry.child("item"), "streamName");
}

void RssVideoLoader::load(const QString& url, const common::ChannelObject& channel)
{
    // url and channel are captured by value because the answer may arrive after load has returned.
    m_http.get(QUrl(url), this, [this, url, channel](const net::Response& response) {
        VideoSource source;
        try {
            if (response.ok())
                source = sourceOf(xml::parseBytes(response.body), channel);
            else
                logger.error("IO error - {0}", response.error);
        } catch (const base::Error& error) {
            logger.error("Unable to read the stream list {0} - {1}", url, error.message());
        }

        if (!response.ok())
            return emit finished(false);
        // An rtmp channel is handed on even without streams: the player decides what it can show.
        const bool isPlayable = !std::holds_alternative<std::monostate>(source);
        // This has to read the source before the branch below moves it into the player.
        emit finished(!textOf(source).isEmpty());
        if (isPlayable) {
            m_player.setSource(std::move(source));
            m_player.play();
        } else {
            m_player.stop();
            m_player.setSource({});
        }
    });
}

} // namespace controls
