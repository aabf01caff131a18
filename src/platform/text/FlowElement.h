#pragma once

#include "platform/text/Format.h"

#include <QObject>
#include <QPointF>

namespace text {

class FlowGroupElement;
class FlowLeafElement;
class ParagraphElement;
class TextFlow;

/// A node of a flow's tree. Its group owns it; whoever else keeps one holds a `QPointer`.
///
/// A change to an element marks its paragraph as damaged. It shows with the next frame, or at once when
/// `TextFlow::update` is called.
class FlowElement : public QObject {
    Q_OBJECT

public:
    FlowGroupElement* parentElement() const { return m_parent; }
    /// Null while the element is in no flow.
    TextFlow* getTextFlow() const;
    ParagraphElement* getParagraph() const;
    /// The element itself when it is a leaf; null for a group without leaves.
    virtual FlowLeafElement* getFirstLeaf() = 0;

    /// The tag that the element stands for: "p", "span", "img".
    const QString& typeName() const { return m_typeName; }
    void setTypeName(const QString& name) { m_typeName = name; }
    bool hasDefaultTypeName() const { return m_typeName == m_defaultTypeName; }

    /// Declares one property of the element's own format. The flow's resolver overrides it.
    void setStyle(const QString& name, const QString& value);
    bool hasStyle(const QString& name) const { return m_format.contains(name); }
    const ComputedFormat& computedFormat() const;
    /// Drops the computed format of the element and of all below it, so that the resolver is asked again.
    virtual void formatChanged();

    /// Whether the element lies within a paragraph's lines. Only such elements emit the pointer signals.
    virtual bool isInline() const = 0;
    bool hasClickListener() const;

    QString id;
    QString styleName;

signals:
    /// These are emitted by the leaf under the pointer, and then by each link and inline group around it.
    void pressed(QPointF scenePosition);
    void clicked(QPointF scenePosition);
    void rolledOver();
    void rolledOut();

protected:
    explicit FlowElement(const QString& typeName) : m_defaultTypeName(typeName), m_typeName(typeName) {}

    /// Has the element's paragraph laid out again.
    void damage();
    virtual ComputedFormat inheritedFormat() const;

private:
    friend class FlowGroupElement;

    FlowGroupElement* m_parent = nullptr;
    QString m_defaultTypeName;
    QString m_typeName;
    Format m_format;
    mutable std::optional<ComputedFormat> m_computedFormat;
};

class FlowLeafElement : public FlowElement {
    Q_OBJECT

public:
    FlowLeafElement* getFirstLeaf() final { return this; }
    bool isInline() const final { return true; }
    /// A graphic counts as one character.
    virtual qsizetype textLength() const = 0;

    /// While the pointer holds it down, a leaf that listens for clicks shows its shape pressed. That changes
    /// only how it is painted, never where anything stands: the item that shows it paints it again.
    bool isPressed() const { return m_isPressed; }
    void setPressed(bool pressed) { m_isPressed = pressed; }

protected:
    using FlowElement::FlowElement;

private:
    bool m_isPressed = false;
};

/// A run of text in one format. Spans are never merged or dropped, even when empty.
class SpanElement : public FlowLeafElement {
    Q_OBJECT

public:
    explicit SpanElement(const QString& text = {}, const QString& typeName = QStringLiteral("span"))
        : FlowLeafElement(typeName), m_text(text)
    {
    }

    const QString& text() const { return m_text; }
    /// Every blank is kept.
    void setText(const QString& text);
    qsizetype textLength() const final { return m_text.size(); }

    /// An unbreakable span stays on one line, and its trailing blanks count towards its width.
    bool isBreakable() const { return m_isBreakable; }
    void setBreakable(bool breakable);
    /// At 0 the text only reserves its room.
    void setTextAlpha(double alpha) { setStyle("textAlpha", QString::number(alpha)); }

    /// Room around the letters that the line keeps free for what is drawn over it: a control's border, a
    /// tick after a word. Its sides widen the span and its top and bottom raise the line. A breakable span
    /// keeps only the room after it, glued to its last word.
    const QMarginsF& room() const { return m_room; }
    void setRoom(const QMarginsF& room);

private:
    QString m_text;
    bool m_isBreakable = true;
    QMarginsF m_room;
};

} // namespace text
