/*
 * Serves course documents and texts, and records what learners do: sessions, scores and remembered
 * values. Scores arrive through one call, are stored per learner and product, and come back merged
 * into the menu when it is next loaded. The same scores feed the averages over all learners. Who
 * the learner is and which product applies comes from the sign-in; guests can read and start
 * sessions, but their scores and memory are acknowledged without being stored.
 */
#include "devserver/Operations.h"
#include "platform/base/Numbers.h"

namespace devserver {

using amf::Value;

namespace {

// Writes into the given menu: each score becomes a child of its item, in the order given, and
// raises `done` by one. Two scores for an item without `done` leave two children and done = 2.
void mergeScores(const xml::Node& menu, const std::vector<Score>& scores)
{
    QHash<QString, xml::Node> items;
    for (const xml::Node& item : menu.descendants("exercise")) {
        // If an id occurs twice, the first item gets the scores; insert() alone would let the last
        // one win.
        if (!items.contains(item.attribute("id")))
            items.insert(item.attribute("id"), item);
    }
    for (const Score& score : scores) {
        // Scores for items that are no longer in the menu yield a null node and are skipped.
        const xml::Node item = items.value(score.exerciseID);
        if (!item)
            continue;
        const xml::Node entry = item.append(xml::Node::element("score"));
        entry.setAttribute("score", QString::number(score.percent));
        entry.setAttribute("duration", QString::number(score.duration));
        entry.setAttribute("datetime", score.dateStamp);
        item.setAttribute("done", QString::number(item.attribute("done").toInt() + 1));
    }
}

// Gives -1 for work without a mark, which the averages leave out. With 7 correct, 2 incorrect and
// 1 missed the result is 70.
int percentOf(const Value& mark)
{
    const double correct = mark["correctCount"].toInt();
    const double total = correct + mark["incorrectCount"].toInt() + mark["missedCount"].toInt();
    if (total <= 0 || mark["noMarking"].toBool())
        return -1;
    // A negative missed count can push the ratio above 100: 5 correct and -1 missed give 125,
    // which is cut to 100.
    return base::roundToInt(std::clamp(100 * correct / total, 0.0, 100.0));
}

/// The chooser sends what it shows, in the learner's language; learners' countries are stored in English.
std::optional<QString> countryNamed(const xml::Node& copy, const QString& shown)
{
    // The lists of all languages must keep the same order, because a name is translated by its
    // position: "Frankreich" at index 1 becomes whatever the EN list has at index 1.
    const auto countries = [&](const QString& language) {
        return xml::trim(findLiteral(copy, language, "countryList").text()).split('|');
    };
    for (const xml::Node& table : copy.elements("language")) {
        const QString language = table.attribute("code");
        // No value means no filter by country.
        if (shown.isEmpty() || shown == xml::trim(findLiteral(copy, language, "worldwide").text()))
            return std::nullopt;
        if (const qsizetype index = countries(language).indexOf(shown); index >= 0)
            return countries("EN").value(index, shown);
    }
    // A name that is in none of the lists is used as it came.
    return shown;
}

} // namespace

Value getCopy(Backend& backend, const Call&)
{
    // replace() edits in place, so it works on a copy and the site's text keeps its placeholder
    // for the next call.
    return QString(backend.site.copyText()).replace("{siteRoot}", backend.root);
}

Value xhtmlLoad(Backend& backend, const Call& call)
{
    const Value& href = call.argument(0);
    // Taking only the path of the URL drops a query or fragment, so "menu.xml?v=3" loads
    // "menu.xml".
    const xml::Node document =
        backend.site.document(QUrl(href["currentDir"].toString() + '/' + href["filename"].toString()).path());
    if (!document)
        throw Refusal{"errorCourseDoesNotExist"};
    if (href["type"].toString() == "menu_xhtml")
        mergeScores(document, backend.database.scores(call.signIn.learnerID, call.signIn.productCode));
    return document.toXmlString();
}

Value startSession(Backend& backend, const Call& call)
{
    return Value::object(
        {{"sessionID", QString::number(backend.database.startSession(call.signIn, backend.now()))}});
}

Value updateSession(Backend& backend, const Call& call)
{
    // Fails for an unknown session and also for one of another learner.
    if (!backend.database.touchSession(call.signIn.learnerID, call.argument(0).toInt(), backend.now()))
        throw Refusal{"errorInvalidRequest"};
    return true;
}

// The UID has four parts separated by dots. The second is stored as the course and the fourth as
// the exercise; the third is only sent back as the unit. The product comes from the sign-in, not
// from the UID.
Value writeScore(Backend& backend, const Call& call)
{
    const Value& mark = call.argument(3);
    const QStringList ids = mark["UID"].toString().split('.');
    if (ids.size() != 4)
        throw Refusal{"errorInvalidRequest"};
    if (call.signIn.learnerID == SignIn::ANONYMOUS)
        return true;

    // Unlike updateSession(), a session that does not match is replaced by a new one, so the score
    // is not lost.
    qint64 sessionID = call.argument(1).toInt();
    if (!backend.database.touchSession(call.signIn.learnerID, sessionID, backend.now()))
        sessionID = backend.database.startSession(call.signIn, backend.now());

    const Score score{.learnerID = call.signIn.learnerID,
                      .productCode = call.signIn.productCode,
                      .courseID = ids[1],
                      .exerciseID = ids[3],
                      .percent = percentOf(mark),
                      .duration = std::max(0, mark["duration"].toInt()),
                      .dateStamp = call.argument(2).toString()};
    backend.database.addScore(score);

    return Value::object({{"score", score.percent},
                          {"scoreCorrect", mark["correctCount"].toInt()},
                          {"scoreWrong", mark["incorrectCount"].toInt()},
                          {"scoreMissed", std::max(0, mark["missedCount"].toInt())},
                          {"coverage", mark["coverage"].toInt()},
                          {"duration", score.duration},
                          {"dateStamp", score.dateStamp},
                          {"courseID", score.courseID},
                          {"exerciseID", score.exerciseID},
                          {"userID", QString::number(score.learnerID)},
                          {"sessionID", QString::number(sessionID)},
                          {"productCode", score.productCode.toInt()},
                          {"unitID", ids[2]},
                          {"uid", mark["UID"]}},
                         "bandwise.Score");
}

// Only the keys that are sent change; the learner's other entries stay.
Value writeMemory(Backend& backend, const Call& call)
{
    if (call.signIn.learnerID != SignIn::ANONYMOUS) {
        for (const auto& [key, value] : call.argument(0).members())
            backend.database.setMemory(call.signIn.learnerID, key, value);
    }
    return true;
}

Value getMemory(Backend& backend, const Call& call)
{
    const QString key = call.argument(0).toString();
    const Value memory = backend.database.memory(call.signIn.learnerID);
    // has() tells a missing key, which gives an empty object, from one stored with a null value.
    return memory.has(key) ? Value::object({{key, memory[key]}}) : Value::object();
}

Value getEveryoneSummary(Backend& backend, const Call& call)
{
    const auto country = countryNamed(backend.site.copy(), call.argument(1).toString());
    amf::Members courses;
    for (const CourseAverage& average : backend.database.averages(call.argument(0).toString(), country)) {
        // A UID with an empty second part is stored under an empty course id, which has no usable
        // key here.
        if (!average.courseID.isEmpty()) {
            courses.emplace_back(average.courseID, Value::object({{"AverageScore", average.percent},
                                                                  {"Count", average.learnerCount}}));
        }
    }
    return Value::object(std::move(courses));
}

} // namespace devserver
