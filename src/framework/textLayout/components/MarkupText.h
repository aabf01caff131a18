#pragma once

#include "platform/text/FlowItem.h"

namespace textLayout {

/// Shows a copy text that holds rich-text markup (see `text::MarkupImporter`), and opens its links. The
/// format properties are what the markup inherits. Given a width, it wraps and offers its implicit height.
class MarkupText : public text::FlowItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    /// Shows `text` as it stands, one paragraph to a line.
    Q_PROPERTY(bool plain MEMBER m_isPlain NOTIFY formatChanged)
    Q_PROPERTY(int columnCount MEMBER m_columnCount NOTIFY formatChanged)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY formatChanged)
    Q_PROPERTY(QColor linkColor MEMBER m_linkColor NOTIFY formatChanged)
    Q_PROPERTY(QString fontFamily MEMBER m_fontFamily NOTIFY formatChanged)
    Q_PROPERTY(qreal fontSize MEMBER m_fontSize NOTIFY fontSizeChanged)
    /// In pixels; 0 follows the font size.
    Q_PROPERTY(qreal lineHeight MEMBER m_lineHeight NOTIFY formatChanged)
    Q_PROPERTY(qreal paragraphSpacing MEMBER m_paragraphSpacing NOTIFY formatChanged)
    /// "left", "center", "right" or "justify".
    Q_PROPERTY(QString textAlign MEMBER m_textAlign NOTIFY formatChanged)
    /// What is shown, without markup and with one line to a paragraph.
    Q_PROPERTY(QString plainText READ plainText NOTIFY plainTextChanged)

public:
    MarkupText();

    QString plainText() const;

signals:
    void textChanged();
    /// Apart from the other formats, so that they can be bound to the size.
    void fontSizeChanged();
    void formatChanged();
    void plainTextChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void import();
    void updateFlow() override;
    bool acceptsPress(const text::FlowLeafElement* leaf) const override { return linkAround(leaf); }

    QString m_text;
    bool m_isPlain = false;
    int m_columnCount = 1;
    QColor m_color = Qt::black;
    QColor m_linkColor = Qt::blue;
    QString m_fontFamily;
    qreal m_fontSize = 16;
    qreal m_lineHeight = 0;
    qreal m_paragraphSpacing = 0;
    QString m_textAlign;
};

} // namespace textLayout
