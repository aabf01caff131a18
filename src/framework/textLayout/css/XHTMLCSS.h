#pragma once

#include "platform/css/StyleSheet.h"

namespace textLayout {

/// The definition of a property, such as `tab-stops`, whose value is a comma-separated list of tab stops in
/// the notation of the text engine, one token to a stop.
struct TabManager : css::PropertyDefinition {
    explicit TabManager(const QString& name);
};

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
