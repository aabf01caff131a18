#pragma once

#include "framework/lumio/view/base/LumioMediator.h"

namespace lumio {

/// The view of an exercise that is one movie, which the model's view parameter "src" names. The movie is an
/// ordinary video file: nothing in it is ever run.
/// Skin parts: `anmLoader`, the player; `loadingGraphic`, optional, a picture shown while the movie loads,
/// whose artwork is the style "loadingGraphic".
class AnmPlayerView : public lumio::LumioView {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr char VIEW_NAME[] = "com.quillonworks.lumio.view.anmplayer.AnmPlayerView";

protected:
    void onSkinAttached() override;
    void updateViewFromXHTML(const std::shared_ptr<textLayout::XHTML>& xhtml) override;

private:
    void showLoadingGraphic(bool isShown);

    QList<QMetaObject::Connection> m_loading;
};

using AnmPlayerMediator = ViewMediator<AnmPlayerView>;

} // namespace lumio
