#pragma once

#include <QList>
#include <QString>

#include <variant>

namespace controls {

/// One video on an rtmp server, at several bit rates.
struct DynamicStream {
    struct Item {
        QString streamName;
        /// In kilobits per second.
        double bitrate = 0;
    };

    QString url;
    /// Whether the path of `url` names the server application's instance as well as the application.
    bool urlIncludesInstance = false;
    QString streamType;
    QList<Item> items;
};

/// A text is an address, a scheme word with an identifier ("youtube:abc"), or a whole page.
using VideoSource = std::variant<std::monostate, QString, DynamicStream>;

/// The text of a source. Bit rates do not switch, so a dynamic stream gives the address of its leanest item.
QString textOf(const VideoSource& source);

/// Whether `text` begins with "http://" or "https://".
bool isWebAddress(const QString& text);

/// The hosts of the video sites. The stage holds one: `stage.shared<VideoSites>()`.
struct VideoSites {
    QString youTubeHost = "www.youtube.com";
    /// Every named host under this domain counts.
    QString vimeoDomain = "vimeo.com";

    bool isSiteAddress(const QString& text) const;
};

} // namespace controls
