#pragma once

#include "platform/xml/Node.h"

#include <QQuickPaintedItem>

namespace lumio {

/// What the analysis tab needs of its chart: the attribute that sizes each segment, and the elements.
class IStackedChart {
public:
    virtual ~IStackedChart() = default;
    virtual void setField(const QString& field) = 0;
    virtual void setDataProvider(const xml::NodeList& elements) = 0;
};

/// One bar split into a segment per element, each as long as its share of the sum of `field`, edge to edge
/// from the left, in the colours of `colours` by position (black past their end).
class StackedBarChart : public QQuickPaintedItem, public IStackedChart {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QColor> colours READ colours WRITE setColours NOTIFY coloursChanged)

public:
    StackedBarChart();

    void setField(const QString& field) override;
    void setDataProvider(const xml::NodeList& elements) override;
    const QList<QColor>& colours() const { return m_colours; }
    void setColours(const QList<QColor>& colours);

    /// The widths of the segments at the chart's width: not rounded, and 0 where the sum is 0.
    QList<qreal> segmentWidths() const;

    void paint(QPainter* painter) override;

signals:
    void coloursChanged();

private:
    QString m_field;
    std::optional<xml::NodeList> m_elements;
    QList<QColor> m_colours;
};

} // namespace lumio
