#pragma once

#include "framework/common/vo/manageable/User.h"

namespace common {

/// A request to sign in or to register.
struct LoginEvent {
    /// None for an anonymous sign-in.
    std::optional<User> user;
    /// The `LOGIN_BY` bits of `Config`.
    int loginOption = 0;
    /// A password is required.
    bool verified = true;
    /// The module that the learner chose, if there was a choice.
    QString selectedProductCode;
};

} // namespace common
