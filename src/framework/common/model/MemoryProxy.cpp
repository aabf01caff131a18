#include "framework/common/model/MemoryProxy.h"

namespace common {

namespace {

constexpr char WRITE_MEMORY[] = "writeMemory";
constexpr char GET_MEMORY[] = "getMemory";

} // namespace

void MemoryProxy::writeMemory(const amf::Members& memory)
{
    call(WRITE_MEMORY, {amf::Value::object(memory)});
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
