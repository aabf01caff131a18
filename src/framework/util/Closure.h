#pragma once

#include <functional>

namespace util::Closure {

/// A function that calls `func` on `context` with its own arguments followed by `pms`.
template <class Context, class Function, class... Extra>
auto create(Context* context, Function func, Extra... pms)
{
    return [=](auto&&... arguments) {
        return std::invoke(func, context, std::forward<decltype(arguments)>(arguments)..., pms...);
    };
}

} // namespace util::Closure
