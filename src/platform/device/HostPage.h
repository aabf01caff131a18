#pragma once

#include <QVariant>

#include <functional>

namespace device {

/// The scripts of the web page that the application is embedded in. A tablet has no such page.
/// Unlike the other seams it answers at once.
class HostPage {
public:
    using Callback = std::function<QVariant()>;

    virtual ~HostPage() = default;

    /// Calls the function of that dotted name. The arguments travel as values, never as script text.
    /// The answer is invalid when the function is missing, throws or returns nothing.
    virtual QVariant call(const QString& function, const QVariantList& arguments = {}) = 0;

    /// Lets the page call `callback` by `name` for as long as `owner` lives.
    virtual void addCallback(const QString& name, QObject* owner, Callback callback) = 0;
};

} // namespace device
