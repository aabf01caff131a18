#include "framework/common/model/MemoryProxy.h"

#include "framework/common/model/LoginProxy.h"
#include "framework/common/model/ProgressProxy.h"
#include "framework/lumio/LXNotifications.h"

#include <algorithm>

namespace common {

namespace {

constexpr char WRITE_MEMORY[] = "writeMemory";
constexpr char GET_MEMORY[] = "getMemory";

} // namespace

void MemoryProxy::writeMemory(const amf::Members& memory)
{
    send({ProgressProxy::learnerOf(proxy<LoginProxy>().user().get()), memory});
}

void MemoryProxy::send(const Write& write)
{
    call(WRITE_MEMORY, {amf::Value::object(write.memory)}, [this, write] {
        if (!write.learner.isEmpty())
            m_kept.push_back(write);
        sendNotification(lumio::LXNotifications::NETWORK_UNAVAILABLE);
    });
}

void MemoryProxy::sendKeptWrites(const QString& learner)
{
    const auto theirs = std::stable_partition(m_kept.begin(), m_kept.end(),
                                              [&](const Write& write) { return write.learner != learner; });
    const std::vector<Write> due(theirs, m_kept.end());
    m_kept.erase(theirs, m_kept.end());
    for (const Write& write : due)
        send(write);
}

void MemoryProxy::getMemory(const QString& key)
{
    call(GET_MEMORY, {key});
}

void MemoryProxy::onDelegateResult(const QString& operation, const amf::Value& result)
{
    if (operation == GET_MEMORY)
        m_memories = result;
    else if (operation != WRITE_MEMORY)
        RemoteProxy::onDelegateResult(operation, result);
}

} // namespace common
