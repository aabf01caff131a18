/*
 * Runs the learner's session and carries scores, memory and timings to where they are kept. A
 * score passes through in two steps: `ScoreWriteCommand` sends the mark out, and
 * `ScoreWrittenCommand` takes the stored result and enters it in the menu. The commands hold
 * nothing themselves; they share the session's ID in the configuration and the menu tree in
 * `LumioProxy`.
 */
#include "framework/common/controller/SessionCommands.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/LoginProxy.h"
#include "framework/common/model/MemoryProxy.h"
#include "framework/common/model/ProgressProxy.h"
#include "framework/common/vo/config/PerformanceLog.h"
#include "framework/common/vo/content/Bookmark.h"
#include "framework/common/vo/content/Score.h"
#include "framework/lumio/LXNotifications.h"
#include "framework/lumio/model/LumioProxy.h"
#include "framework/lumio/model/SCORMProxy.h"
#include "framework/lumio/vo/ExerciseMark.h"
#include "framework/lumio/vo/content/Exercise.h"
#include "framework/lumio/vo/transforms/ProgressSummaryTransform.h"
#include "framework/util/XmlUtils.h"
#include "platform/mvc/Facade.h"

namespace common {

using lumio::LumioProxy;
namespace LXNotifications = lumio::LXNotifications;

void SessionStartCommand::execute(const mvc::Notification&)
{
    const auto user = proxy<LoginProxy>().user();
    const auto account = proxy<ConfigProxy>().getAccount();
    if (!user || !account)
        throw base::Error("A session cannot start before somebody has signed in");
    proxy<ProgressProxy>().startSession(*user, *account);
    proxy<MemoryProxy>().getMemory("openUnit");
}

void SessionStopCommand::execute(const mvc::Notification&)
{
    proxy<ProgressProxy>().stopSession();
}

void ScoreWriteCommand::execute(const mvc::Notification& note)
{
    const lumio::ExerciseMark& mark = *note.body(LXNotifications::SCORE_WRITE);
    proxy<ProgressProxy>().writeScore(mark);

    auto& host = proxy<lumio::SCORMProxy>();
    // Once the host counts as completed, later marks go only to the server and the memory.
    if (proxy<ConfigProxy>().getConfig().scorm && !host.isScormCompleted()) {
        const auto exercise = proxy<LumioProxy>().currentExercise();
        // A negative percentage reaches the host as 0, and without a current exercise the last
        // argument is false.
        host.writeScore(mark.UID, qMax(0, mark.correctPercent()), exercise && exercise->hasQuestions());
    }

    proxy<MemoryProxy>().writeMemory({{"lastExerciseCompleted", Bookmark(mark.UID).uid()}});
}

void ScoreWrittenCommand::execute(const mvc::Notification& note)
{
    const amf::Value& result = note.body(LXNotifications::SCORE_WRITTEN);
    if (!result.isObject())
        return;

    const Score score = Score::fromValue(result);
    // This comes before the search in the menu, so that a changed session ID is passed on even
    // when the exercise is not found there.
    if (score.sessionID != proxy<ConfigProxy>().getConfig().sessionID)
        proxy<ProgressProxy>().sessionIdChanged(score.sessionID);

    const auto& navigation = proxy<LumioProxy>();
    const xml::Node exercise = util::XmlUtils::findById(navigation.menu(), "exercise", score.exerciseID);
    if (!exercise)
        return;

    const xml::Node entry = exercise.append(xml::Node::element("score"));
    entry.setAttribute("score", QString::number(score.score));
    entry.setAttribute("duration", QString::number(score.duration));
    entry.setAttribute("datetime", score.dateStamp);
    // A count of "2" becomes "3". The sum is made in `long long`, so that the largest `int` does
    // not overflow.
    exercise.setAttribute("done", QString::number(base::toInt(exercise.attribute("done")) + 1ll));
    // The summary is worked out only now, with the new entry and the count already in the tree.
    lumio::ProgressSummaryTransform(base::toNumber(score.exerciseID))
        .transform(navigation.menuXHTML()->xml());
}

void MemoryWriteCommand::execute(const mvc::Notification& note)
{
    proxy<MemoryProxy>().writeMemory(note.body(CommonNotifications::WRITE_MEMORY).memory);
}

void PerformanceLogCommand::execute(const mvc::Notification& note)
{
    // This is a copy, so filling in the start time leaves the notification's body unchanged.
    PerformanceLog log = note.body(CommonNotifications::PERFORMANCE_LOG);
    if (log.startTime <= 0)
        log.startTime = device().scheduler->now().toMSecsSinceEpoch();

    net::Fields form{{"method", "V4K_performance_log"}};
    // Either the duration or the start time is sent, never both: a duration of 350 gives
    // "timeTaken" alone, and one of 0 gives "startTime".
    if (log.timeTaken() > 0)
        form.append({"timeTaken", QString::number(log.timeTaken())});
    else
        form.append({"startTime", QString::number(log.startTime)});
    form.append({"task", log.task});
    if (!log.IP.isEmpty())
        form.append({"IP", log.IP});
    if (!log.data.isEmpty())
        form.append({"data", log.data});

    // The leading slash replaces whatever path the remote domain has, and keeps only its scheme,
    // host and port.
    const QUrl url =
        QUrl(proxy<ConfigProxy>().getRemoteDomain()).resolved(QUrl("/Software/Common/lib/php/writeLog.php"));
    device().http->send({url, "POST", "application/x-www-form-urlencoded", net::encodeFields(form)},
                        &facade(), [](const net::Response&) {});
}

} // namespace common
