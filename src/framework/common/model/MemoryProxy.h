#pragma once

#include "framework/common/model/RemoteProxy.h"

namespace common {

/// Entries to store in the learner's memory.
struct MemoryEvent {
    amf::Members memory;
};

/// The named values that the server keeps for each learner. Every failure is fatal, but for a write that
/// never reached the server: that one waits, for this run, until its learner has signed in again.
class MemoryProxy : public RemoteProxy {
public:
    static constexpr char NAME[] = "MemoryProxy";

    MemoryProxy() : RemoteProxy(NAME) {}

    void writeMemory(const amf::Members& memory);
    void getMemory(const QString& key);
    /// The last answer to `getMemory`.
    const amf::Value& memories() const { return m_memories; }
    /// Sends what `learner` wrote while the network was gone.
    void sendKeptWrites(const QString& learner);

protected:
    void onDelegateResult(const QString& operation, const amf::Value& result) override;

private:
    struct Write {
        QString learner;
        amf::Members memory;
    };
    void send(const Write& write);

    amf::Value m_memories;
    std::vector<Write> m_kept;
};

} // namespace common
