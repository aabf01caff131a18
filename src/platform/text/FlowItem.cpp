#include "platform/text/FlowItem.h"

#include "platform/base/Connect.h"

#include <QCursor>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QScopeGuard>

#include <algorithm>

namespace text {

namespace {

/// Painted beyond each edge of the window, so that scrolling repaints only now and then.
constexpr double RESERVE = 256;
/// For italics, accents and markers that reach out of the text's rectangle.
constexpr double OVERHANG = 8;
/// In pixels of the screen.
constexpr int STRIP_HEIGHT = 128;

using InlineChain = std::vector<QPointer<FlowElement>>;

/// The leaf and the inline groups around it. A listener may destroy any of them.
InlineChain chainOf(FlowElement* element)
{
    InlineChain chain;
    for (; element && element->isInline(); element = element->parentElement())
        chain.emplace_back(element);
    return chain;
}

bool holds(const InlineChain& chain, const FlowElement* element)
{
    return element && std::find(chain.begin(), chain.end(), element) != chain.end();
}

template <class Paint>
QImage render(const QRectF& rectangle, double scale, const QColor& background, Paint paint)
{
    QImage image((rectangle.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(scale);
    image.fill(background);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-rectangle.topLeft());
    paint(painter);
    return image;
}

/// Looks again at the rows from `top` to `bottom` of a strip's picture for the columns that hold anything.
void findInk(const QImage& image, int top, int bottom, std::vector<InkRow>& rows)
{
    rows.resize(image.height());
    const int width = image.width();
    for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        const auto* first = std::find_if(row, row + width, [](quint32 pixel) { return pixel != 0; });
        if (first == row + width) {
            rows[y] = {};
            continue;
        }
        int last = width - 1;
        while (row[last] == 0)
            --last;
        rows[y] = {int(first - row), last};
    }
}

/// The runs of rows of a picture that hold anything, each as narrow as what its rows hold. Lines of text
/// leave most of their strip transparent, and every pixel drawn costs the same whether it shows anything or
/// not. A band reaches one pixel further all round, where a picture drawn between pixels, as it is while it
/// slides, blurs into; bands that would then overlap become one, so that no pixel is drawn twice.
std::vector<QRect> bandsOf(const std::vector<InkRow>& rows, const QRect& bounds)
{
    std::vector<QRect> bands;
    const auto add = [&](QRect band) {
        band = band.adjusted(-1, -1, 1, 1) & bounds;
        if (!bands.empty() && bands.back().bottom() >= band.top())
            bands.back() |= band;
        else
            bands.push_back(band);
    };
    QRect band;
    for (int y = 0; y < int(rows.size()); ++y) {
        if (rows[y].first > rows[y].last) {
            if (!band.isNull())
                add(std::exchange(band, {}));
            continue;
        }
        band |= QRect(rows[y].first, y, rows[y].last - rows[y].first + 1, 1);
    }
    if (!band.isNull())
        add(band);
    return bands;
}

/// A strip's picture, which the nodes of its bands share. A transform node, as the item's own root is,
/// because the software renderer misplaces what is added later to a plain node.
class StripNode : public QSGTransformNode {
public:
    explicit StripNode(QSGTexture* texture) : m_texture(texture) {}
    ~StripNode() override
    {
        // The bands go before the picture that they show.
        while (QSGNode* band = firstChild())
            delete band;
    }

private:
    std::unique_ptr<QSGTexture> m_texture;
};

} // namespace

FlowItem::FlowItem()
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void FlowItem::setTextFlow(std::unique_ptr<TextFlow> flow)
{
    m_flow = std::move(flow);
    m_flow->m_container = this;
    base::on(m_flow.get(), &TextFlow::damaged, this, [this] { requestFrame(); });
    base::on(m_flow.get(), &TextFlow::updateRequested, this, [this] { updateFlow(); });
    repaint();
}

void FlowItem::repaint(std::optional<QRectF> area)
{
    if (area)
        m_staleArea |= *area;
    else
        m_needsRepaint = true;
    requestFrame();
}

/// Whatever is painted while polishing is shown in that same frame, but an item that first asks for a frame
/// then makes Qt draw one more, which shows nothing new and costs as much. Asked for now, the item's later
/// requests are already answered.
void FlowItem::requestFrame()
{
    // While polishing, what is asked for now follows in this same pass.
    if (m_isPolishing)
        return;
    polish();
    update();
}

QRectF FlowItem::drawingRect() const
{
    const QSizeF content = m_flow ? m_flow->composer().contentSize() : QSizeF();
    return QRectF({}, content.expandedTo(size())) + QMarginsF(OVERHANG, OVERHANG, OVERHANG, OVERHANG);
}

void FlowItem::paint(QPainter& painter, const QRectF& visible) const
{
    if (m_flow)
        m_flow->composer().paint(painter, visible);
}

void FlowItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange) {
        // An item is not told when it scrolls, so it looks where it is before every frame.
        disconnect(m_frameConnection);
        if (data.window)
            m_frameConnection =
                base::on(data.window, &QQuickWindow::afterAnimating, this, [this] { paintVisiblePart(); });
    }
    QQuickItem::itemChange(change, data);
}

void FlowItem::updatePolish()
{
    m_isPolishing = true;
    const auto polished = qScopeGuard([this] { m_isPolishing = false; });
    base::guarded([this] {
        if (m_flow && m_flow->isDamaged())
            updateFlow();
        paintVisiblePart();
    });
}

double FlowItem::sceneScale() const
{
    const double scale = mapRectToScene({0, 0, 100, 100}).width() / 100;
    return std::round(scale * (window() ? window()->effectiveDevicePixelRatio() : 1) * 1000) / 1000;
}

/// Paints here rather than in the scene graph's thread, because shaped text belongs to the fonts of the
/// thread that shaped it.
void FlowItem::paintVisiblePart()
{
    const double scale = sceneScale();
    if (!window() || !isVisible() || scale <= 0)
        return;

    const QRectF windowRect({}, window()->size());
    const QRectF visible = mapRectFromScene(windowRect) & drawingRect();
    const bool isCovered = visible.isEmpty() || (m_paintedRect.contains(visible) && m_paintedScale == scale);
    const QRectF nearby =
        mapRectFromScene(windowRect + QMarginsF(RESERVE, RESERVE, RESERVE, RESERVE)) & drawingRect();
    if (std::exchange(m_needsRepaint, false) || !isCovered || hasSettledBetweenPixels() ||
        (nearby.isEmpty() && !m_strips.empty()))
        cutStrips(nearby, visible, scale);
    // A strip that was painted after its frame, or changed out of sight, is shown once it comes into sight.
    if (std::any_of(m_strips.begin(), m_strips.end(), [&](const Strip& strip) {
            return strip.needsUpload && strip.rectangle.intersects(visible);
        }))
        update();

    const QRectF stale = std::exchange(m_staleArea, {});
    for (Strip& strip : m_strips) {
        if (!strip.rectangle.intersects(stale))
            continue;
        paintStrip(strip, stale);
        strip.bands = bandsOf(strip.ink, strip.image.rect());
        strip.needsUpload = true;
        update();
    }
}

/// A strip that has a picture is painted again only where it is stale: a tap changes a word or two, and the
/// lines of the whole strip would cost many times as much to draw again.
void FlowItem::paintStrip(Strip& strip, const QRectF& stale) const
{
    const double scale = m_paintedScale;
    // On whole pixels, so that the pixels inside are drawn as in a picture of the whole strip.
    const QRect pixels =
        QRectF((stale.topLeft() - strip.rectangle.topLeft()) * scale, stale.size() * scale).toAlignedRect() &
        strip.image.rect();
    if (strip.image.isNull() || pixels == strip.image.rect()) {
        strip.image = render(strip.rectangle, scale, Qt::transparent,
                             [&](QPainter& painter) { paint(painter, strip.rectangle); });
        findInk(strip.image, 0, strip.image.height() - 1, strip.ink);
        return;
    }
    const QRectF area(strip.rectangle.topLeft() + QPointF(pixels.topLeft()) / scale,
                      QSizeF(pixels.size()) / scale);
    QPainter painter(&strip.image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-strip.rectangle.topLeft());
    painter.setClipRect(area);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paint(painter, area);
    painter.end();
    // Only these rows can have changed.
    findInk(strip.image, pixels.top(), pixels.bottom(), strip.ink);
}

/// A picture that was painted in the middle of a slide or a scroll would stay blurred where that ends.
bool FlowItem::hasSettledBetweenPixels()
{
    const QPointF corner = mapToScene(m_paintedRect.topLeft()) * window()->effectiveDevicePixelRatio();
    const bool isStill = std::exchange(m_lastCorner, corner) == corner;
    if (m_strips.empty() || (corner - corner.toPoint()).manhattanLength() < 0.01)
        return false;
    if (!isStill)
        window()->update();
    return isStill;
}

/// Only the strips in the window are painted for the coming frame. Those of the reserve around it follow
/// straight after, before the learner can scroll: the first frame of a long text comes sooner, and a scroll
/// that comes before them still paints what it brings into sight in its own frame.
void FlowItem::cutStrips(const QRectF& area, const QRectF& visible, double scale)
{
    // On whole pixels of the screen, so that nothing is blurred or dropped by scaling the picture.
    const QPointF corner = mapToScene({0, 0}) * window()->effectiveDevicePixelRatio();
    const QTransform toScreen(scale, 0, 0, scale, corner.x(), corner.y());
    const QRect pixels = area.isEmpty() ? QRect() : toScreen.mapRect(area).toAlignedRect();

    m_strips.clear();
    m_reserve.clear();
    m_paintedRect = {};
    for (int top = pixels.top(); top <= pixels.bottom(); top += STRIP_HEIGHT) {
        const QRect strip = QRect(pixels.left(), top, pixels.width(), STRIP_HEIGHT) & pixels;
        const QRectF rectangle = toScreen.inverted().mapRect(QRectF(strip));
        if (!rectangle.intersects(visible)) {
            m_reserve.push_back(rectangle);
            continue;
        }
        m_strips.push_back({rectangle});
        m_paintedRect |= rectangle;
    }
    m_paintedScale = scale;
    m_staleArea = m_paintedRect;
    update();
    if (!m_reserve.empty()) {
        QMetaObject::invokeMethod(
            this, [this] { base::guarded([this] { paintReserve(); }); }, Qt::QueuedConnection);
    }
}

void FlowItem::paintReserve()
{
    // Strips are only ever added at the end, where they take new nodes and leave the others' as they are.
    for (const QRectF& rectangle : std::exchange(m_reserve, {})) {
        QImage image = render(rectangle, m_paintedScale, Qt::transparent,
                              [&](QPainter& painter) { paint(painter, rectangle); });
        std::vector<InkRow> ink;
        findInk(image, 0, image.height() - 1, ink);
        std::vector<QRect> bands = bandsOf(ink, image.rect());
        m_strips.push_back({rectangle, std::move(image), std::move(ink), std::move(bands), true});
        m_paintedRect |= rectangle;
    }
}

QSGNode* FlowItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // The software renderer misplaces what is added later to a plain node.
    QSGNode* root = old ? old : new QSGTransformNode;
    QSGNode* shown = root->firstChild();
    const auto advance = [&shown] { return shown ? std::exchange(shown, shown->nextSibling()) : nullptr; };

    // A strip out of the window keeps what it showed, or an empty node, until it comes into sight: a frame
    // uploads only the pictures that it shows.
    const QRectF sight = mapRectFromScene(QRectF({}, window()->size()));
    for (Strip& strip : m_strips) {
        QSGNode* previous = advance();
        if (strip.needsUpload && !strip.rectangle.intersects(sight)) {
            if (!previous)
                root->appendChildNode(new StripNode(nullptr));
            continue;
        }
        if (!std::exchange(strip.needsUpload, false) && previous)
            continue;
        // A strip that shows nothing has no picture to upload, and keeps its place with an empty node.
        QSGTexture* texture = strip.bands.empty() ? nullptr : window()->createTextureFromImage(strip.image);
        auto* node = new StripNode(texture);
        for (const QRect& band : strip.bands) {
            QSGImageNode* bandNode = window()->createImageNode();
            bandNode->setTexture(texture);
            bandNode->setFiltering(QSGTexture::Linear);
            bandNode->setSourceRect(band);
            bandNode->setRect(placeOf(strip, band));
            node->appendChildNode(bandNode);
        }
        if (previous)
            root->insertChildNodeAfter(node, previous);
        else
            root->appendChildNode(node);
        delete previous;
    }
    while (shown)
        delete advance();
    return root;
}

/// Where the pixels of a band lie in the whole strip's picture.
QRectF FlowItem::placeOf(const Strip& strip, const QRect& band)
{
    const double xScale = strip.rectangle.width() / strip.image.width();
    const double yScale = strip.rectangle.height() / strip.image.height();
    return {strip.rectangle.x() + band.x() * xScale, strip.rectangle.y() + band.y() * yScale,
            band.width() * xScale, band.height() * yScale};
}

QList<QRectF> FlowItem::drawnRects() const
{
    QList<QRectF> drawn;
    for (const Strip& strip : m_strips) {
        for (const QRect& band : strip.bands)
            drawn.append(placeOf(strip, band));
    }
    return drawn;
}

QImage FlowItem::snapshot(const QRectF& rectangle) const
{
    return render(rectangle, sceneScale(), Qt::white,
                  [&](QPainter& painter) { paintWithInnerFlows(painter, rectangle); });
}

void FlowItem::paintWithInnerFlows(QPainter& painter, const QRectF& visible) const
{
    paint(painter, visible);
    for (const QQuickItem* child : childItems()) {
        if (const auto* inner = qobject_cast<const FlowItem*>(child)) {
            painter.translate(inner->position());
            inner->paintWithInnerFlows(painter, visible.translated(-inner->position()));
            painter.translate(-inner->position());
        }
    }
}

FlowLeafElement* FlowItem::leafAt(QPointF point) const
{
    return m_flow ? m_flow->composer().leafAt(point) : nullptr;
}

const LinkElement* FlowItem::linkAround(const FlowElement* element)
{
    for (; element; element = element->parentElement()) {
        if (const auto* link = qobject_cast<const LinkElement*>(element); link && !link->href.isEmpty())
            return link;
    }
    return nullptr;
}

void FlowItem::mousePressEvent(QMouseEvent* event)
{
    m_pressedLeaf = leafAt(event->position());
    event->setAccepted(acceptsPress(m_pressedLeaf));
    if (!event->isAccepted())
        return;
    if (m_pressedLeaf && m_pressedLeaf->hasClickListener())
        showPressed(*m_pressedLeaf, true);

    base::guarded([&] {
        const QPointer alive(this);
        for (const auto& element : chainOf(m_pressedLeaf)) {
            if (element)
                emit element->pressed(event->scenePosition());
        }
        if (alive)
            emit pressed(event->scenePosition());
    });
}

void FlowItem::mouseReleaseEvent(QMouseEvent* event)
{
    // Once the click is handled, which may lay the text out again or remove this item.
    const auto unpress = qScopeGuard([alive = QPointer(this), leaf = m_pressedLeaf] {
        if (alive && leaf)
            alive->showPressed(*leaf, false);
    });
    if (!contains(event->position()))
        return;

    base::guarded([&] {
        const QPointer alive(this);
        FlowLeafElement* leaf = leafAt(event->position());
        const bool isOnText = leaf == m_pressedLeaf && qobject_cast<SpanElement*>(leaf);
        const InlineChain pressedChain = chainOf(m_pressedLeaf);
        const QPointer link = linkAround(leaf);
        for (const auto& element : chainOf(leaf)) {
            if (holds(pressedChain, element))
                emit element->clicked(event->scenePosition());
        }
        if (alive && holds(pressedChain, link))
            emit linkActivated(link->href, link->target.isEmpty() ? "_blank" : link->target);
        if (alive)
            emit clicked(event->scenePosition(), isOnText);
    });
}

void FlowItem::mouseUngrabEvent()
{
    release();
}

void FlowItem::release()
{
    if (m_pressedLeaf)
        showPressed(*m_pressedLeaf, false);
}

/// Paints the lines of the leaf again, and lays nothing out: a release that comes in the same turn as its
/// press must still find the leaf where the press did, or a quick tap would be lost.
void FlowItem::showPressed(FlowLeafElement& leaf, bool pressed)
{
    if (leaf.isPressed() == pressed || !m_flow)
        return;
    leaf.setPressed(pressed);
    const FlowComposer& composer = m_flow->composer();
    const auto first = composer.characterRect(leaf, 0);
    const auto last = composer.characterRect(leaf, std::max<qsizetype>(leaf.textLength() - 1, 0));
    // A leaf without a place is waiting to be laid out, and is painted once it is.
    if (!first || !last)
        return;
    QRectF area = *first | *last;
    if (last->top() >= first->bottom()) {
        area.setLeft(drawingRect().left());
        area.setRight(drawingRect().right());
    }
    repaint(area + leaf.computedFormat().padding + QMarginsF(OVERHANG, OVERHANG, OVERHANG, OVERHANG));
}

void FlowItem::hoverMoveEvent(QHoverEvent* event)
{
    hover(leafAt(event->position()));
    event->ignore();
}

void FlowItem::hoverLeaveEvent(QHoverEvent* event)
{
    hover(nullptr);
    event->ignore();
}

void FlowItem::hover(FlowLeafElement* leaf)
{
    if (leaf == m_hoveredLeaf)
        return;
    if (linkAround(leaf))
        setCursor(Qt::PointingHandCursor);
    else if (linkAround(m_hoveredLeaf))
        unsetCursor();

    const InlineChain left = chainOf(std::exchange(m_hoveredLeaf, leaf));
    const InlineChain entered = chainOf(leaf);
    base::guarded([&] {
        for (const auto& element : left) {
            if (element && !holds(entered, element))
                emit element->rolledOut();
        }
        for (const auto& element : entered) {
            if (element && !holds(left, element))
                emit element->rolledOver();
        }
    });
}

} // namespace text
