#pragma once

#include "platform/base/Error.h"
#include "platform/xml/Node.h"

namespace xml {

class ParseError : public base::Error {
public:
    using Error::Error;
};

enum class WhiteSpace {
    /// Texts lose their leading and trailing blanks, and blank ones are dropped. CDATA stays as it is.
    Trim,
    Preserve,
};

/// Deeper documents are refused, so code may recurse over any parsed tree.
inline constexpr int MAX_DEPTH = 256;

/// The root element of a document, without comments and processing instructions. External entities are
/// never loaded. Throws `ParseError` for malformed text, runaway depth and runaway entity expansion.
Node parse(const QString& text, WhiteSpace whiteSpace = WhiteSpace::Trim);

/// Likewise, in the encoding that the document declares.
Node parseBytes(const QByteArray& bytes, WhiteSpace whiteSpace = WhiteSpace::Trim);

} // namespace xml
