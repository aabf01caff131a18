/*
 * Turns a video node into one of three controls and fits the text's room to it. The constructor
 * reads the attributes and resolves the source, createComponent picks the control by that source,
 * and place gives it a size and hands it to the base class. A node with neither a source nor items
 * gets no control. The size is applied once at the start and again when the control reports that
 * it is complete.
 */
#include "framework/textLayout/elements/VideoElement.h"

#include "framework/common/model/ConfigProxy.h"
#include "framework/controls/video/VideoSelector.h"
#include "framework/controls/video/players/MvxVideoPlayer.h"
#include "framework/controls/video/players/WebViewPlayers.h"
#include "framework/lumio/LumioFacade.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/textLayout/conversion/XHTMLBlockImporter.h"
#include "framework/textLayout/vo/XHTML.h"
#include "platform/base/Logger.h"
#include "platform/ui/Stage.h"

#include <QUrlQuery>

namespace textLayout {

namespace {

const auto logger = base::Logger::of<VideoElement>();

constexpr QSizeF MEDIA_PLAYER_SIZE(416, 234);
constexpr QSizeF SITE_PLAYER_SIZE(400, 300);
constexpr QSizeF SELECTOR_SIZE(416, 400);

/// The site's own player, always over https.
class SiteProvider final : public controls::IVideoProvider {
public:
    explicit SiteProvider(bool autoPlay) : m_autoPlay(autoPlay) {}

    QString getHtml(const controls::VideoSource& source) const override
    {
        // The result is an address, not markup. A query of "x=1" becomes "x=1&autoplay=1" with
        // autoplay on; otherwise only the scheme changes.
        QUrl url(controls::textOf(source));
        url.setScheme("https");
        if (QUrlQuery query(url); m_autoPlay) {
            query.addQueryItem("autoplay", "1");
            // QUrlQuery works on a copy, so the longer query has to be written back.
            url.setQuery(query);
        }
        return url.toString();
    }

private:
    bool m_autoPlay;
};

bool isTrue(const QString& text)
{
    // Case does not matter, but "1" and "yes" count as false.
    return text.toLower() == u"true";
}

double pixelsOr(const std::optional<text::Length>& length, double fallback)
{
    // Percentages, zero and negative lengths give the fallback, just as a missing length does.
    return length && !length->isPercentage && length->value > 0 ? length->value : fallback;
}

} // namespace

VideoElement::VideoElement(const xml::Node& node, const css::ComputedStyle& style, const XHTML& document)
    : ImageComponentElement("video"), m_src(node.attribute("src")), m_poster(node.attribute("poster")),
      m_autoPlay(!node.hasAttribute("autoPlay") || isTrue(node.attribute("autoPlay"))),
      m_fullScreenDisabled(isTrue(node.attribute("fullScreenDisabled")))
{
    id = node.attribute("id");
    // Streaming addresses stay as written; other sources are resolved against the document, so
    // later steps see the resolved address.
    if (!m_src.isEmpty() && !m_src.startsWith("rtmp://", Qt::CaseInsensitive))
        m_src = document.resolve(m_src);
    for (const xml::Node& item : node.elements("item"))
        m_items.push_back(item.clone());

    setWidth(text::Length::parse(node.attribute("width")));
    setHeight(text::Length::parse(node.attribute("height")));
    applyGraphicStyle(*this, style);
}

void VideoElement::createComponent(ui::Stage& stage)
{
    // Tested first, because a site address is also a non-empty source and would otherwise go to
    // the media player.
    if (stage.shared<controls::VideoSites>().isSiteAddress(m_src))
        place(createSitePlayer(), SITE_PLAYER_SIZE);
    else if (!m_src.isEmpty())
        place(createMediaPlayer(), MEDIA_PLAYER_SIZE);
    else if (!m_items.empty())
        place(createSelector(), SELECTOR_SIZE);
}

void VideoElement::place(ui::SkinnableComponent* control, QSizeF naturalSize)
{
    // Each side falls back on its own, with no regard to proportions: a media player with a width
    // of 300 and no height becomes 300 by 234, and one with a width of 50% stays 416 wide.
    const QSizeF size(pixelsOr(width(), naturalSize.width()), pixelsOr(height(), naturalSize.height()));
    control->setSize(size);
    setComponent(control);
    // The size is captured by value, as this runs after place has returned.
    base::on(control, &ui::SkinnableComponent::creationComplete, this, [this, size] { resize(size); });
}

ui::SkinnableComponent* VideoElement::createMediaPlayer() const
{
    auto* player = new controls::MvxVideoPlayer;
    player->setStyleName("exerciseVideoPlayer");
    player->autoPlay = m_autoPlay;
    player->fullScreenEnabled = !m_fullScreenDisabled;
    player->setSource(m_src);
    // The player is also the context object, so the connection ends with it and the captured
    // pointer cannot outlive it.
    connect(player, &controls::IVideoPlayer::complete, player, [player] { player->endVideo = true; });
    return player;
}

ui::SkinnableComponent* VideoElement::createSitePlayer() const
{
    logger.info("try to load {0}", m_src);
    auto* player = new controls::HTMLVideoPlayer;
    // The player takes ownership of the provider, which holds its own copy of the autoplay flag.
    player->setProvider(std::make_unique<SiteProvider>(m_autoPlay));
    player->setSource(m_src);
    return player;
}

ui::SkinnableComponent* VideoElement::createSelector() const
{
    auto& facade = lumio::LumioFacade::getInstance();
    const auto menu = facade.retrieveProxy<lumio::LumioProxy>()->menuXHTML();

    auto* selector = new controls::VideoSelector;
    // Without a menu the selector gets a null href.
    selector->href = menu ? menu->href() : nullptr;
    selector->setChannelCollection(facade.retrieveProxy<common::ConfigProxy>()->getConfig().channels);
    selector->setVideoCollection(m_items);
    selector->setPlaceholder(m_poster);
    return selector;
}

} // namespace textLayout
