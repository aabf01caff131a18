#pragma once

#include "platform/ui/SkinnableComponent.h"

#include <any>

namespace ui {

class ViewNavigator;

/// A screen that a navigator can show. The skin parts `navigationContent` and `actionContent`, when there
/// are any, take the place of the navigator's own in its action bar.
class View : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null for a view that no navigator made.
    ViewNavigator* navigator() const;

    /// What the view was pushed with. It is kept while the view is covered and given to its successor.
    const std::any& navigationData() const { return m_navigationData; }
    virtual void setNavigationData(std::any data) { m_navigationData = std::move(data); }

    /// Both are read when the view comes to the front.
    bool actionBarVisible = true;
    bool tabBarVisible = true;

private:
    std::any m_navigationData;
};

/// A class of views that can be compared and instantiated: `ViewClass::of<HomeView>()`.
struct ViewClass {
    template <class Class>
    static ViewClass of()
    {
        return {&Class::staticMetaObject, []() -> View* { return new Class; }};
    }

    explicit operator bool() const { return type != nullptr; }
    bool operator==(const ViewClass& other) const { return type == other.type; }

    const QMetaObject* type = nullptr;
    View* (*create)() = nullptr;
};

} // namespace ui
