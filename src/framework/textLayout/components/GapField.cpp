#include "framework/textLayout/components/GapField.h"

#include "framework/textLayout/elements/TextComponentElement.h"
#include "platform/device/Device.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TouchArea.h"

#include <QCursor>
#include <QFontMetricsF>

namespace textLayout {

namespace {

/// Between a gap that was scrolled into view and the keyboard.
constexpr qreal CLEARANCE = 50;

} // namespace

GapField::GapField(bool isEditable) : m_isEditable(isEditable)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    holdSkin();
    connect(this, &GapField::stylesChanged, this, &GapField::lettersChanged);
    connect(this, &GapField::baselineOffsetChanged, this, &GapField::lettersChanged);
}

GapField::~GapField()
{
    // The field outlives this part of the object, and may still report that it has lost the focus.
    if (m_field)
        m_field->disconnect(this);
}

qreal GapField::textInset()
{
    return TextComponentElement::TEXT_INSET;
}

qreal GapField::markRoom()
{
    return TextComponentElement::MARK_ROOM;
}

qreal GapField::letterTop() const
{
    return std::max(0.0, baselineOffset() - QFontMetricsF(letterFont()).ascent());
}

bool GapField::contains(const QPointF& point) const
{
    return ui::isInTouchArea(*this, point);
}

void GapField::setText(const QString& text)
{
    base::assign(this, m_text, text, &GapField::textChanged);
    if (!m_isEditable)
        setCursor(text.isEmpty() ? Qt::ArrowCursor : Qt::OpenHandCursor);
}

void GapField::setDragOver(bool isOver)
{
    base::assign(this, m_isDragOver, isOver, &GapField::dragOverChanged);
}

void GapField::onSkinAttached()
{
    base::on(device().softKeyboard.get(), &device::SoftKeyboard::rectangleChanged, this, [this] {
        if (m_isEditing)
            avoidKeyboard();
    });
    if (!m_isEditable)
        return;
    base::on(&stage(), &ui::Stage::pressing, this, [this](QPointF scenePosition) {
        if (isVisible() && isEnabled() && contains(mapFromScene(scenePosition)))
            makeField();
    });
}

void GapField::onAddedToStage()
{
    // Where it stands is only sure once the frame that shows it lays the screen out.
    if (isSkinHeld())
        polish();
}

void GapField::updatePolish()
{
    if (!isSkinHeld() || !window())
        return;
    if (mapRectToScene(boundingRect()).intersects(QRectF({}, window()->size())))
        return base::guarded([this] { attachHeldSkin(); });
    // After this frame, as the strips of the text around it are painted.
    QMetaObject::invokeMethod(
        this, [this] { base::guarded([this] { attachHeldSkin(); }); }, Qt::QueuedConnection);
}

void GapField::makeField()
{
    if (m_field || !skin())
        return;
    base::assign(this, m_isFieldMade, true, &GapField::fieldMadeChanged);
    m_field = skin()->findChild<QQuickItem*>("textDisplay");
    if (!m_field)
        throw base::Error("The skin of a gap made no textDisplay");
    base::on(m_field.data(), &QQuickItem::activeFocusChanged, this, [this] { followFocus(); });
    base::on(m_field.data(), &QQuickItem::focusChanged, this, [this] { followFocus(); });
}

void GapField::edit()
{
    if (!m_isEditable)
        return;
    // Told to take the keyboard before the frame that would have made its skin.
    attachHeldSkin();
    if (!skin())
        return;
    makeField();
    m_field->forceActiveFocus(Qt::MouseFocusReason);
    QMetaObject::invokeMethod(m_field, "selectAll");
}

void GapField::finishEditing()
{
    // Not yet, so that whoever watches the stage's keys sees that this one went to a text field.
    QMetaObject::invokeMethod(
        this, [this] { stage().root().forceActiveFocus(); }, Qt::QueuedConnection);
}

void GapField::followFocus()
{
    const bool isEditing =
        isOnStage() && (m_field->hasActiveFocus() || (m_field->hasFocus() && !stage().isActive()));
    if (std::exchange(m_isEditing, isEditing) == isEditing)
        return;
    if (isEditing)
        return avoidKeyboard();

    // The focus may be on its way to another gap.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!stage().isTextInputFocused())
                restoreScroller();
        },
        Qt::QueuedConnection);
    emit focusOut();
}

void GapField::avoidKeyboard()
{
    QQuickItem* scroller = ui::scrollerAround(*this);
    const QRectF keyboard = device().softKeyboard->rectangle();
    if (!scroller || keyboard.isEmpty())
        return restoreScroller();

    // There the system itself brings the field into view.
    if (device().runtime.platform() == "IOS") {
        scroller->setProperty("bottomMargin", stage().root().height() / 2 - 80);
        return;
    }

    // Room is made once, as the keyboard opens; the page then scrolls as far as the keyboard is tall.
    if (scroller->property("bottomMargin").toReal() != 0)
        return;
    const qreal keyboardHeight = scroller->mapRectFromScene(keyboard).height();
    const qreal roomBelow = scroller->height() - mapToItem(scroller, {0, height()}).y();
    scroller->setProperty("bottomMargin", keyboardHeight);
    if (keyboardHeight > roomBelow) {
        scroller->setProperty("contentY", scroller->property("contentY").toReal() + keyboardHeight -
                                              roomBelow + CLEARANCE);
    }
}

void GapField::restoreScroller()
{
    if (QQuickItem* scroller = ui::scrollerAround(*this))
        scroller->setProperty("bottomMargin", 0);
}

void GapField::mousePressEvent(QMouseEvent* event)
{
    // Around the field rather than on it: the field takes the keyboard as a press on its end would.
    if (m_field && m_field->isEnabled()) {
        m_field->forceActiveFocus(Qt::MouseFocusReason);
        m_field->setProperty("cursorPosition", m_field->property("length"));
    }
    emit pressed(event->scenePosition());
}

void GapField::mouseReleaseEvent(QMouseEvent* event)
{
    if (contains(event->position()))
        emit clicked();
}

} // namespace textLayout
