#pragma once

#include "framework/common/vo/config/DirectStart.h"
#include "platform/device/HostPage.h"

#include <optional>

namespace harrowby {

/// One connection to a learning-management system, through the wrapper script of the host page.
/// Refusals are written to the diagnostic output and never thrown.
class SCORM {
public:
    /// Without a `host`, nothing is called and `connect` fails.
    explicit SCORM(device::HostPage* host);

    bool connect();
    bool disconnect();

    /// These take the element names of the data model.
    QString get(const QString& element);
    bool set(const QString& element, const QString& value);
    bool save();

    /// These take names that are the same in both versions: "studentName", "objective.score".
    QString getParameter(const QString& name, unsigned index = 0) { return get(getCMIName(name, index)); }
    bool setParameter(const QString& name, const QString& value, unsigned index = 0);

    bool isVersion2004() const { return version == u"2004"; }
    bool isConnected() const { return m_connectionActive; }

    bool debugMode = true;
    QString version;
    QString studentName;
    QString studentID;
    QString studentLanguage;
    QString entry;
    unsigned objectiveCount = 0;
    std::optional<common::DirectStart> launchData;
    std::optional<common::DirectStart> bookmark;
    QString suspendData;
    bool complete = false;

private:
    QString getCMIName(const QString& name, unsigned index) const;
    QString ask(const QString& function, const QVariantList& arguments = {});
    /// Calls a function that answers success or failure, and reports a failure as that of `description`.
    bool attempt(const QString& description, const QString& function, const QVariantList& arguments = {});
    int errorCode();
    void traceFailure(const QString& description, int code);
    void trace(const QString& message);

    device::HostPage* m_host;
    bool m_connectionActive = false;
};

} // namespace harrowby
