#pragma once

#include "platform/ui/SkinnableComponent.h"

namespace lumio {

/// A captioned bar that moves to a percentage: a course's coverage or its average score.
class ProgressBarRenderer : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(qreal percentWidth MEMBER m_percentWidth NOTIFY percentWidthChanged)
    Q_PROPERTY(QColor trackColour MEMBER trackColour NOTIFY coloursChanged)
    Q_PROPERTY(QColor fillColour MEMBER fillColour NOTIFY coloursChanged)

public:
    /// Percent, not clamped. An empty label keeps the caption shown before.
    void setValue(const QString& label, double percent);
    double value() const { return m_value; }

    QColor trackColour;
    QColor fillColour;

signals:
    void textChanged();
    void percentWidthChanged();
    void coloursChanged();

private:
    QString m_text;
    double m_value = 0;
    qreal m_percentWidth = 0;
};

} // namespace lumio
