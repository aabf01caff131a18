/*
 * Loads the chosen row of a video list into the skin's player through the chosen channel and times
 * how long it is watched. Choosing a video or channel only sets a flag; commitProperties then
 * restores the channel and does the load, and the loader's finished signal settles the status. The
 * player's signals start and end a viewing, which endViewing turns into a score. The selected,
 * loaded and replay indexes are kept apart, because the selection can move or be cleared while the
 * player still holds the earlier video.
 */
#include "framework/controls/video/VideoSelector.h"

#include "framework/controls/video/loaders/RssVideoLoader.h"
#include "framework/controls/video/players/MvxVideoPlayer.h"
#include "framework/lumio/events/ExerciseEvent.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "framework/textLayout/components/AudioPlayer.h"
#include "platform/device/Device.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Tweens.h"

namespace controls {

namespace {

constexpr char SETTINGS[] = "settings";
constexpr char CHANNEL_INDEX[] = "channelIndex";

constexpr auto POSTER_FADE = std::chrono::milliseconds(500);

/// The uppermost item at a point of the window, at or below `item`, that draws or takes input there: the one
/// that a tap lands on. Containers that do neither, such as a layer over the whole window, are looked
/// through.
QQuickItem* tapTargetAt(QQuickItem& item, QPointF point)
{
    if (!item.isVisible() || item.opacity() <= 0)
        return nullptr;
    const bool isInside = item.contains(item.mapFromScene(point));
    // A clipping item shows nothing outside its bounds, so its children are skipped too; without
    // clipping, children may stick out and are still searched.
    if (item.clip() && !isInside)
        return nullptr;

    QList<QQuickItem*> children = item.childItems();
    // Siblings of equal z keep their order, in which the later one is drawn on top. With z values
    // 0, 1, 0 for a, b, c the backward walk tries b, c, a.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = tapTargetAt(**child, point))
            return found;
    }
    const bool isTarget = item.flags().testFlag(QQuickItem::ItemHasContents) ||
                          item.acceptedMouseButtons() != Qt::NoButton || item.acceptTouchEvents();
    return isInside && isTarget ? &item : nullptr;
}

} // namespace

VideoSelector::VideoSelector()
{
    // Switching it on loads the selected row again, or row 0 if the selection is -1; with an empty
    // list loadVideo returns at once.
    connect(this, &VideoSelector::autoPlayChanged, this, [this] {
        if (m_autoPlay)
            loadVideo(std::max(0, m_selectedIndex));
    });
}

VideoSelector::~VideoSelector() = default;

xml::Node VideoSelector::itemAt(int index) const
{
    return index >= 0 && index < videoCount() ? m_items[index] : xml::Node();
}

QString VideoSelector::urlOf(const QString& file) const
{
    return href && !file.isEmpty() ? href->createRelativeHref({}, file)->url() : QString();
}

void VideoSelector::setVideoCollection(const xml::NodeList& items)
{
    if (items == m_items)
        return;
    // Must run while m_items still holds the old list: ending the viewing looks up the loaded
    // video there by its index.
    stop();
    m_items = items;
    // Selected before the rows are made, which take their look from the selection they find.
    if (m_autoPlay)
        loadVideo(0);
    emit videoCollectionChanged();
    if (std::any_of(items.begin(), items.end(),
                    [](const xml::Node& item) { return bool(item.child("script")); }))
        base::assign(this, m_isVideoListHasScript, true, &VideoSelector::isVideoListHasScriptChanged);
}

QVariantList VideoSelector::videos() const
{
    QVariantList rows;
    for (const xml::Node& item : m_items) {
        rows.append(
            QVariantMap{{"caption", item.attribute("caption")},
                        {"thumbnail",
                         href ? href->createRelativeHref({}, item.attribute("thumbnail"))->url() : QString()},
                        {"poster", urlOf(item.attribute("poster"))},
                        {"enabled", lumio::Exercise::exerciseEnabledInMenu(item)}});
    }
    return rows;
}

void VideoSelector::setChannelCollection(const QList<common::ChannelObject>& channels)
{
    if (base::assign(this, m_channels, channels, &VideoSelector::channelsChanged)) {
        m_channelsChanged = true;
        invalidateProperties();
    }
}

QStringList VideoSelector::channelCaptions() const
{
    QStringList captions;
    for (const common::ChannelObject& channel : m_channels)
        captions.append(channel.caption);
    return captions;
}

void VideoSelector::setPlaceholder(const QString& file)
{
    base::assign(this, m_placeholderSource, urlOf(file), &VideoSelector::placeholderSourceChanged);
}

bool VideoSelector::hasScript() const
{
    const xml::Node item = itemAt(m_selectedIndex);
    return item.hasAttribute("scriptHref") || item.child("script");
}

QString VideoSelector::scriptText() const
{
    QString markup;
    for (const xml::Node& child : itemAt(m_selectedIndex).child("script").children())
        markup += child.toXmlString();
    return markup;
}

void VideoSelector::select(int index)
{
    base::assign(this, m_selectedIndex, index, &VideoSelector::selectionChanged);
}

void VideoSelector::setStatus(Status status)
{
    base::assign(this, m_status, status, &VideoSelector::statusChanged);
}

void VideoSelector::chooseVideo(int index)
{
    if (index != m_selectedIndex || m_status == Unavailable)
        loadVideo(index);
}

void VideoSelector::loadVideo(int index)
{
    if (!itemAt(index))
        return;
    select(index);
    base::assign(this, m_videoReplayIndex, index, &VideoSelector::videoReplayIndexChanged);
    base::assign(this, m_isDependentScript, itemAt(index).hasAttribute("isDependentScript"),
                 &VideoSelector::isDependentScriptChanged);
    // Only noted here, so choosing row 0 and then row 2 before the next commit loads row 2 alone.
    m_loadRequested = true;
    invalidateProperties();
    emit videoChosen();
}

void VideoSelector::chooseSelectedVideo()
{
    // Without a selection the replay index goes back to -1, which onVideoPlayed reads as the first
    // row.
    if (itemAt(m_selectedIndex))
        loadVideo(m_selectedIndex);
    else
        base::assign(this, m_videoReplayIndex, -1, &VideoSelector::videoReplayIndexChanged);
}

void VideoSelector::reannounceSelection(QObject* skin)
{
    const auto announce = [this, skin] {
        device().scheduler->nextFrame(skin, [this] { chooseSelectedVideo(); });
    };
    base::on(this, &VideoSelector::videoCollectionChanged, skin, announce);
    announce();
}

void VideoSelector::chooseChannel(int index)
{
    if (!base::assign(this, m_channelIndex, index, &VideoSelector::channelIndexChanged))
        return;
    device().localStore->setValue(SETTINGS, CHANNEL_INDEX, index);
    m_loadRequested = true;
    invalidateProperties();
}

void VideoSelector::openScript()
{
    if (const xml::Node item = itemAt(m_selectedIndex); item.hasAttribute("scriptHref"))
        dispatch(*this, lumio::ExerciseEvent{item.attribute("scriptHref"), item, "scriptHref", {}});
}

void VideoSelector::onSkinAttached()
{
    m_player = part<IVideoPlayer>("videoPlayer");
    if (!m_player)
        return;
    base::on(m_player, &IVideoPlayer::videoPlayed, this, [this] { onVideoPlayed(); });
    base::on(m_player, &IVideoPlayer::videoReady, this, [this] { endViewing(); });
    base::on(m_player, &IVideoPlayer::videoPaused, this, [this] { endViewing(); });
    base::on(m_player, &IVideoPlayer::failed, this, [this] { onPlayerFailed(); });
    base::on(m_player, &IVideoPlayer::complete, this, [this] { onComplete(); });
}

void VideoSelector::onAddedToStage()
{
    m_tapWatch =
        base::on(&stage(), &ui::Stage::tapped, this, [this](QPointF position) { onStageTapped(position); });
}

void VideoSelector::onRemovedFromStage()
{
    disconnect(m_tapWatch);
    stop();
}

void VideoSelector::commitProperties()
{
    // Channels come first, since the load reads the channel index that restoreChannel sets. Each
    // flag is cleared before its work, so an exception from the load does not leave the request
    // standing.
    if (std::exchange(m_channelsChanged, false))
        restoreChannel();
    if (std::exchange(m_loadRequested, false))
        loadSelectedVideo();
}

void VideoSelector::restoreChannel()
{
    const int stored = device().localStore->value(SETTINGS, CHANNEL_INDEX).toInt();
    // A stored index counts only within the new list: with three channels 2 is kept, while 3 falls
    // back to 0, as does a missing or non-numeric value. The fallback is not written to the store.
    base::assign(this, m_channelIndex, stored > 0 && stored < m_channels.size() ? stored : 0,
                 &VideoSelector::channelIndexChanged);
}

void VideoSelector::loadSelectedVideo()
{
    const xml::Node item = itemAt(m_selectedIndex);
    if (!item || !m_player)
        return;
    unload();

    const QString url = urlOf(item.attribute("href"));
    const bool isStreamList = url.endsWith(".rss") || url.endsWith(".xml");
    // Set before the throw below, so that an address of another kind leaves the selector at
    // Unavailable.
    setStatus(isStreamList && !m_channels.isEmpty() ? Loading : Unavailable);
    if (!isStreamList)
        throw base::Error("VideoSelector only supports rss files");
    if (m_channels.isEmpty())
        return;

    // Comes after unload, which sets it to -1. From here on viewing time is credited to this row,
    // even once another is selected.
    m_loadedIndex = m_selectedIndex;
    m_loader = std::make_unique<RssVideoLoader>(*m_player, *device().http);
    base::on(m_loader.get(), &RssVideoLoader::finished, this,
             [this](bool hasSource) { setStatus(hasSource ? Showing : Unavailable); });
    m_loader->load(url, m_channels.value(m_channelIndex));
}

void VideoSelector::unload()
{
    // Comes first, because the score needs m_loadedIndex, which is cleared below. When row 2 is
    // chosen while row 0 plays, the selection is already 2 here, yet the mark goes to row 0.
    endViewing();
    // A destroyed loader sends no finished signal, so an abandoned load cannot change the status
    // later.
    m_loader.reset();
    m_loadedIndex = -1;
    if (m_player)
        m_player->setSource({});
}

void VideoSelector::stop()
{
    // Comes before the selection is cleared, as getVideoScore gives nothing at index -1.
    unload();
    select(-1);
    setStatus(Idle);
}

void VideoSelector::onVideoPlayed()
{
    // Before any choice the first video stands for the one chosen.
    const int replayed = std::max(0, m_videoReplayIndex);
    // After the end of a video the selection is -1. A replay from the player's own controls
    // selects the row again here if it has a script of its own, and opens that script.
    if (!m_isScriptOpen && itemAt(replayed).child("script")) {
        base::assign(this, m_isScriptOpen, true, &VideoSelector::isScriptOpenChanged);
        select(replayed);
    }
    setStatus(Showing);
    // Players also report this after buffering and at every touch, which must not cost the time so far.
    if (!m_viewingStart)
        m_viewingStart = device().scheduler->uptime();
}

void VideoSelector::onPlayerFailed()
{
    endViewing();
    // The media player has an error overlay of its own.
    if (!qobject_cast<MvxVideoPlayer*>(m_player))
        setStatus(Unavailable);
}

void VideoSelector::onComplete()
{
    // Scored while the row is still selected. The player keeps its source, and the loaded and
    // replay indexes stay, so that the video can be played again.
    endViewing();
    select(-1);
    setStatus(Idle);
    if (auto* poster = part<QQuickItem>("placeholderImage")) {
        poster->setOpacity(0);
        stage().tweens().addTween(*poster, {{"opacity", 1}}, {.time = POSTER_FADE, .transition = "linear"});
    }
}

std::optional<lumio::ExerciseMark> VideoSelector::getVideoScore() const
{
    // Only a chosen video counts, so a replay after the end counts only where the replay chose it again.
    const xml::Node item = m_selectedIndex >= 0 ? itemAt(m_loadedIndex) : xml::Node();
    if (!item || !m_viewingStart || !hrefToUidFunction)
        return std::nullopt;

    // Cut down to whole seconds: 12.9 seconds of viewing give a duration of 12.
    const auto viewed = device().scheduler->uptime() - *m_viewingStart;
    lumio::ExerciseMark mark;
    mark.duration = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(viewed).count());
    mark.UID = hrefToUidFunction(href->createRelativeHref({}, item.attribute("href")));
    return mark;
}

void VideoSelector::endViewing()
{
    std::optional<lumio::ExerciseMark> mark;
    // The uid function may throw; the mark then stays empty and the start is still cleared.
    base::guarded([&] { mark = getVideoScore(); });
    // Cleared before the signal, so a listener that stops the selector, or a second pause report,
    // yields no second mark for the same stretch.
    m_viewingStart.reset();
    if (mark)
        emit videoScore(VideoScoreEvent{*mark});
}

void VideoSelector::onStageTapped(QPointF position)
{
    const auto* mediaPlayer = qobject_cast<MvxVideoPlayer*>(m_player);
    if (!m_player || (mediaPlayer && mediaPlayer->isFullScreen()))
        return;

    // Whatever lies over a selector or an audio player takes the tap from it.
    QQuickItem& root = stage().root();
    for (QQuickItem* at = tapTargetAt(root, root.mapToScene(position)); at; at = at->parentItem()) {
        // The walk goes from the tapped item outwards, so an audio player inside a selector is met
        // before the selector. It pauses the video, and the script then closes as for a tap
        // elsewhere.
        if (qobject_cast<textLayout::AudioPlayer*>(at)) {
            m_player->pause();
            break;
        }
        if (qobject_cast<VideoSelector*>(at))
            return;
    }

    // The assignment reports true only if the script was open, so a tap elsewhere does not stop a
    // video whose script is already closed.
    if (base::assign(this, m_isScriptOpen, false, &VideoSelector::isScriptOpenChanged) && m_isDependentScript)
        stop();
}

} // namespace controls
