#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace textLayout {
class XHTML;
class XHTMLRichText;
} // namespace textLayout

namespace lumio {

class WindowContent;

/// Shows the node of an exercise that holds a feedback or a hint. Its style name chooses the frame.
class NoteView : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The feedback commands make it")
    Q_PROPERTY(QQuickItem* richText READ richTextItem CONSTANT)
    Q_PROPERTY(qreal textWidth MEMBER m_textWidth CONSTANT)
    /// 0 when the text decides.
    Q_PROPERTY(qreal textHeight MEMBER m_textHeight CONSTANT)

public:
    NoteView(const QString& styleName, std::shared_ptr<textLayout::XHTML> document,
             const WindowContent& content, qreal defaultWidth);

    textLayout::XHTMLRichText& richText() const { return *m_richText; }
    qreal textWidth() const { return m_textWidth; }

private:
    QQuickItem* richTextItem() const;

    textLayout::XHTMLRichText* m_richText;
    qreal m_textWidth;
    qreal m_textHeight;
};

} // namespace lumio
