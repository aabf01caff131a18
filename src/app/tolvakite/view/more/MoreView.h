#pragma once

#include "framework/lumio/view/base/LumioView.h"

namespace tolvakite {

/// About us and how to reach us, chosen with a bar of two buttons. States: "about", then "contact".
class MoreView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    /// Each as {label, data}; the data names the state that the item shows.
    Q_PROPERTY(QVariantList navItems READ navItems NOTIFY copyChanged)
    Q_PROPERTY(QString contactText READ contactText NOTIFY copyChanged)

public:
    MoreView();

    QVariantList navItems() const;
    QString contactText() const;

    /// One of the items' states; anything else changes nothing.
    Q_INVOKABLE void choose(const QString& state);
};

} // namespace tolvakite
