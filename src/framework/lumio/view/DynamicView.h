#pragma once

#include "framework/lumio/view/base/LumioMediator.h"

namespace lumio {

/// Hosts a running exercise: it shows whichever view the exercise's document names.
class DynamicView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char DEFAULT_VIEW[] =
        "com.quillonworks.lumio.view.xhtmlexercise.components.XHTMLExerciseView";

    /// Empty while the document is no exercise.
    QString viewName() const;
    /// Null while nothing is shown.
    LumioView* hostedView() const { return m_hosted; }

protected:
    void updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& xhtml) override;

private:
    QPointer<LumioView> m_hosted;
};

/// Starts the exercise when its document arrives and stops it when the view leaves.
class DynamicMediator final : public ViewMediator<DynamicView> {
public:
    using ViewMediator::ViewMediator;

    void onRemove() override;

protected:
    void onXHTMLReady(const std::shared_ptr<textLayout::XHTML>& xhtml) override;
};

} // namespace lumio
