#pragma once

#include "framework/lumio/view/base/LumioView.h"

namespace tolva {

/// Who made the application: the team, the sources whose authenticity we vouch for, and a closing text. The
/// lists come from the copy text "creditsString", a document of `credit` elements that hold `team` elements
/// of `member`s and `authenticity` elements of `column`s.
class CreditsView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT
    /// Each as {name, role}.
    Q_PROPERTY(QVariantList teamRows READ teamRows NOTIFY copyChanged)
    Q_PROPERTY(QStringList authenticityRows READ authenticityRows NOTIFY copyChanged)

public:
    QVariantList teamRows() const;
    QStringList authenticityRows() const;

private:
    /// The elements on the path of direct children below the root; none when the text is no document.
    xml::NodeList creditElements(const QString& section, const QString& row) const;
};

} // namespace tolva
