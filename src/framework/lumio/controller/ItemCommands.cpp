/*
 * Opens a PDF in the browser, or for an image only takes note of it, and in both cases sends
 * SCORE_WRITE for the menu item with that filename.
 */
#include "framework/lumio/controller/ItemCommands.h"

#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/vo/ExerciseMark.h"
#include "framework/lumio/vo/Href.h"

namespace lumio {

void ItemShowCommand::writeScoreFor(const Href& href)
{
    const xml::NodeList items = proxy<LumioProxy>().menu().descendants("exercise");
    // When several items share the filename, the first in the menu gets the score.
    const auto item = std::ranges::find_if(
        items, [&](const xml::Node& node) { return node.attribute("href") == href.filename; });

    const auto mark = std::make_shared<ExerciseMark>();
    mark->UID = item != items.end() && item->hasAttribute("id") ? LumioProxy::uidOf(*item) : "0.0.0.0";
    sendNotification(LXNotifications::SCORE_WRITE, mark);
}

void PdfShowCommand::execute(const mvc::Notification& note)
{
    const Href& href = *note.body(LXNotifications::PDF_SHOW);
    device().urlOpener->open(href.url());
    writeScoreFor(href);
}

void ImageShowCommand::execute(const mvc::Notification& note)
{
    writeScoreFor(*note.body(LXNotifications::IMAGE_SHOW));
}

} // namespace lumio
