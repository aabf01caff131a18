#pragma once

#include <QPointF>
#include <QString>

/// What documents, rich texts and their render flows announce.
namespace textLayout {

class FloatableTextFlow;

/// Of a document or of the rich text that shows it; neither bubbles.
struct XHTMLEvent {
    /// The document's external sheet is in place, or it has none.
    static constexpr char EXTERNAL_STYLESHEETS_LOADED[] = "externalStylesheetsLoaded";
    /// A rich text has imported its node, and its style sheets can style any node.
    static constexpr char CSS_PARSED[] = "cssParsed";
    /// Named for the rich text's render flows; they announce it as a `RenderFlowEvent`.
    static constexpr char TEXT_FLOW_CLEARED[] = "textFlowCleared";

    QString type;
};

/// Of one flow of a render tree, heard at its root.
struct RenderFlowEvent {
    /// The flow has been laid out, and the whole tree is in place.
    static constexpr char RENDER_FLOW_UPDATE_COMPLETE[] = "renderFlowUpdateComplete";
    /// The flow has left the stage.
    static constexpr char TEXT_FLOW_CLEARED[] = "textFlowCleared";

    QString type;
    FloatableTextFlow* textFlow = nullptr;
};

/// A tap on a box of a rich text, after the elements under it have heard of it.
struct RenderFlowMouseEvent {
    static constexpr char RENDER_FLOW_CLICK[] = "renderFlowClick";

    FloatableTextFlow* textFlow = nullptr;
    /// In the coordinates of the rich text.
    QPointF position;
    /// False for blank space and pictures.
    bool isOnText = false;
};

} // namespace textLayout
