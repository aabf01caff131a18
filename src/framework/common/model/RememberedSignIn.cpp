/*
 * Keeps one sign-in across runs by splitting it between two stores under fixed keys. A load reads
 * the local record first, asks for the password only when there is one, and fills the details only
 * when both are found.
 */
#include "framework/common/model/RememberedSignIn.h"

namespace common {

namespace {

constexpr char OBJECT[] = "login";
constexpr char ENTRY[] = "user";
constexpr char CREDENTIAL[] = "login/user";

} // namespace

void RememberedSignIn::load(QObject* owner, device::Task done)
{
    const QJsonValue record = m_device.localStore->value(OBJECT, ENTRY);
    if (!record.isObject()) {
        done();
        return;
    }
    m_device.credentials->read(CREDENTIAL, owner,
                               [this, record, done](const std::optional<QString>& password) {
                                   // A missing password leaves the details as they were, but done
                                   // still runs, so the caller can go on.
                                   if (password) {
                                       m_details = {record["name"].toString(), record["studentID"].toString(),
                                                    record["email"].toString(), *password};
                                   }
                                   done();
                               });
}

void RememberedSignIn::remember(const UserDetails& details)
{
    // The copy in memory is set first, so details() does not depend on what the two stores do.
    m_details = details;
    m_device.localStore->setValue(
        OBJECT, ENTRY,
        QJsonObject{{"name", details.name}, {"studentID", details.studentID}, {"email", details.email}});
    m_device.credentials->write(CREDENTIAL, details.password);
}

void RememberedSignIn::clear()
{
    m_details.reset();
    m_device.localStore->remove(OBJECT, ENTRY);
    m_device.credentials->remove(CREDENTIAL);
}

} // namespace common
