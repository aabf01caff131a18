#pragma once

#include "platform/media/Media.h"

// What the module's files give one another.
namespace media {

std::unique_ptr<Player> openQtPlayer(const QUrl& url, QObject* videoOutput, QObject* parent,
                                     Player::Events events);
QByteArray encodeWithLame(const QByteArray& wav, const std::function<bool(int percent)>& progress);
std::unique_ptr<Mp3Stream> decodeWithMpg123(const QByteArray& file);
/// Until this is first true, nothing may ask Qt for an audio device.
bool isSoundServerReachable();

} // namespace media
