#pragma once

#include "platform/ui/ButtonBarButton.h"

namespace tolvakite {

/// A row that knows its place in its list, and may carry a picture's address. The chosen row stays chosen.
class IndexButtonBarButton : public ui::ButtonBarButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(QString imageSource MEMBER m_imageSource NOTIFY imageSourceChanged)

public:
    IndexButtonBarButton() { allowDeselection = false; }

    int index() const { return m_index; }
    void setIndex(int index);

signals:
    void indexChanged();
    void imageSourceChanged();

private:
    int m_index = 0;
    QString m_imageSource;
};

/// A candidate video in the tablets' list, labelled with the title of its place in the list.
class VideoListItemRenderer : public tolvakite::IndexButtonBarButton {
    Q_OBJECT
    QML_ELEMENT

public:
    VideoListItemRenderer();
};

} // namespace tolvakite
