#pragma once

#include <QByteArray>
#include <QMap>

#include <functional>

/// Everything that reads what a server or an author wrote. A target may refuse its input with an error, but
/// must never crash, hang or break one of its invariants.
namespace fuzz {

using Target = std::function<void(const QByteArray& input)>;

/// Makes "amf", "xml", "css" or "exercise"; empty for any other name. Needs the application object.
Target makeTarget(const QString& name);

} // namespace fuzz
