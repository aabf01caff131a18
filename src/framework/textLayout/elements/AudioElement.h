#pragma once

#include "framework/textLayout/elements/ImageComponentElement.h"
#include "platform/xml/Node.h"

namespace textLayout {

class XHTML;

/// The element of an `audio`: it carries an `AudioPlayer`.
class AudioElement final : public ImageComponentElement {
    Q_OBJECT

public:
    AudioElement(const xml::Node& node, const XHTML& document);

    Kind componentKind() const override { return Kind::Audio; }
    void createComponent(ui::Stage& stage) override;

private:
    QString m_src;
    QString m_controls;
    bool m_autoplay;
    /// Feedback never starts by itself.
    bool m_isFeedback;
};

} // namespace textLayout
