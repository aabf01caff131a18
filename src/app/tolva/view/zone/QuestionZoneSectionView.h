#pragma once

#include "app/tolva/view/zone/AbstractZoneSectionView.h"

namespace tolva {

/// Offers the course's introduction as an e-book, as a PDF and as videos.
class QuestionZoneSectionView : public tolva::AbstractZoneSectionView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool readEnabled READ isReadEnabled NOTIFY courseChanged)
    Q_PROPERTY(bool downloadEnabled READ isDownloadEnabled NOTIFY courseChanged)
    Q_PROPERTY(bool videoEnabled READ isVideoEnabled NOTIFY courseChanged)

public:
    /// A button without an item is enabled, and does nothing.
    bool isReadEnabled() const;
    bool isDownloadEnabled() const;
    bool isVideoEnabled() const;

    Q_INVOKABLE void read() { selectFirst(".xml"); }
    Q_INVOKABLE void download() { selectFirst(".pdf"); }
    Q_INVOKABLE void watch();

signals:
    void exerciseSelect(const xml::Node& item);

private:
    xml::NodeList itemsOfKind(const QString& extension) const;
    bool isFirstEnabled(const QString& extension) const;
    void selectFirst(const QString& extension);
};

} // namespace tolva
