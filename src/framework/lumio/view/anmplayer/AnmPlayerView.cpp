#include "framework/lumio/view/anmplayer/AnmPlayerView.h"

#include "framework/controls/video/IVideoPlayer.h"
#include "framework/lumio/vo/Href.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "platform/base/Logger.h"

namespace lumio {

namespace {

const auto logger = base::Logger::of<AnmPlayerView>();

} // namespace

void AnmPlayerView::updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& xhtml)
{
    const auto* exercise = qobject_cast<Exercise*>(xhtml.get());
    if (!exercise)
        return;
    const QString src = exercise->hasModel() ? exercise->model()->getViewParam("src") : QString();
    if (src.isEmpty())
        return logger.error("Required view parameter 'src' was not found");
    part<controls::IVideoPlayer>("anmLoader")->setSource(href()->createRelativeHref({}, src)->url());
}

} // namespace lumio
