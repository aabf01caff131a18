#pragma once

#include "framework/textLayout/elements/IComponentElement.h"
#include "platform/text/FlowElement.h"
#include "platform/ui/SkinnableComponent.h"

namespace textLayout {

/// A span whose invisible, unbreakable text only reserves the room for a control.
class TextComponentElement : public text::SpanElement, public IComponentElement {
    Q_OBJECT

public:
    /// Between a control's edge and its letters.
    static constexpr qreal TEXT_INSET = 6;
    /// At a control's right end, for its tick or cross.
    static constexpr qreal MARK_ROOM = 24;
    /// A pixel above and below the letters of a gap, whether it shows a control or, as a wrong word, plain
    /// text: the control stands a pixel above its letters, and a text field's line a pixel below them. As it
    /// never changes, a gap that opens moves no line.
    static constexpr QMarginsF LINE_ROOM{0, 1, 0, 1};
    /// With a control, also the room beside its letters, so that no border, button or mark covers them.
    static constexpr QMarginsF CHROME_ROOM{TEXT_INSET, 1, TEXT_INSET + MARK_ROOM, 1};

    bool hideChrome() const override { return false; }
    void removeComponent() final;
    ui::SkinnableComponent* getComponent() const final { return m_component; }
    /// The room that the text reserves, its letters and the pixel below them; the control stands 1 px taller,
    /// and a finger's touch area may lie around it.
    std::optional<QRectF> getElementBounds() const final;

    /// Holds for the control that exists and for any later one.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_isEnabled; }
    /// At the control's right end, the room of a button of its own, which its mark keeps clear of.
    virtual qreal buttonRoom() const { return 0; }

protected:
    explicit TextComponentElement(const QString& typeName);

    void setComponent(ui::SkinnableComponent* component);

private:
    QPointer<ui::SkinnableComponent> m_component;
    bool m_isEnabled = true;
};

} // namespace textLayout
