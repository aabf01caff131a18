#pragma once

#include "platform/ui/View.h"

#include <QMap>

namespace ui {
class TabbedViewNavigator;
}

namespace lumio {

/// Keeps the state of a view and a tabbed navigator in step: entering a state pushes or pops the view that
/// stands for it, and whatever comes to the front sets the state.
class NavStateMap : public QObject {
    Q_OBJECT

public:
    struct Entry {
        ui::ViewClass viewClass;
        /// Entering the state pushes the view onto the selected tab.
        bool stack = false;
        /// The state that going up from this one leads to. Where its view does not lie beneath, because
        /// this one was opened directly, it takes this view's place and is not stacked above it.
        QString parentState;
    };
    /// By state. A class stands in one entry only.
    using Entries = QMap<QString, Entry>;

    /// Owned by `view`. Gives every tab the slide transitions.
    NavStateMap(ui::SkinnableComponent& view, ui::TabbedViewNavigator& navigator);

    void setEntries(Entries entries) { m_entries = std::move(entries); }

private:
    void onStateChanged();
    void onAddedToStage();
    /// Takes the state of the selected tab's front view, if it has one, without moving anything.
    void followFrontView();

    ui::SkinnableComponent& m_view;
    ui::TabbedViewNavigator& m_navigator;
    Entries m_entries;
    QString m_state;
    bool m_navigatorDriven = false;
};

} // namespace lumio
