/*
 * Keeps the learner's progress in a compact JSON text that the host stores as suspend data, and
 * derives completion from it. `initialise` must come first: it connects and fills the SCORM object
 * that the other methods share. Each `writeScore` then adds an objective, updates the record,
 * sends it with a bookmark and, at 100 percent, goes on to `completeSCO`. `terminate` writes the
 * session time, commits and disconnects. Scoring, bookmark and sign-out calls made before
 * `initialise` do nothing or return an empty position.
 */
#include "framework/lumio/model/SCORMProxy.h"

#include "framework/common/CommonNotifications.h"
#include "framework/common/model/ConfigProxy.h"
#include "framework/common/model/CopyProxy.h"
#include "platform/base/Numbers.h"

#include <QJsonDocument>
#include <QRegularExpression>

namespace lumio {

namespace {

constexpr char16_t SCORE_SO_FAR[] = u"scoreSoFar";
constexpr char16_t NO_QUESTION_EXERCISES[] = u"noQuestionExercises";
constexpr char16_t PERCENT_COMPLETE[] = u"percentComplete";

/// Empty for a text that is not a JSON object.
QJsonObject readRecord(const QString& suspendData)
{
    // Text that cannot be parsed gives a null document, whose object is empty, so a new attempt
    // without suspend data simply starts an empty record.
    return QJsonDocument::fromJson(suspendData.toUtf8()).object();
}

QStringList readList(const QJsonObject& record, QStringView field)
{
    // A missing field reads as an empty text. Without SkipEmptyParts that would split into one
    // empty entry, which would then count as a finished exercise.
    return record.value(field).toString().split(',', Qt::SkipEmptyParts);
}

unsigned toCount(const QString& text)
{
    // Clamped before the conversion to unsigned, where -1 would turn into a huge index.
    return qMax(0, base::toInt(text));
}

// Entries look like "ex:12|80", and the part after the bar is the score: "ex:12|80,ex:15|60"
// averages to 70. An empty list gives 0 instead of a division by zero.
int averageScore(const QStringList& entries)
{
    double total = 0;
    for (const QString& entry : entries)
        total += base::toInt(entry.section('|', 1, 1));
    return entries.isEmpty() ? 0 : base::roundToInt(total / entries.size());
}

QString formatSessionTime(qint64 milliseconds, bool isVersion2004)
{
    // A clock set back during the attempt would make the time negative, so it is held at zero.
    // 3725000 ms is 3725 s, written as "PT1H2M5S" for version 2004 and as "01:02:05" otherwise.
    const qint64 seconds = qMax(0, milliseconds) / 1000;
    return QString::asprintf(isVersion2004 ? "PT%lldH%lldM%lldS" : "%02lld:%02lld:%02lld", seconds / 3600,
                             seconds / 60 % 60, seconds % 60);
}

} // namespace

std::optional<common::DirectStart> SCORMProxy::parseSCORMdata(const QString& text, const QString& separator)
{
    if (text.isEmpty())
        return std::nullopt;

    common::DirectStart position;
    // Unknown keys are skipped, a repeated key keeps its last value, and a piece without the
    // separator has an empty value. A text that is not empty always yields a position, even if no
    // key in it was known.
    for (const QString& piece : text.split(',')) {
        const QString key = piece.section(separator, 0, 0);
        const QString value = piece.section(separator, 1, 1);
        if (key == u"course" || key == u"courseID")
            position.courseID = value;
        else if (key == u"ex" || key == u"exercise")
            position.exerciseID = value;
        else if (key == u"unit")
            position.unitID = value;
        else if (key == u"group")
            position.groupID = value;
    }
    return position;
}

bool SCORMProxy::initialise()
{
    m_scorm = std::make_unique<harrowby::SCORM>(device().hostPage.get());
    m_initialised = m_scorm->connect();
    m_connectedAt = device().scheduler->now().toMSecsSinceEpoch();
    if (!m_initialised) {
        sendNotification(common::CommonNotifications::LUMIO_ERROR,
                         proxy<common::CopyProxy>().getLumioErrorForId(
                             "SCORMcantInitialize", {{"errorCode", 100}, {"errorMessage", "SCORMError"}}));
        return false;
    }

    m_scorm->studentName = m_scorm->getParameter("studentName");
    m_scorm->studentID = m_scorm->getParameter("studentID");
    m_scorm->studentLanguage = m_scorm->getParameter("interfaceLanguage");
    m_scorm->entry = m_scorm->getParameter("entry");
    m_scorm->objectiveCount = toCount(m_scorm->getParameter("objective.count"));
    m_scorm->launchData = parseSCORMdata(m_scorm->getParameter("launchData"));
    // Only a resumed attempt takes over the earlier record; any other entry leaves the suspend
    // data unread, and scoring starts afresh.
    if (m_scorm->entry == u"resume")
        m_scorm->suspendData = m_scorm->getParameter("suspendData");
    return true;
}

void SCORMProxy::terminate()
{
    if (!m_scorm)
        return;
    // A host counts the time of every attempt, and starts a new attempt unless told to resume this one.
    if (m_scorm->isConnected()) {
        m_scorm->setParameter("sessionTime", sessionTime());
        // The flag covers a lesson completed in this run, the host's status one completed before
        // it. Both the exit value and the time must be set before `save` commits them.
        if (!m_scorm->complete && !isScormCompleted())
            m_scorm->setParameter("exit", "suspend");
        m_scorm->save();
    }
    m_scorm->disconnect();
}

QString SCORMProxy::email()
{
    if (m_email.isEmpty() && m_initialised) {
        QString mailbox = QString(m_scorm->studentName).remove(QRegularExpression("[^A-Za-z0-9_]"));
        // Names in other scripts would otherwise all share one address, and with it one account.
        if (mailbox.isEmpty())
            mailbox = QUrl::toPercentEncoding(m_scorm->studentID);
        m_email = mailbox + "@scorm." + base::numberToString(proxy<common::ConfigProxy>().getRootID());
    }
    return m_email;
}

common::DirectStart SCORMProxy::getBookmark()
{
    if (!m_scorm)
        return {};
    m_scorm->bookmark = parseSCORMdata(m_scorm->getParameter("bookmark"));
    return m_scorm->bookmark.value_or(m_scorm->launchData.value_or(common::DirectStart()));
}

bool SCORMProxy::isScormCompleted()
{
    return m_scorm && m_scorm->getParameter("lessonStatus") == u"completed";
}

void SCORMProxy::writeScore(const QString& uid, unsigned score, bool hasQuestions)
{
    if (!m_scorm)
        return;

    // The host's present count serves as the index of the new objective: with 3 stored, this one
    // goes to index 3. An exercise finished twice therefore adds two objectives, although the
    // record below keeps one score for it.
    const unsigned index = toCount(m_scorm->getParameter("objective.count"));
    m_scorm->setParameter("objective.id", uid, index);
    m_scorm->setParameter("objective.status", "completed", index);
    m_scorm->setParameter("objective.score", QString::number(score), index);

    // The record must be updated before it is sent, and `checkScormComplete` reads the percentage
    // that this call has just stored.
    updateSuspendData(uid, score, hasQuestions);
    m_scorm->setParameter("suspendData", m_scorm->suspendData);
    m_scorm->setParameter("bookmark", "ex=" + uid);
    checkScormComplete();
}

void SCORMProxy::updateSuspendData(const QString& uid, unsigned score, bool hasQuestions)
{
    QJsonObject record = readRecord(m_scorm->suspendData);
    QStringList scores = readList(record, SCORE_SO_FAR);
    QStringList withoutQuestions = readList(record, NO_QUESTION_EXERCISES);

    const QString key = "ex:" + uid;
    // Compares the whole part before the bar, so that "ex:1" does not match "ex:12|80". The first
    // score of an exercise stays; later ones do not replace it.
    const auto isThisExercise = [&](const QString& entry) { return entry.section('|', 0, 0) == key; };
    if (hasQuestions && std::ranges::none_of(scores, isThisExercise)) {
        scores.append(key + '|' + QString::number(score));
        record.insert(SCORE_SO_FAR, scores.join(','));
    }
    if (!hasQuestions && !withoutQuestions.contains(uid)) {
        withoutQuestions.append(uid);
        record.insert(NO_QUESTION_EXERCISES, withoutQuestions.join(','));
    }

    // Exercises without questions are taken out of the total: with 10 in the group, 2 of them
    // without questions, and 4 scores, 4 of 8 gives 50. When nothing is left to divide by, or the
    // total is unknown, the field is null.
    const double toScore = m_totalExercise ? *m_totalExercise - withoutQuestions.size() : 0;
    record.insert(PERCENT_COMPLETE,
                  toScore == 0 ? QJsonValue() : QJsonValue(base::roundToInt(scores.size() / toScore * 100)));
    m_scorm->suspendData = QJsonDocument(record).toJson(QJsonDocument::Compact);
}

void SCORMProxy::checkScormComplete()
{
    // A null or absent percentage is not equal to 100, so it does not complete the lesson.
    if (readRecord(m_scorm->suspendData).value(PERCENT_COMPLETE) == 100)
        completeSCO();
}

void SCORMProxy::completeSCO()
{
    // Set so that `terminate` does not mark the finished attempt as one to resume.
    m_scorm->complete = true;
    m_scorm->setParameter("lessonStatus", "completed");

    const QStringList scores = readList(readRecord(m_scorm->suspendData), SCORE_SO_FAR);
    m_scorm->setParameter("rawScore", QString::number(averageScore(scores)));

    m_scorm->setParameter("sessionTime", sessionTime());
}

QString SCORMProxy::sessionTime() const
{
    const qint64 sessionStart = proxy<common::ConfigProxy>().getConfig().sessionStartTime;
    const qint64 started = sessionStart > 0 ? sessionStart : m_connectedAt;
    const qint64 elapsed = device().scheduler->now().toMSecsSinceEpoch() - started;
    return formatSessionTime(elapsed, m_scorm->isVersion2004());
}

} // namespace lumio
