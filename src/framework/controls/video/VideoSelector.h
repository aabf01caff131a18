#pragma once

#include "framework/common/vo/config/ChannelObject.h"
#include "framework/controls/video/events/VideoEvent.h"
#include "framework/lumio/vo/ExerciseMark.h"
#include "platform/device/Scheduler.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/xml/Node.h"

namespace lumio {
class Href;
}

namespace controls {

class IVideoPlayer;
class RssVideoLoader;

/// A list of videos, a choice of streaming channels and a player. It loads the chosen video through the
/// chosen channel into the part `videoPlayer`, and reports each stretch of viewing once.
class VideoSelector : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Each has a `caption`, the addresses of its `thumbnail` and `poster`, and `enabled`.
    Q_PROPERTY(QVariantList videos READ videos NOTIFY videoCollectionChanged)
    /// -1 while nothing is selected.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QStringList channelCaptions READ channelCaptions NOTIFY channelsChanged)
    Q_PROPERTY(int channelIndex READ channelIndex NOTIFY channelIndexChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString placeholderSource MEMBER m_placeholderSource NOTIFY placeholderSourceChanged)
    /// Whether the skin shows the list of videos.
    Q_PROPERTY(bool showSelector MEMBER m_showSelector NOTIFY showSelectorChanged)
    /// Selects and loads the first video of each collection.
    Q_PROPERTY(bool autoPlay MEMBER m_autoPlay NOTIFY autoPlayChanged)
    Q_PROPERTY(bool hasScript READ hasScript NOTIFY selectionChanged)
    /// The markup of the selected video's own script, for a skin that has room for it.
    Q_PROPERTY(QString scriptText READ scriptText NOTIFY selectionChanged)
    Q_PROPERTY(bool isScriptOpen MEMBER m_isScriptOpen NOTIFY isScriptOpenChanged)
    /// Whether the video last chosen has a script that makes sense only beside it: closing that script ends
    /// the video.
    Q_PROPERTY(bool isDependentScript READ isDependentScript NOTIFY isDependentScriptChanged)
    /// The row last chosen, which a replay from the player's own controls selects again; -1 before the first.
    Q_PROPERTY(int videoReplayIndex READ videoReplayIndex NOTIFY videoReplayIndexChanged)
    /// Set once any collection has had a video with a script of its own, and never cleared.
    Q_PROPERTY(bool isVideoListHasScript READ isVideoListHasScript NOTIFY isVideoListHasScriptChanged)

public:
    enum Status { Idle, Loading, Showing, Unavailable };
    Q_ENUM(Status)
    using UidFunction = std::function<QString(const std::shared_ptr<lumio::Href>&)>;

    VideoSelector();
    ~VideoSelector() override;

    /// Other videos end the viewing, stop the player and clear the selection.
    void setVideoCollection(const xml::NodeList& items);
    QVariantList videos() const;
    int videoCount() const { return static_cast<int>(m_items.size()); }
    int selectedIndex() const { return m_selectedIndex; }

    void setChannelCollection(const QList<common::ChannelObject>& channels);
    QStringList channelCaptions() const;
    int channelIndex() const { return m_channelIndex; }

    /// A picture, named as the items name their files.
    void setPlaceholder(const QString& file);
    Status status() const { return m_status; }
    bool hasScript() const;
    QString scriptText() const;
    bool isDependentScript() const { return m_isDependentScript; }
    int videoReplayIndex() const { return m_videoReplayIndex; }
    bool isVideoListHasScript() const { return m_isVideoListHasScript; }

    /// The learner's tap on a row. The selected video is left alone, unless it could not be loaded.
    Q_INVOKABLE void chooseVideo(int index);
    /// Selects that video and loads it afresh.
    Q_INVOKABLE void loadVideo(int index);
    /// The video list's change without a tap: the selection is handled as the learner's choice, and with
    /// nothing selected nothing loads.
    Q_INVOKABLE void chooseSelectedVideo();
    /// For a skin whose player learns of a video only from a choice: hands the selection over on the next
    /// frame, and again on the frame after each new collection, for as long as `skin` lives.
    Q_INVOKABLE void reannounceSelection(QObject* skin);
    Q_INVOKABLE void chooseChannel(int index);
    /// Bubbles a `lumio::ExerciseEvent` when the selected video has a script file.
    Q_INVOKABLE void openScript();
    /// Ends the viewing, empties the player and clears the selection.
    void stop();

    /// The stretch that is running, which goes on. Throws what `hrefToUidFunction` throws.
    std::optional<lumio::ExerciseMark> getVideoScore() const;

    /// The items' files are relative to this. Set it before the collection.
    std::shared_ptr<lumio::Href> href;
    /// Without one nothing is scored.
    UidFunction hrefToUidFunction;

signals:
    void videoScore(const controls::VideoScoreEvent& event);
    /// Also when the same video is chosen again.
    void videoChosen();
    void videoCollectionChanged();
    void selectionChanged();
    void channelsChanged();
    void channelIndexChanged();
    void statusChanged();
    void placeholderSourceChanged();
    void showSelectorChanged();
    void autoPlayChanged();
    void isScriptOpenChanged();
    void isDependentScriptChanged();
    void videoReplayIndexChanged();
    void isVideoListHasScriptChanged();

protected:
    void onSkinAttached() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void commitProperties() override;

private:
    xml::Node itemAt(int index) const;
    QString urlOf(const QString& file) const;
    void select(int index);
    void setStatus(Status status);
    void restoreChannel();
    void loadSelectedVideo();
    void unload();
    void onVideoPlayed();
    void onPlayerFailed();
    void onComplete();
    void endViewing();
    void onStageTapped(QPointF position);

    IVideoPlayer* m_player = nullptr;
    std::unique_ptr<RssVideoLoader> m_loader;
    QMetaObject::Connection m_tapWatch;
    Status m_status = Idle;

    xml::NodeList m_items;
    int m_selectedIndex = -1;
    /// The video in the player. It stays when the selection is cleared at its end, so a replay counts for it.
    int m_loadedIndex = -1;
    std::optional<device::Milliseconds> m_viewingStart;

    QList<common::ChannelObject> m_channels;
    int m_channelIndex = 0;
    bool m_channelsChanged = false;
    bool m_loadRequested = false;

    QString m_placeholderSource;
    bool m_showSelector = true;
    bool m_autoPlay = false;
    bool m_isScriptOpen = false;
    bool m_isDependentScript = false;
    int m_videoReplayIndex = -1;
    bool m_isVideoListHasScript = false;
};

} // namespace controls
