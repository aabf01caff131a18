#pragma once

#include "platform/base/Error.h"

#include <QString>

#include <any>
#include <type_traits>

namespace mvc {

/// The name of a notification together with the type of its body, so that the compiler checks both ends.
/// `Body` may be incomplete where the name is declared.
template <class Body = void>
struct Name {
    const char* value;

    operator QString() const { return QString::fromLatin1(value); }
};

/// A name, an optional body and an optional type text. It is a value: it can be held and sent again.
class Notification {
public:
    Notification() = default;
    Notification(Name<> name, QString type = {}) : m_name(name), m_type(std::move(type)) {}
    template <class Body>
    Notification(Name<Body> name, std::type_identity_t<Body> body, QString type = {})
        : m_name(name), m_body(std::make_any<Body>(std::move(body))), m_type(std::move(type))
    {
    }

    const QString& name() const { return m_name; }
    const QString& type() const { return m_type; }

    template <class Body>
    bool is(Name<Body> name) const
    {
        return m_name == QLatin1String(name.value);
    }

    /// The body, typed as `name` declares it: `note.body(LXNotifications::SCORE_WRITE)`.
    template <class Body>
    const Body& body(Name<Body> name) const
    {
        if (const Body* body = std::any_cast<Body>(&m_body))
            return *body;
        throw base::Error(m_name + " does not carry the body of " + name.value);
    }

private:
    QString m_name;
    std::any m_body;
    QString m_type;
};

} // namespace mvc
