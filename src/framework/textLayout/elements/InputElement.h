#pragma once

#include "framework/textLayout/elements/TextComponentElement.h"
#include "platform/xml/Node.h"

namespace css {
class ComputedStyle;
}

namespace textLayout {

class GapField;

/// What a drag of a word carries.
struct DraggedItem {
    /// What a drop target shows for it.
    QString text;
    xml::Node node;
    QPointer<text::FlowElement> flowElement;
};

/// The element of an `input`: a gap to type into, or one to drop a word on.
class InputElement final : public TextComponentElement {
    Q_OBJECT

public:
    static constexpr char TYPE_TEXT[] = "text";
    static constexpr char TYPE_DROPTARGET[] = "droptarget";
    static constexpr char TYPE_BUTTON[] = "button";

    /// Throws for an unknown `type`.
    InputElement(const xml::Node& node, const css::ComputedStyle& style);

    Kind componentKind() const override { return Kind::Input; }
    void createComponent(ui::Stage& stage) override;

    /// Makes room for `text` and the padding after it, but never less than for the gap text.
    void reserve(const QString& text);
    /// Shows the value as ordinary text in place of the control.
    void setHideChrome(bool hide);
    bool hideChrome() const override { return m_hideChrome; }

    const QString& value() const { return m_value; }
    void setValue(const QString& value);
    /// What the control holds now.
    QString enteredValue() const;
    /// Puts the keyboard in the control, once it exists.
    void edit();

    /// Its node is null while the gap is empty.
    const DraggedItem& droppedItem() const { return m_dropped; }
    /// Puts a word on the gap, and lets the one before it be dragged again. Emits nothing.
    void dragDrop(const DraggedItem& item);

signals:
    /// The answer may have changed: the learner has left the gap, dropped a word on it or taken one away.
    void focusOut();
    /// The learner has dragged the word away; `focusOut` follows.
    void emptied();

private:
    GapField* field() const;
    void dragOut(QPointF scenePosition);
    void empty();
    void releaseDroppedItem();
    void updateFlow();

    QString m_type;
    QString m_value;
    QString m_gapText;
    QString m_gapAfterPadding;
    bool m_hideChrome = false;
    DraggedItem m_dropped;
};

} // namespace textLayout
