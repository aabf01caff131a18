/*
 * Reduces the kinds of video source to one text, and tells which texts are web addresses and which
 * of those lie on one of the video sites.
 */
#include "framework/controls/video/VideoSource.h"

#include <QUrl>

#include <algorithm>

namespace controls {

QString textOf(const VideoSource& source)
{
    if (const auto* text = std::get_if<QString>(&source))
        return *text;
    const auto* stream = std::get_if<DynamicStream>(&source);
    if (!stream || stream->items.isEmpty())
        return {};

    // Items at 800 and 300 give the one at 300; among equal bit rates the first wins.
    const auto leanest = std::min_element(stream->items.begin(), stream->items.end(),
                                          [](const auto& a, const auto& b) { return a.bitrate < b.bitrate; });
    return stream->url + (stream->url.endsWith('/') ? "" : "/") + leanest->streamName;
}

bool isWebAddress(const QString& text)
{
    return text.startsWith("http://", Qt::CaseInsensitive) ||
           text.startsWith("https://", Qt::CaseInsensitive);
}

bool VideoSites::isSiteAddress(const QString& text) const
{
    const QString host = QUrl(text).host();
    // The added dot keeps out a host that merely ends in the same letters as the domain.
    return isWebAddress(text) && (host == youTubeHost || host.endsWith('.' + vimeoDomain));
}

} // namespace controls
