/*
 * Opens, updates and ends the learner's session on the server and writes exercise scores into it.
 * Requests go out through RemoteProxy::call, and their answers come back in onDelegateResult,
 * which notifies the rest of the application. A score whose request never got through lands in
 * m_kept with its learner, date and zone. The next successful start of a session first stores the
 * new ID in the config, then sends that learner's kept scores, followed by the kept memory writes.
 */
#include "framework/common/model/ProgressProxy.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "framework/common/model/LoginProxy.h"
#include "framework/common/model/MemoryProxy.h"
#include "framework/kvt/vo/account/Account.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/vo/ExerciseMark.h"

#include <algorithm>

namespace common {

namespace LXNotifications = lumio::LXNotifications;

namespace {

constexpr char START_SESSION[] = "startSession";
constexpr char UPDATE_SESSION[] = "updateSession";
constexpr char STOP_SESSION[] = "stopSession";
constexpr char WRITE_SCORE[] = "writeScore";

amf::Value toValue(const lumio::ExerciseMark& mark)
{
    return amf::Value::object({{"correctCount", mark.correctCount},
                               {"incorrectCount", mark.incorrectCount},
                               {"missedCount", mark.missedCount},
                               {"coverage", mark.coverage},
                               {"duration", mark.duration},
                               {"noMarking", mark.noMarking},
                               {"UID", mark.UID}},
                              "bandwise.ExerciseMark");
}

/// The server counts UTC minus local time, so zones east of Greenwich are negative.
amf::Value timeZoneOf(const QDateTime& time)
{
    // At UTC+2 the offset is 7200 seconds, which gives 120 minutes with negative set to true; at
    // UTC-5 it gives 300 and false.
    return amf::Value::object(
        {{"minutes", qAbs(time.offsetFromUtc()) / 60}, {"negative", time.offsetFromUtc() > 0}});
}

} // namespace

QString ProgressProxy::learnerOf(const User* user)
{
    // Anonymous learners are nobody in particular: the next one is not the one who finished the work.
    return user && !user->isAnonymous() ? user->userID : QString();
}

void ProgressProxy::startSession(const User& user, const kvt::Account& account)
{
    Config& config = proxy<ConfigProxy>().getConfig();
    config.sessionStartTime = device().scheduler->now().toMSecsSinceEpoch();
    const auto title = account.getTitle();
    call(START_SESSION, {user.toValue(), amf::textOrNull(account.id),
                         amf::textOrNull(title ? title->id : QString()), amf::textOrNull(config.courseID)});
}

void ProgressProxy::updateSession()
{
    call(UPDATE_SESSION, {sessionID()});
}

void ProgressProxy::stopSession()
{
    call(STOP_SESSION, {sessionID()});
}

void ProgressProxy::writeScore(const lumio::ExerciseMark& mark)
{
    const auto user = proxy<LoginProxy>().user();
    // One reading of the clock gives both the date text and the zone, so the two agree however
    // late the score is sent.
    const QDateTime now = device().scheduler->now();
    send({learnerOf(user.get()), now.toString("yyyy-MM-dd HH:mm:ss"), toValue(mark), timeZoneOf(now)});
}

void ProgressProxy::send(const Score& score)
{
    const auto user = proxy<LoginProxy>().user();
    // The callback holds its own copy of the score, since the answer may come long after this
    // method has returned. Passing it also makes RemoteProxy::call forbid an automatic resend,
    // which could store the score twice.
    call(WRITE_SCORE,
         {user ? user->toValue() : nullptr, sessionID(), score.dateText, score.mark, score.timeZone},
         [this, score] { keep(score); });
}

void ProgressProxy::keep(const Score& score)
{
    // An anonymous learner's score is dropped here, yet the notification goes out either way.
    if (!score.learner.isEmpty())
        m_kept.push_back(score);
    sendNotification(LXNotifications::NETWORK_UNAVAILABLE);
}

void ProgressProxy::sendKeptWrites()
{
    const auto user = proxy<LoginProxy>().user();
    if (learnerOf(user.get()).isEmpty())
        return;
    // Another learner's scores wait on for theirs.
    const auto theirs = std::stable_partition(
        m_kept.begin(), m_kept.end(), [&](const Score& score) { return score.learner != user->userID; });
    // The partition has moved the due scores to the end, in the order they were finished. They
    // leave m_kept before any is sent, because a send that fails again appends to m_kept through
    // keep, which would upset a loop over it.
    const std::vector<Score> due(theirs, m_kept.end());
    m_kept.erase(theirs, m_kept.end());
    for (const Score& score : due)
        send(score);
    proxy<MemoryProxy>().sendKeptWrites(user->userID);
}

void ProgressProxy::sessionIdChanged(const QString& id)
{
    proxy<ConfigProxy>().getConfig().sessionID = id;
}

amf::Value ProgressProxy::sessionID()
{
    return amf::textOrNull(proxy<ConfigProxy>().getConfig().sessionID);
}

void ProgressProxy::onDelegateResult(const QString& operation, const amf::Value& result)
{
    // The answer to an update is dropped before the null check, so an empty one raises no error.
    if (operation == UPDATE_SESSION)
        return;

    if (result.isNull()) {
        sendNotification(CommonNotifications::LUMIO_ERROR,
                         proxy<CopyProxy>().getLumioErrorForId("errorDatabaseWriting"));
    } else if (operation == START_SESSION) {
        // The ID has to be in place before the kept scores go out, because send reads it from the
        // config.
        sessionIdChanged(result["sessionID"].toString());
        sendKeptWrites();
        sendNotification(LXNotifications::SESSION_STARTED, result);
    } else if (operation == STOP_SESSION) {
        sendNotification(LXNotifications::SESSION_STOPPED, result);
    } else if (operation == WRITE_SCORE) {
        sendNotification(LXNotifications::SCORE_WRITTEN, result);
    } else {
        RemoteProxy::onDelegateResult(operation, result);
    }
}

} // namespace common
