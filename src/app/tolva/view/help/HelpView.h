#pragma once

#include "framework/lumio/view/base/LumioView.h"

namespace tolva {

/// The help: three pages side by side under one text, each with its own picture, and a dot for each page.
class HelpView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageCount READ pageCount CONSTANT)
    /// Chinese reads better in one wide column.
    Q_PROPERTY(int columnCount READ columnCount NOTIFY copyChanged)
    Q_PROPERTY(QString contactText READ contactText NOTIFY copyChanged)

public:
    static constexpr int PAGE_COUNT = 3;

    int pageCount() const { return PAGE_COUNT; }
    int columnCount() const;
    QString contactText() const;

    /// The page whose left edge the viewport has reached last; the first for a viewport without width.
    Q_INVOKABLE static int pageAt(qreal scrollPosition, qreal viewportWidth);

    Q_INVOKABLE void openManual() { emit manual(); }
    Q_INVOKABLE void openRegistration() const;

    /// Fills the further parts that a skin of the page may have: a heading, the screens' introductions, the
    /// contact texts, the maker, the manual link and the registration button. The tablet's has none.
    void onViewCreationComplete() override;

signals:
    /// The mediator opens the user manual.
    void manual();

protected:
    void onSkinAttached() override;
};

} // namespace tolva
