#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlEngine>

class QQuickItem;

namespace ui {

/// Spares the drawing of a ground that opaque surfaces in front of it hide whole, as the full-window
/// backgrounds under a screen that brings its own. Every pixel drawn costs the same whether it shows or not.
///
///     Rectangle { Ground.hides: true; visible: !Ground.covered }     // the ground
///     Rectangle { Ground.opaque: true }                              // a surface that can cover it
///
/// Whether a ground is covered is decided before every frame, after the polish, from where the surfaces
/// are then: a slide or a fade moves them without telling anybody.
class Ground : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Ground is an attached property")
    QML_ATTACHED(ui::Ground)
    /// The item paints every pixel of its rectangle in opaque colours whenever it is shown whole.
    Q_PROPERTY(bool opaque READ isOpaque WRITE setOpaque NOTIFY opaqueChanged)
    /// The item is a ground, which need not be drawn while it is covered.
    Q_PROPERTY(bool hides READ hides WRITE setHides NOTIFY hidesChanged)
    /// Opaque surfaces that are drawn after the ground, shown whole and at full opacity cover all of it that
    /// lies in the window.
    Q_PROPERTY(bool covered READ isCovered NOTIFY coveredChanged)

public:
    explicit Ground(QQuickItem& item);

    static Ground* qmlAttachedProperties(QObject* object);

    bool isOpaque() const { return m_opaque; }
    void setOpaque(bool opaque);
    bool hides() const { return m_hides; }
    void setHides(bool hides);
    bool isCovered() const { return m_covered; }

signals:
    void opaqueChanged();
    void hidesChanged();
    void coveredChanged();

private:
    void follow(QQuickWindow* window);
    void check();

    QQuickItem& m_item;
    bool m_opaque = false;
    bool m_hides = false;
    bool m_covered = false;
    QMetaObject::Connection m_frameConnection;
};

} // namespace ui
