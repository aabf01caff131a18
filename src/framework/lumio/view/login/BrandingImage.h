#pragma once

#include "platform/xml/Node.h"

#include <QRectF>

namespace lumio {

/// Where the `image` element of an account's branding puts a picture inside `area`. Along an axis for which
/// it names no alignment, the picture stays where `frame` is.
QPointF placeBrandingImage(const xml::Node& image, const QRectF& frame, const QSizeF& area);

} // namespace lumio
