#pragma once

#include "framework/textLayout/elements/TextComponentElement.h"
#include "platform/xml/Node.h"

namespace components {
class SpinnerDropDownList;
}

namespace textLayout {

/// The element of a `select`: a drop-down gap that offers its options in a random order.
class SelectElement final : public TextComponentElement {
    Q_OBJECT

public:
    explicit SelectElement(const xml::Node& node);

    Kind componentKind() const override { return Kind::Select; }
    void createComponent(ui::Stage& stage) override;
    void setEnabled(bool enabled) override;
    /// The open button, 22 wide and 4 from the edge, with a little air before the mark; a marked list that
    /// can no longer open shows none.
    qreal buttonRoom() const override { return isEnabled() ? 28 : 0; }

    /// The chosen `option`; null while there is none. Choosing one in code emits nothing.
    xml::Node selectedItem() const;
    void setSelectedItem(const xml::Node& option);

signals:
    /// Each time the list closes, whether or not the choice is new.
    void change();

private:
    components::SpinnerDropDownList* list() const;

    xml::NodeList m_options;
};

} // namespace textLayout
