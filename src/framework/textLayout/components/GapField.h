#pragma once

#include "platform/ui/Drag.h"
#include "platform/ui/SkinnableComponent.h"

namespace textLayout {

/// The control of a gap: a text field to type into or, when it is not editable, a target to drop words on.
/// It keeps itself clear of the soft keyboard. While it is disabled, taps reach the text beneath it.
///
/// An exercise has dozens of gaps, and a learner types in few of them: until a gap is about to take the
/// keyboard, its skin only draws it, and `fieldMade` is false. A press on the gap, or `edit`, makes the
/// field first, so that the field itself takes that press, with its caret where it was tapped. Nor is the
/// skin itself made for the frame that first shows the exercise unless the gap is in the window: those below
/// it have theirs straight after that frame, before a learner can scroll to them.
/// Skin part, once `fieldMade`: `textDisplay`.
class GapField : public ui::SkinnableComponent, public ui::DropTarget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An input element makes it")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool editable MEMBER m_isEditable CONSTANT)
    Q_PROPERTY(bool dragOver MEMBER m_isDragOver NOTIFY dragOverChanged)
    Q_PROPERTY(bool fieldMade MEMBER m_isFieldMade NOTIFY fieldMadeChanged)
    /// Between the field's edges and its letters, and at its right end for a tick: the room that the line
    /// keeps for it.
    Q_PROPERTY(qreal textInset READ textInset CONSTANT)
    Q_PROPERTY(qreal markRoom READ markRoom CONSTANT)
    /// The letters of the text around the gap, and the height at which their tops stand on its baseline.
    Q_PROPERTY(QFont letterFont READ letterFont NOTIFY lettersChanged)
    Q_PROPERTY(QColor letterColor READ letterColor NOTIFY lettersChanged)
    Q_PROPERTY(qreal letterTop READ letterTop NOTIFY lettersChanged)

public:
    explicit GapField(bool isEditable);
    ~GapField() override;

    const QString& text() const { return m_text; }
    static qreal textInset();
    static qreal markRoom();
    QFont letterFont() const { return styles().value("font").value<QFont>(); }
    QColor letterColor() const { return styles().value("color").value<QColor>(); }
    qreal letterTop() const;
    void setText(const QString& text);

    /// Takes the keyboard, with the whole text selected so that typing replaces it.
    void edit();
    /// For Enter and Tab: gives up the keyboard.
    Q_INVOKABLE void finishEditing();

    /// A finger's touch area: at least 44 px each way around what is drawn, which is only as tall as the
    /// letters, so that the lines around it stay where they are.
    bool contains(const QPointF& point) const override;

    bool acceptsDrop() const override { return !m_isEditable && isEnabled(); }
    void setDragOver(bool isOver) override;
    void drop(const std::any& data) override { emit dropped(data); }

signals:
    /// The learner has left the field. A window that merely goes into the background does not count.
    void focusOut();
    void pressed(QPointF scenePosition);
    void clicked();
    void dropped(const std::any& data);
    void textChanged();
    void dragOverChanged();
    void fieldMadeChanged();
    void lettersChanged();

protected:
    void onSkinAttached() override;
    void onAddedToStage() override;
    void updatePolish() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// For a gap that can take the keyboard.
    void makeField();
    void followFocus();
    void avoidKeyboard();
    void restoreScroller();

    const bool m_isEditable;
    QString m_text;
    QPointer<QQuickItem> m_field;
    bool m_isEditing = false;
    bool m_isDragOver = false;
    bool m_isFieldMade = false;
};

} // namespace textLayout
