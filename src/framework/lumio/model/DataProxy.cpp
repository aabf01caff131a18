/*
 * Keeps shared values by key and fills gaps from default functions. A read takes the stored value
 * if it counts as set, and otherwise calls the key's default and stores the result. Writing and
 * clearing change the store before they notify, so a listener that reads back finds the new state.
 */
#include "framework/lumio/model/DataProxy.h"

#include "framework/lumio/LXNotifications.h"
#include "platform/base/Logger.h"

#include <cmath>

namespace lumio {

namespace {

const auto logger = base::Logger::of<DataProxy>();

bool isSet(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return false;
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return !value.toString().isEmpty();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // NaN needs its own test, because it compares as unequal to 0.
        return number != 0 && !std::isnan(number);
    }
    default:
        // A type without a case above, such as a list, counts as set even when it is empty.
        return true;
    }
}

} // namespace

QVariant DataProxy::get(const QString& key)
{
    const QVariant stored = m_values.value(key);
    if (isSet(stored))
        return stored;
    if (!m_defaults.contains(key))
        return {};
    const QVariant fallback = m_defaults.value(key)(facade());
    // A default that itself counts as not set, such as 0, is stored too, but is worked out again
    // at the next read.
    m_values.insert(key, fallback);
    return fallback;
}

QString DataProxy::getString(const QString& key)
{
    const QVariant value = get(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void DataProxy::set(const QString& key, const QVariant& value)
{
    m_values.insert(key, value);
    logger.info("Set {0}={1}", key, value.toString());
    sendNotification(LXNotifications::DATA_CHANGED, value.toString(), key);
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
