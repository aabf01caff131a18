/*
 * Builds a note around a rich text that is pointed at one node of the exercise's document, taking
 * the size from the content where it gives one.
 */
#include "framework/lumio/view/popups/NoteView.h"

#include "framework/lumio/vo/content/Feedback.h"
#include "framework/textLayout/components/XHTMLRichText.h"

namespace lumio {

NoteView::NoteView(const QString& styleName, std::shared_ptr<textLayout::XHTML> document,
                   const WindowContent& content, qreal defaultWidth)
    : m_richText(new textLayout::XHTMLRichText), m_textWidth(content.width().value_or(defaultWidth)),
      m_textHeight(content.height().value_or(0))
{
    setStyleName(styleName);
    setObjectName(styleName);
    // The rich text is created without a parent; this makes the note its owner, so both are
    // destroyed together.
    m_richText->setParent(this);
    m_richText->setXhtml(std::move(document));
    // The source is a bare id, so "f3" becomes the selector "#f3".
    m_richText->setNodeId("#" + content.source());
}

QQuickItem* NoteView::richTextItem() const
{
    return m_richText;
}

} // namespace lumio
