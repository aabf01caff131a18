#pragma once

#include <QRectF>

#include <optional>
#include <vector>

namespace text {

/// The floats that stand in a column of text, and the room that they leave.
class FloatArea {
public:
    struct Placed {
        QRectF rectangle;
        bool isLeft;

        bool operator==(const Placed&) const = default;
    };
    struct Band {
        double left;
        double right;

        double width() const { return right - left; }
    };

    const std::vector<Placed>& floats() const { return m_floats; }
    /// The floats that reach below `origin`, as seen from there.
    FloatArea seenFrom(QPointF origin) const;
    void add(const Placed& placed) { m_floats.push_back(placed); }

    /// What is free of the range from 0 to `width`, between `top` and `top + height`.
    Band bandAt(double top, double height, double width) const;
    /// The first place below `top` at which a float ends.
    std::optional<double> nextBottom(double top) const;
    /// Puts a float as high as it fits, but neither above `top` nor above an earlier float.
    QRectF place(QSizeF size, bool isLeft, double top, double width);

    bool operator==(const FloatArea&) const = default;

private:
    std::vector<Placed> m_floats;
};

/// Shares of a width that add up to the whole must fit, whatever the rounding did to them.
inline constexpr double WIDTH_TOLERANCE = 0.1;

} // namespace text
