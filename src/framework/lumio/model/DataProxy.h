#pragma once

#include "platform/mvc/Proxy.h"

#include <QHash>
#include <QVariant>

namespace lumio {

/// Named values that screens share. Every change sends DATA_CHANGED, with the value's text. It is never
/// reset.
class DataProxy : public mvc::Proxy {
public:
    static constexpr char NAME[] = "DataProxy";

    /// The class of the course that the learner chose last.
    static constexpr char CURRENT_COURSE_CLASS[] = "currentCourseClass";
    /// The source of the audio that was played last in the running exercise.
    static constexpr char LAST_PLAYED_AUDIO[] = "lastPlayedAudioInExerise";

    using DefaultFunction = std::function<QVariant(mvc::Facade&)>;

    DataProxy() : Proxy(NAME) {}

    /// A value that is none, false, 0 or an empty text counts as not set: in its place the key's default is
    /// worked out, and kept without a notification, or, for a key without a default, none is given.
    QVariant get(const QString& key);
    /// What `get` gives when it is a text; null otherwise.
    QString getString(const QString& key);
    /// An empty value counts here.
    bool has(const QString& key) const { return m_values.contains(key); }
    void set(const QString& key, const QVariant& value);
    void clear(const QString& key);
    void setDefaultFunction(const QString& key, DefaultFunction function);

private:
    QHash<QString, QVariant> m_values;
    QHash<QString, DefaultFunction> m_defaults;
};

} // namespace lumio
