#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace ui {

/// A toggle button that serves as a row of a button bar or of a list, which owns the selection. Its skin
/// reports the pointer and takes its look from `skinState`: "up", "over", "down" or "disabled", each also
/// with "AndSelected".
class ButtonBarButton : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(bool selected MEMBER m_selected NOTIFY skinStateChanged)
    Q_PROPERTY(bool hovered MEMBER m_hovered NOTIFY skinStateChanged)
    Q_PROPERTY(bool down MEMBER m_down NOTIFY skinStateChanged)
    Q_PROPERTY(QString skinState READ skinState NOTIFY skinStateChanged)

public:
    ButtonBarButton();

    const QString& label() const { return m_label; }
    void setLabel(const QString& label);
    bool isSelected() const { return m_selected; }
    QString skinState() const;

    /// The learner's tap. A row that refuses deselection ignores a tap while it is selected.
    Q_INVOKABLE void tap();

signals:
    void clicked();
    void labelChanged();
    void skinStateChanged();

protected:
    bool allowDeselection = true;

private:
    QString m_label;
    bool m_selected = false;
    bool m_hovered = false;
    bool m_down = false;
};

} // namespace ui
