#pragma once

#include "framework/textLayout/elements/ImageComponentElement.h"
#include "platform/xml/Node.h"

namespace css {
class ComputedStyle;
}

namespace textLayout {

class XHTML;

/// The element of a `video`. It carries a video site's player for a source on such a site, a selector for
/// `item` children without a source, and otherwise the media player.
class VideoElement final : public ImageComponentElement {
    Q_OBJECT

public:
    VideoElement(const xml::Node& node, const css::ComputedStyle& style, const XHTML& document);

    Kind componentKind() const override { return Kind::Video; }
    void createComponent(ui::Stage& stage) override;

private:
    ui::SkinnableComponent* createMediaPlayer() const;
    ui::SkinnableComponent* createSitePlayer() const;
    ui::SkinnableComponent* createSelector() const;
    void place(ui::SkinnableComponent* control, QSizeF naturalSize);

    QString m_src;
    xml::NodeList m_items;
    /// Relative to the menu, as the items' files are.
    QString m_poster;
    bool m_autoPlay;
    bool m_fullScreenDisabled;
};

} // namespace textLayout
