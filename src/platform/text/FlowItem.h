#pragma once

#include "platform/text/TextFlow.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace text {

/// Of a row of a picture, the first and the last column that hold anything: none if `first > last`.
struct InkRow {
    int first = 0;
    int last = -1;
};

/// Shows one flow and passes the pointer on to its elements. Only what lies in or near the window is
/// painted, so a long text costs no more than a short one. Subclasses decide when and how to compose.
class FlowItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// Null when there is none.
    TextFlow* textFlow() const { return m_flow.get(); }

    /// The part of the item's coordinates for which there are pixels at present.
    QRectF paintedRect() const { return m_paintedRect; }
    /// The parts of `paintedRect` that are drawn, in the item's coordinates: the rest is transparent.
    QList<QRectF> drawnRects() const;
    /// What the flow and the flows of the items within it show in `rectangle`, on white.
    QImage snapshot(const QRectF& rectangle) const;

signals:
    /// Anywhere on the item; after the signals of the elements under the pointer.
    void pressed(QPointF scenePosition);
    /// `isOnText` is false for blank space and graphics.
    void clicked(QPointF scenePosition, bool isOnText);
    void linkActivated(const QString& href, const QString& target);

protected:
    FlowItem();

    void setTextFlow(std::unique_ptr<TextFlow> flow);
    /// Composes the flow now. Called for `TextFlow::update`, and before a frame when the flow is damaged.
    virtual void updateFlow() = 0;
    /// To be called after each composition, with the area that has changed if that is known.
    void repaint(std::optional<QRectF> area = {});
    /// All that `paint` may touch.
    virtual QRectF drawingRect() const;
    virtual void paint(QPainter& painter, const QRectF& visible) const;
    /// A press that is refused goes to the items underneath.
    virtual bool acceptsPress(const FlowLeafElement* /*leaf*/) const { return true; }
    /// The nearest link with an address around `element`, if any.
    static const LinkElement* linkAround(const FlowElement* element);

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    /// The picture is cut into strips, so that a small change paints and uploads few pixels.
    struct Strip {
        QRectF rectangle;
        QImage image;
        /// For each row of `image`, so that a change looks again only at the rows that it painted.
        std::vector<InkRow> ink;
        /// The parts of `image` that are drawn, in its pixels: all else is transparent.
        std::vector<QRect> bands;
        bool needsUpload = false;
    };

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) final;
    void mousePressEvent(QMouseEvent* event) final;
    void mouseReleaseEvent(QMouseEvent* event) final;
    void mouseUngrabEvent() final;
    void hoverMoveEvent(QHoverEvent* event) final;
    void hoverLeaveEvent(QHoverEvent* event) final;

    /// Before the next frame: the flow is laid out if damaged, and what has changed is painted and shown.
    void requestFrame();
    FlowLeafElement* leafAt(QPointF point) const;
    void hover(FlowLeafElement* leaf);
    /// The pressed leaf no longer looks pressed.
    void release();
    void showPressed(FlowLeafElement& leaf, bool pressed);
    void paintVisiblePart();
    bool hasSettledBetweenPixels();
    void paintStrip(Strip& strip, const QRectF& stale) const;
    void cutStrips(const QRectF& area, const QRectF& visible, double scale);
    void paintReserve();
    static QRectF placeOf(const Strip& strip, const QRect& band);
    void paintWithInnerFlows(QPainter& painter, const QRectF& visible) const;
    double sceneScale() const;

    std::unique_ptr<TextFlow> m_flow;
    QPointer<FlowLeafElement> m_pressedLeaf;
    QPointer<FlowLeafElement> m_hoveredLeaf;
    QMetaObject::Connection m_frameConnection;
    std::vector<Strip> m_strips;
    /// Strips near the window that are painted once the frame that shows the window's part is on its way.
    std::vector<QRectF> m_reserve;
    QRectF m_paintedRect;
    double m_paintedScale = 0;
    QPointF m_lastCorner;
    QRectF m_staleArea;
    bool m_needsRepaint = true;
    bool m_isPolishing = false;
};

} // namespace text
