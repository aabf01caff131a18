#pragma once

#include "platform/base/Error.h"

#include <QObject>

#include <type_traits>

namespace base {

/// `QObject::connect` for handlers that may throw: the exception is logged and does not cross Qt.
/// The handler takes all of the signal's arguments or none, and is dropped with `owner`.
template <class Sender, class Source, class... Arguments, class Handler>
QMetaObject::Connection on(const Sender* sender, void (Source::*signal)(Arguments...), const QObject* owner,
                           Handler handler)
{
    if constexpr (std::is_invocable_v<Handler, Arguments...>) {
        return QObject::connect(sender, signal, owner, [handler](Arguments... arguments) {
            guarded([&] { handler(arguments...); });
        });
    } else {
        return QObject::connect(sender, signal, owner, [handler] { guarded(handler); });
    }
}

/// The body of a property setter: stores `value` and emits `changed`, unless the value is the same.
template <class Object, class Owner, class Field, class Value>
bool assign(Object* object, Field& field, Value&& value, void (Owner::*changed)())
{
    if (field == value)
        return false;
    field = std::forward<Value>(value);
    emit(object->*changed)();
    return true;
}

} // namespace base
