#pragma once

#include "platform/mvc/Facade.h"

namespace ui {
class SkinnableComponent;
class Stage;
} // namespace ui

namespace lumio {

/// The framework's facade. It gives every mapped view a mediator for as long as the view is on the stage,
/// and offers every notification to the start-up state machine before delivering it.
class LumioFacade : public mvc::Facade {
    Q_OBJECT

public:
    /// The stage owns the facade, which therefore outlives every view.
    explicit LumioFacade(ui::Stage& stage);

    static LumioFacade& getInstance() { return static_cast<LumioFacade&>(instance()); }

    /// For the commands that open windows.
    ui::Stage& stage() const { return m_stage; }

    void sendNotification(const mvc::Notification& note) override;

    void onViewAdded(ui::SkinnableComponent* view);
    void onViewRemoved(ui::SkinnableComponent* view);

protected:
    /// By exact class: a subclass of `View` needs a mapping of its own.
    template <class View, class Mediator>
    void mapView()
    {
        m_mediatorClassByViewClass[&View::staticMetaObject] = {
            &typeid(Mediator), [](const QString& name, QObject& view) -> std::unique_ptr<mvc::Mediator> {
                return std::make_unique<Mediator>(name, static_cast<View&>(view));
            }};
    }

private:
    struct MediatorClass {
        const std::type_info* type;
        std::unique_ptr<mvc::Mediator> (*create)(const QString& name, QObject& view);
    };

    /// The two maps, in LumioFacadeMaps.cpp.
    void mapViews();
    void mapCommands();
    QString uniqueMediatorName(const QString& className);

    ui::Stage& m_stage;
    QHash<const QMetaObject*, MediatorClass> m_mediatorClassByViewClass;
    QHash<const QObject*, QString> m_mediatorNameByView;
    qint64 m_lastNameStamp = 0;
};

} // namespace lumio
