#pragma once

#include <QObject>

class QQuickItem;

namespace ui {

class Stage;
class TitleWindow;

/// The two layers above the application's content.
class PopUpManager : public QObject {
    Q_OBJECT

public:
    enum class Layer { Application, PopUp };
    enum class Modality { Modeless, Modal };

    explicit PopUpManager(Stage& stage);

    /// Adopts `popUp` and puts it on top of its layer. A modal one lies on a cover that takes all input and
    /// goes with it. Remove a window by closing it, and any other item with `ui::dispose`.
    void addPopUp(QQuickItem* popUp, Modality modality = Modality::Modeless, Layer layer = Layer::PopUp);
    /// Adds and centres.
    void show(TitleWindow* window, Modality modality = Modality::Modeless, Layer layer = Layer::PopUp);

    /// Those of the pop-up layer from the bottom up, then those of the application layer.
    QList<TitleWindow*> titleWindows() const;
    /// Whether anything lies over the application; native views must then keep out of the way.
    bool hasPopUps() const;

    /// Deletes every pop-up without closing it.
    void clear();

signals:
    void popUpsChanged();

private:
    QQuickItem* makeLayer(qreal z);
    void activateFrontWindow();
    void coverBelow(QQuickItem& popUp, QQuickItem& layer);

    Stage& m_stage;
    QQuickItem* m_applicationLayer;
    QQuickItem* m_popUpLayer;
};

} // namespace ui
