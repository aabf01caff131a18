#pragma once

#include "app/tolva/TOLVAApplication.h"

namespace tolvakite {

/// Screens wider than 1500 pixels show everything at twice its authored size; no other scale occurs.
struct RetinaRuntimeDPIProvider {
    static constexpr int AUTHORING_DPI = 160;

    static int runtimeDPI(const QString& operatingSystem, int screenWidth);
};

/// The tablet's main class.
class BandwiseKite final : public tolva::TOLVAApplication {
    Q_OBJECT

public:
    /// A stage, not yet shown, with the whole application on it. Throws on an unsupported platform.
    static std::unique_ptr<ui::Stage> start(device::Device& device);

private:
    lumio::LumioFacade& onInitialize(ui::Stage& stage) override;
    void onGestureSwipe(int offsetX);
};

} // namespace tolvakite
