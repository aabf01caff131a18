#pragma once

#include "platform/mvc/Proxy.h"

#include <QHash>

namespace lumio {

/// Named texts that screens share. Every change sends DATA_CHANGED. It is never reset.
class DataProxy : public mvc::Proxy {
public:
    static constexpr char NAME[] = "DataProxy";

    /// The class of the course that the learner chose last.
    static constexpr char CURRENT_COURSE_CLASS[] = "currentCourseClass";
    /// The source of the audio that was played last in the running exercise.
    static constexpr char LAST_PLAYED_AUDIO[] = "lastPlayedAudioInExerise";

    using DefaultFunction = std::function<QString(mvc::Facade&)>;

    DataProxy() : Proxy(NAME) {}

    /// In place of an empty value the key's default is worked out, and kept without a notification.
    QString get(const QString& key);
    /// An empty value counts here.
    bool has(const QString& key) const { return m_values.contains(key); }
    void set(const QString& key, const QString& value);
    void clear(const QString& key);
    void setDefaultFunction(const QString& key, DefaultFunction function);

private:
    QHash<QString, QString> m_values;
    QHash<QString, DefaultFunction> m_defaults;
};

} // namespace lumio
