#pragma once

#include "platform/css/StyleSheet.h"

namespace textLayout {

/// Adds the definitions of the box properties, `display` and `tab-stops` to the engine's.
class XHTMLCSSContext : public css::Context {
public:
    explicit XHTMLCSSContext(const QString& medium = {});
};

/// Style sheets as documents use them.
class XHTMLCSS : public css::StyleSheet {
public:
    explicit XHTMLCSS(const QString& text = {}, const XHTMLCSSContext& context = XHTMLCSSContext())
        : StyleSheet(context)
    {
        parse(text);
    }
};

} // namespace textLayout
