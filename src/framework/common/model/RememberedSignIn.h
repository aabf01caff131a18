#pragma once

#include "framework/common/vo/manageable/User.h"
#include "platform/device/Device.h"

namespace common {

/// The sign-in that the device keeps for the next start: who in the local store, and the password in the
/// credential store. Half of it counts as nothing, so a device without a keyring just asks again.
class RememberedSignIn {
public:
    explicit RememberedSignIn(device::Device& device) : m_device(device) {}

    /// Reads what an earlier run left, then runs `done`: at once when there is nothing to read.
    void load(QObject* owner, device::Task done);

    const std::optional<UserDetails>& details() const { return m_details; }
    void remember(const UserDetails& details);
    void clear();

private:
    device::Device& m_device;
    std::optional<UserDetails> m_details;
};

} // namespace common
