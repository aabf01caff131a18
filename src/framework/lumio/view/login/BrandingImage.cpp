/*
 * Turns alignment and padding attributes into a top-left position, one axis at a time.
 */
#include "framework/lumio/view/login/BrandingImage.h"

#include "platform/base/Numbers.h"

namespace lumio {

namespace {

/// Kept clear above and below, whatever the paddings.
constexpr qreal VERTICAL_INSET = 40;

} // namespace

QPointF placeBrandingImage(const xml::Node& image, const QRectF& frame, const QSizeF& area)
{
    const auto padding = [&](const char* side) {
        // A side's own attribute wins over the general "padding" whenever it is present.
        return base::toInt(image.attribute(image.hasAttribute(side) ? side : "padding"));
    };
    // Negative when the picture is larger than the area; centring then lets it overhang equally on
    // both sides.
    const QSizeF spare = area - frame.size();
    const QMap<QString, qreal> lefts{{"center", spare.width() / 2},
                                     {"centre", spare.width() / 2},
                                     {"left", padding("paddingLeft")},
                                     {"right", spare.width() - padding("paddingRight")}};
    // With an area 600 high, a picture 100 high and a bottom padding of 10, "bottom" gives 500 -
    // 10 - 40 = 450.
    const QMap<QString, qreal> tops{{"center", spare.height() / 2},
                                    {"centre", spare.height() / 2},
                                    {"top", padding("paddingTop") + VERTICAL_INSET},
                                    {"bottom", spare.height() - padding("paddingBottom") - VERTICAL_INSET}};
    // An unknown alignment word also falls back to the frame's coordinate.
    return {lefts.value(image.attribute("horizontalAlign"), frame.x()),
            tops.value(image.attribute("verticalAlign"), frame.y())};
}

} // namespace lumio
