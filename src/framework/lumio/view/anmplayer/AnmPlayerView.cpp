/*
 * Reads the movie's address from the exercise's model and hands it to the skin's player. The
 * loading picture is shown from then until the player first reports that it is ready or playing.
 */
#include "framework/lumio/view/anmplayer/AnmPlayerView.h"

#include "framework/controls/video/IVideoPlayer.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Logger.h"

namespace lumio {

namespace {

const auto logger = base::Logger::of<AnmPlayerView>();

} // namespace

void AnmPlayerView::onSkinAttached()
{
    LumioView::onSkinAttached();
    if (QQuickItem* graphic = part("loadingGraphic")) {
        graphic->setProperty("path", getStyle("loadingGraphic"));
        graphic->setVisible(false);
    }
}

void AnmPlayerView::updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& xhtml)
{
    const auto* exercise = qobject_cast<Exercise*>(xhtml.get());
    // A cleared reference ends here too, as qobject_cast gives null for null.
    if (!exercise)
        return;
    const QString src = exercise->hasModel() ? exercise->model()->getViewParam("src") : QString();
    if (src.isEmpty())
        return logger.error("Required view parameter 'src' was not found");
    auto* loader = part<controls::IVideoPlayer>("anmLoader");
    // A movie that plays by itself may start without stopping at ready.
    for (const auto loaded : {&controls::IVideoPlayer::videoReady, &controls::IVideoPlayer::videoPlayed}) {
        // Whichever signal comes first empties the list and drops both connections, so later plays
        // do not run this again.
        m_loading.append(connect(loader, loaded, this, [this] {
            for (const auto& connection : std::exchange(m_loading, {}))
                disconnect(connection);
            showLoadingGraphic(false);
        }));
    }
    showLoadingGraphic(true);
    // The source is set last, so that the connections and the picture are in place before the
    // player can report.
    loader->setSource(href()->createRelativeHref({}, src)->url());
}

void AnmPlayerView::showLoadingGraphic(bool isShown)
{
    if (QQuickItem* graphic = part("loadingGraphic"))
        graphic->setVisible(isShown);
}

} // namespace lumio
