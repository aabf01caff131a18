#pragma once

namespace textLayout {

/// Parsed before a document's own sheets. It makes nothing a block or a box.
inline constexpr char DEFAULT_CSS[] = R"(
    h1, h2, h3, h4, h5, h6 { font-weight: bold; color: #172f47; }
    h1 { font-size: 120%; }
    h2 { font-size: 110%; }
    h3 { font-size: 105%; }
    h5 { font-size: 90%; }
    h6 { font-size: 80%; }
    b, strong, dt { font-weight: bold; }
    i, cite, em, var, dfn { font-style: italic; }
    code, pre, tt { font-family: monospace; }
    code { color: #4444CC; }
    ins { text-decoration: underline; }
    del { text-decoration: line-through; }
    a { text-decoration: underline; color: #3A00FF; }
    blockquote, q { color: rgb(38, 86, 145); }
)";

} // namespace textLayout
