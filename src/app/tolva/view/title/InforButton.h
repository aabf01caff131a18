#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace tolva {

/// A button whose face is rich text: the markup of `richTextFlow`, which its skin's `textDisplay` imports.
/// What a tap does belongs to the view that holds it.
class InforButton : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString richTextFlow READ richTextFlow WRITE setRichTextFlow NOTIFY richTextFlowChanged)

public:
    const QString& richTextFlow() const { return m_richTextFlow; }
    /// The same flow again changes nothing and announces nothing.
    void setRichTextFlow(const QString& flow);

    Q_INVOKABLE void click() { emit clicked(); }

signals:
    void richTextFlowChanged();
    void clicked();

private:
    QString m_richTextFlow;
};

} // namespace tolva
