/*
 * Reads the attributes of an audio node once, on construction, and passes them to a new player
 * when the control is asked for. The room in the text is fitted later, when the player reports
 * that it is complete.
 */
#include "framework/textLayout/elements/AudioElement.h"

#include "framework/textLayout/components/AudioPlayer.h"
#include "framework/textLayout/vo/XHTML.h"

namespace textLayout {

AudioElement::AudioElement(const xml::Node& node, const XHTML& document)
    : ImageComponentElement("audio"),
      m_src(node.hasAttribute("src") ? document.resolve(node.attribute("src")) : QString()),
      m_controls(node.attribute("controls")),
      m_autoplay(node.hasAttribute("autoPlay") && node.attribute("autoPlay").toLower() != "false"),
      m_isFeedback(node.attribute("class") == "audio-feedback")
{
    id = node.attribute("id");
}

void AudioElement::createComponent(ui::Stage&)
{
    auto* player = new AudioPlayer;
    player->src = m_src;
    player->controls = m_controls;
    player->autoplay = m_autoplay;
    player->playComponentEnable = !m_isFeedback;
    setComponent(player);

    base::on(player, &AudioPlayer::creationComplete, this, [this, player] {
        // Centred on the lower-case letters beside it.
        setBaseline((player->implicitHeight() + computedFormat().fontSize * 0.7) / 2);
        resize({player->implicitWidth(), player->implicitHeight()});
    });
}

} // namespace textLayout
