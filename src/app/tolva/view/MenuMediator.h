#pragma once

#include "framework/lumio/view/base/LumioMediator.h"

namespace tolva {

/// The base of the mediators whose view shows the course menu: it gives the view the menu as its document.
class MenuMediator : public lumio::LumioMediator {
public:
    using LumioMediator::LumioMediator;

    void onRegister() override;

protected:
    /// Selects the course and makes it the current one.
    static void selectCourse(const xml::Node& course);
    /// Opens the file that the item's `attribute` names; "href" when none is given.
    static void selectItem(const xml::Node& item, const QString& attribute = {});
};

} // namespace tolva
