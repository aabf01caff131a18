#pragma once

#include "framework/core/Txl2Application.h"

namespace lumio {

class LumioFacade;

/// The framework's application: it joins the stage to the facade.
class LumioApplication : public core::Txl2Application {
    Q_OBJECT
    QML_ANONYMOUS

public:
    LumioApplication();

    /// Initialises the application and makes it the content of `stage`, which owns it from then on.
    void launch(ui::Stage& stage);

    const QString& versionNumber() const { return m_versionNumber; }

protected:
    /// Runs before there is any content, and must create the facade. What it throws ends the launch.
    virtual LumioFacade& onInitialize(ui::Stage& stage) = 0;

    LumioFacade& facade() const { return *m_facade; }
    void setVersionNumber(const QString& version) { m_versionNumber = version; }

private:
    LumioFacade* m_facade = nullptr;
    QString m_versionNumber = "(unknown)";
};

} // namespace lumio
