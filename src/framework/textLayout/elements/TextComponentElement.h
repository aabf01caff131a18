#pragma once

#include "framework/textLayout/elements/IComponentElement.h"
#include "platform/text/FlowElement.h"
#include "platform/ui/SkinnableComponent.h"

namespace textLayout {

/// A span whose invisible, unbreakable text only reserves the room for a control.
class TextComponentElement : public text::SpanElement, public IComponentElement {
    Q_OBJECT

public:
    bool hideChrome() const override { return false; }
    void removeComponent() final;
    ui::SkinnableComponent* getComponent() const final { return m_component; }
    /// As tall as a finger needs, where the height of the line allows it.
    std::optional<QRectF> getElementBounds() const final;

    /// Holds for the control that exists and for any later one.
    virtual void setEnabled(bool enabled);

protected:
    explicit TextComponentElement(const QString& typeName);

    void setComponent(ui::SkinnableComponent* component);

private:
    QPointer<ui::SkinnableComponent> m_component;
    bool m_isEnabled = true;
};

} // namespace textLayout
