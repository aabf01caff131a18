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
