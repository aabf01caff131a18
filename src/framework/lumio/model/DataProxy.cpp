#include "framework/lumio/model/DataProxy.h"

#include "framework/lumio/LXNotifications.h"
#include "platform/base/Logger.h"

namespace lumio {

namespace {

const auto logger = base::Logger::of<DataProxy>();

} // namespace

QString DataProxy::get(const QString& key)
{
    if (m_values.value(key).isEmpty() && m_defaults.contains(key))
        m_values.insert(key, m_defaults.value(key)(facade()));
    return m_values.value(key);
}

void DataProxy::set(const QString& key, const QString& value)
{
    m_values.insert(key, value);
    logger.info("Set {0}={1}", key, value);
    sendNotification(LXNotifications::DATA_CHANGED, value, key);
}

void DataProxy::clear(const QString& key)
{
    m_values.remove(key);
    sendNotification(LXNotifications::DATA_CHANGED, QString(), key);
}

void DataProxy::setDefaultFunction(const QString& key, DefaultFunction function)
{
    m_defaults.insert(key, std::move(function));
}

} // namespace lumio
