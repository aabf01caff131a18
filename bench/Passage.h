#pragma once

#include "bench/Figure.h"

#include <QStringList>

namespace bench {

/// The same words as an exercise with a style sheet, and as bare paragraphs. Every fiftieth word of the
/// markup is a styled span.
struct Passage {
    static constexpr double WIDTH = 600;

    explicit Passage(int wordCount);

    QString markup;
    QStringList paragraphs;
};

/// Lays the passage out with nothing but `QTextLayout`.
Sample bareLayout(int wordCount);

} // namespace bench
