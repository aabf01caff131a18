#pragma once

#include "framework/lumio/view/login/LoginView.h"

namespace ui {
class ButtonBar;
}

namespace tolva {

/// Adds the choice of exam module and the way to the application's store page. The modules are the buttons
/// of the button bar `buttonBar`, which shows only while there is a choice.
class LoginView : public lumio::LoginView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList productCodes READ productCodes NOTIFY productCodesChanged)
    Q_PROPERTY(QString productVersionText READ productVersionText NOTIFY productCodesChanged)

public:
    /// Keeps the learner's choice of module while the modules on offer stay the same.
    void setSettings(const Settings& settings) override;

    /// The modules to choose from; empty when there is no choice.
    QStringList productCodes() const { return settings().ipMatchedProductCodes; }
    /// The name of the configured module; empty when no single one is configured.
    QString productVersionText() const;

    Q_INVOKABLE void openStorePage();

signals:
    void productCodesChanged();

protected:
    void onSkinAttached() override;

private:
    /// One button for each module, labelled "demoButton1", "demoButton2" and so on.
    void fillModuleBar();

    ui::ButtonBar* m_moduleBar = nullptr;
};

} // namespace tolva
