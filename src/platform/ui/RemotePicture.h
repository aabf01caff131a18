#pragma once

#include "platform/ui/SkinnableComponent.h"

#include <QImage>

namespace ui {

/// A bitmap or SVG picture from the content server, stretched to the size of the item. Its implicit size is
/// the picture's own. A failure is logged.
class RemotePicture : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool failed READ hasFailed NOTIFY failedChanged)

public:
    RemotePicture();

    const QString& source() const { return m_source; }
    void setSource(const QString& source);
    bool isLoaded() const { return !m_file.isEmpty(); }
    bool hasFailed() const { return m_hasFailed; }

signals:
    void sourceChanged();
    void failedChanged();

protected:
    void commitProperties() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void load();
    void render();

    QString m_source;
    std::unique_ptr<QObject> m_request;
    QByteArray m_file;
    QImage m_image;
    bool m_hasFailed = false;
};

} // namespace ui
