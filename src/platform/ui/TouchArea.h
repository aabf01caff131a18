#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// Where a finger reaches a control that is drawn smaller than a finger needs, such as a gap that is only as
/// tall as its letters: at least 44 px each way around it, except on another control beside it, which keeps
/// what it draws.
bool isInTouchArea(const QQuickItem& control, QPointF point);

/// The same, as the `containmentMask` of an item of a skin, which takes the touches for its control.
class TouchArea : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The item of the skin that takes the touches, at the control's place and size.
    Q_PROPERTY(QQuickItem* item MEMBER m_item NOTIFY itemChanged)

public:
    Q_INVOKABLE bool contains(const QPointF& point) const;

signals:
    void itemChanged();

private:
    QPointer<QQuickItem> m_item;
};

} // namespace ui
