#pragma once

#include "framework/harrowby/SCORM.h"
#include "platform/mvc/Proxy.h"

namespace lumio {

/// Reports the learner's work to the learning-management system that launched the application.
class SCORMProxy : public mvc::Proxy {
public:
    static constexpr char NAME[] = "SCORMProxy";

    SCORMProxy() : Proxy(NAME) {}

    /// Reads a position such as "unit=7,group=2"; nothing for an empty text.
    static std::optional<common::DirectStart> parseSCORMdata(const QString& text,
                                                             const QString& separator = "=");

    /// Connects and reads the learner and the launch. A refusal is reported as a fatal error.
    bool initialise();
    bool initialised() const { return m_initialised; }
    /// Reports the attempt's time, marks an attempt left before its end as one to resume, commits and quits.
    void terminate();

    /// Null until `initialise` has run.
    const harrowby::SCORM* scorm() const { return m_scorm.get(); }

    /// The address under which the host's learner is registered and signed in. Needs `initialise`.
    QString email();
    /// Where the learner left off, else where the launch points.
    common::DirectStart getBookmark();

    /// The size of the launched group. Without it the lesson is never completed.
    void setTotalExercise(int total) { m_totalExercise = total; }
    bool isScormCompleted();
    void writeScore(const QString& uid, unsigned score, bool hasQuestions = true);

private:
    void updateSuspendData(const QString& uid, unsigned score, bool hasQuestions);
    void checkScormComplete();
    void completeSCO();
    QString sessionTime() const;

    std::unique_ptr<harrowby::SCORM> m_scorm;
    bool m_initialised = false;
    std::optional<int> m_totalExercise;
    /// Counts for an attempt that ends before its server session has started.
    qint64 m_connectedAt = 0;
    QString m_email;
};

} // namespace lumio
