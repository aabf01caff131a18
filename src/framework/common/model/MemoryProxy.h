#pragma once

#include "framework/common/model/RemoteProxy.h"

namespace common {

/// Entries to store in the learner's memory.
struct MemoryEvent {
    amf::Members memory;
};

/// The named values that the server keeps for each learner. Every failure is fatal.
class MemoryProxy : public RemoteProxy {
public:
    static constexpr char NAME[] = "MemoryProxy";

    MemoryProxy() : RemoteProxy(NAME) {}

    void writeMemory(const amf::Members& memory);
    void getMemory(const QString& key);
    /// The last answer to `getMemory`.
    const amf::Value& memories() const { return m_memories; }

protected:
    void onDelegateResult(const QString& operation, const amf::Value& result) override;

private:
    amf::Value m_memories;
};

} // namespace common
