#pragma once

#include "framework/lumio/view/progress/ProgressMediators.h"

namespace tolva {

/// The exam's own progress screen: the framework's, under a class of its own, for a title layout that
/// names it. The tablet's title screen shows the framework's.
class ProgressView : public lumio::ProgressView {
    Q_OBJECT
};

class ProgressMediator final : public lumio::ProgressMediator {
public:
    ProgressMediator(QString name, ProgressView& view) : lumio::ProgressMediator(std::move(name), view) {}
};

} // namespace tolva
