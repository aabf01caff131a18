/*
 * Keeps the field, the elements and the colours, and works out the segments anew at each paint, so
 * a setter just stores its value and calls update. segmentWidths sums the field over the elements
 * and scales each value to the item's width; paint lays the results side by side.
 */
#include "framework/lumio/view/progress/ui/StackedBarChart.h"

#include "platform/base/Numbers.h"

#include <QPainter>

#include <cmath>

namespace lumio {

namespace {

double valueOf(const xml::Node& element, const QString& field)
{
    const double value = base::toNumber(element.attribute(field));
    // An attribute that is not a number counts as 0, as a single NaN would spoil the total for
    // every segment.
    return std::isnan(value) ? 0 : value;
}

} // namespace

StackedBarChart::StackedBarChart()
{
    // A new width draws the same shares anew.
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
}

void StackedBarChart::setField(const QString& field)
{
    m_field = field;
    update();
}

void StackedBarChart::setDataProvider(const xml::NodeList& elements)
{
    m_elements = elements;
    update();
}

void StackedBarChart::setColours(const QList<QColor>& colours)
{
    if (colours == m_colours)
        return;
    m_colours = colours;
    emit coloursChanged();
    update();
}

QList<qreal> StackedBarChart::segmentWidths() const
{
    QList<qreal> widths;
    if (m_field.isEmpty() || !m_elements)
        return widths;
    double total = 0;
    for (const xml::Node& element : *m_elements)
        total += valueOf(element, m_field);
    for (const xml::Node& element : *m_elements) {
        const double share = width() * valueOf(element, m_field) / total;
        // Values 1 and 3 at width 200 give 50 and 150; values that are all 0 give NaN, which
        // becomes 0.
        widths.append(std::isfinite(share) ? share : 0);
    }
    return widths;
}

void StackedBarChart::paint(QPainter* painter)
{
    qreal x = 0;
    const QList<qreal> widths = segmentWidths();
    for (qsizetype i = 0; i < widths.size(); ++i) {
        painter->fillRect(QRectF(x, 0, widths[i], height()), m_colours.value(i, Qt::black));
        x += widths[i];
    }
}

} // namespace lumio
