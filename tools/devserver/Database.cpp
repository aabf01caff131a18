/*
 * Keeps learners, sign-ins, sessions, scores and remembered values in SQLite, in a file or only in
 * memory. All statements go through one function that binds the values and turns a failure into an
 * exception, so callers need not check for errors. The object holds just the name of its
 * connection and looks the connection up for each statement. Lookups that may find nothing return
 * an empty optional.
 */
#include "devserver/Database.h"

#include "platform/amf/Decoder.h"
#include "platform/amf/Encoder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace devserver {

namespace {

// These run at each start, so they must do nothing when the table exists; a column added here does
// not reach an existing file. The inserts name no columns and depend on this order. NOCASE makes
// lookups by name, student ID, email and country ignore the case of ASCII letters, and REPLACE
// relies on the primary keys.
constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS learner (id INTEGER PRIMARY KEY, name TEXT COLLATE NOCASE,"
    " studentID TEXT COLLATE NOCASE, email TEXT COLLATE NOCASE, passwordHash TEXT, country TEXT COLLATE "
    "NOCASE,"
    " birthday TEXT, registrationDate TEXT, productCode TEXT)",
    "CREATE TABLE IF NOT EXISTS signIn (webSessionHash BLOB PRIMARY KEY, learnerID INTEGER, productCode "
    "TEXT)",
    "CREATE TABLE IF NOT EXISTS session (id INTEGER PRIMARY KEY, learnerID INTEGER, productCode TEXT,"
    " started TEXT, lastSeen TEXT)",
    "CREATE TABLE IF NOT EXISTS score (id INTEGER PRIMARY KEY, learnerID INTEGER, productCode TEXT, courseID "
    "TEXT,"
    " exerciseID TEXT, percent INTEGER, duration INTEGER, dateStamp TEXT)",
    "CREATE INDEX IF NOT EXISTS scoreByLearner ON score (learnerID, productCode)",
    "CREATE TABLE IF NOT EXISTS memory (learnerID INTEGER, name TEXT, value BLOB, PRIMARY KEY (learnerID, "
    "name))",
};

/// A web session id is as good as a password while it lasts, so it is not stored.
QByteArray hashed(const QString& webSession)
{
    // Without a salt the same id gives the same hash, so a sign-in can be found by comparing
    // hashes.
    return QCryptographicHash::hash(webSession.toUtf8(), QCryptographicHash::Sha256);
}

// The order must match the learner table after its id, as the values are bound by position.
QVariantList columnsOf(const Learner& learner)
{
    return {
        learner.name,     learner.studentID,        learner.email,      learner.passwordHash, learner.country,
        learner.birthday, learner.registrationDate, learner.productCode};
}

} // namespace

// Qt keeps connections in a global table by name, so a fresh UUID lets several databases live in
// one process. An in-memory database lasts as long as its connection.
Database::Database(const QString& folder) : m_connection(QUuid::createUuid().toString())
{
    if (!folder.isEmpty() && !QDir().mkpath(folder))
        throw base::Error("Cannot make the folder " + folder);

    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    database.setDatabaseName(folder.isEmpty() ? ":memory:" : QDir(folder).filePath("results.sqlite"));
    if (!database.open())
        throw base::Error("Cannot open the database: " + database.lastError().text());
    // Qt's SQLite driver takes one statement at a time, hence the array.
    for (const char* statement : SCHEMA)
        run(statement);
}

Database::~Database()
{
    // Qt wants no query or connection object in use at this point, so query results must not
    // outlive this object.
    QSqlDatabase::removeDatabase(m_connection);
}

QSqlQuery Database::run(const QString& statement, const QVariantList& values) const
{
    QSqlQuery query(QSqlDatabase::database(m_connection));
    // Rows are not cached, so callers can only step forward with next().
    query.setForwardOnly(true);
    if (query.prepare(statement)) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        if (query.exec())
            return query;
    }
    throw base::Error("The database failed: " + query.lastError().text());
}

// Commits if the work returns; otherwise undoes it and passes the exception on. Calls cannot be
// nested, because SQLite refuses a BEGIN inside a transaction.
void Database::inTransaction(const std::function<void()>& work)
{
    run("BEGIN");
    try {
        work();
    } catch (...) {
        run("ROLLBACK");
        throw;
    }
    run("COMMIT");
}

bool Database::hasLearners() const
{
    return run("SELECT 1 FROM learner LIMIT 1").next();
}

qint64 Database::addLearner(const Learner& learner)
{
    // The NULL makes SQLite assign the id; the one in `learner` is ignored.
    return run("INSERT INTO learner VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)", columnsOf(learner))
        .lastInsertId()
        .toLongLong();
}

// Rewrites the whole row, so pass a learner read from here and then changed: fields left empty are
// stored empty. An id without a row gets a new one.
void Database::updateLearner(const Learner& learner)
{
    run("REPLACE INTO learner VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        QVariantList{learner.id} + columnsOf(learner));
}

// The condition becomes part of the SQL, so it must be fixed text with one placeholder; only the
// value is bound.
std::optional<Learner> Database::selectLearner(const char* condition, const QVariant& value) const
{
    QSqlQuery row = run(QString("SELECT * FROM learner WHERE ") + condition, {value});
    if (!row.next())
        return std::nullopt;
    const auto text = [&](const char* column) { return row.value(column).toString(); };
    return Learner{.id = row.value("id").toLongLong(),
                   .name = text("name"),
                   .studentID = text("studentID"),
                   .email = text("email"),
                   .passwordHash = text("passwordHash"),
                   .country = text("country"),
                   .birthday = text("birthday"),
                   .registrationDate = text("registrationDate"),
                   .productCode = text("productCode")};
}

std::optional<Learner> Database::findLearner(Key key, const QString& value) const
{
    // The conditions are indexed by the key and must follow the order of its values. An empty
    // value finds nobody, or learners without an email address would match each other.
    constexpr const char* conditions[] = {"name = ?", "studentID = ?", "email = ?"};
    return value.isEmpty() ? std::nullopt : selectLearner(conditions[static_cast<int>(key)], value);
}

std::optional<Learner> Database::findLearner(qint64 id) const
{
    return selectLearner("id = ?", id);
}

// A web session has one sign-in at most; signing in again replaces it.
void Database::signIn(const QString& webSession, const SignIn& signIn)
{
    run("REPLACE INTO signIn VALUES (?, ?, ?)", {hashed(webSession), signIn.learnerID, signIn.productCode});
}

std::optional<SignIn> Database::findSignIn(const QString& webSession) const
{
    QSqlQuery row =
        run("SELECT learnerID, productCode FROM signIn WHERE webSessionHash = ?", {hashed(webSession)});
    if (!row.next())
        return std::nullopt;
    return SignIn{row.value(0).toLongLong(), row.value(1).toString()};
}

void Database::signOut(const QString& webSession)
{
    run("DELETE FROM signIn WHERE webSessionHash = ?", {hashed(webSession)});
}

qint64 Database::startSession(const SignIn& signIn, const QString& time)
{
    // A new session was last seen when it started, hence the time twice.
    return run("INSERT INTO session VALUES (NULL, ?, ?, ?, ?)",
               {signIn.learnerID, signIn.productCode, time, time})
        .lastInsertId()
        .toLongLong();
}

// False if the session does not exist or belongs to another learner. SQLite counts matched rows
// even when the value stays the same, so two touches within a second both succeed.
bool Database::touchSession(qint64 learnerID, qint64 sessionID, const QString& time)
{
    return run("UPDATE session SET lastSeen = ? WHERE id = ? AND learnerID = ?", {time, sessionID, learnerID})
               .numRowsAffected() > 0;
}

void Database::addScore(const Score& score)
{
    run("INSERT INTO score VALUES (NULL, ?, ?, ?, ?, ?, ?, ?)",
        {score.learnerID, score.productCode, score.courseID, score.exerciseID, score.percent, score.duration,
         score.dateStamp});
}

// The order of insertion is kept, and mergeScores() appends the entries in that order.
std::vector<Score> Database::scores(qint64 learnerID, const QString& productCode) const
{
    QSqlQuery row = run("SELECT courseID, exerciseID, percent, duration, dateStamp FROM score"
                        " WHERE learnerID = ? AND productCode = ? ORDER BY id",
                        {learnerID, productCode});
    std::vector<Score> scores;
    while (row.next()) {
        scores.push_back({learnerID, productCode, row.value(0).toString(), row.value(1).toString(),
                          row.value(2).toInt(), row.value(3).toInt(), row.value(4).toString()});
    }
    return scores;
}

// The mean is over scores, but the count is over learners: 60 and 80 by one learner and 100 by
// another give 80.0 and 2. Unmarked scores, stored as -1, are left out.
std::vector<CourseAverage> Database::averages(const QString& productCode,
                                              const std::optional<QString>& country) const
{
    QSqlQuery row =
        run("SELECT courseID, ROUND(AVG(percent), 1), COUNT(DISTINCT learnerID) FROM score"
            " JOIN learner ON learner.id = learnerID"
            " WHERE score.productCode = ? AND percent >= 0 AND (? OR country = ?) GROUP BY courseID",
            {productCode, !country, country.value_or("")});
    std::vector<CourseAverage> averages;
    while (row.next())
        averages.push_back({row.value(0).toString(), row.value(1).toDouble(), row.value(2).toInt()});
    return averages;
}

void Database::setMemory(qint64 learnerID, const QString& key, const amf::Value& value)
{
    // Each value gets its own encoder, and its own decoder in memory(), because AMF3 can refer
    // back to earlier strings and objects in the same stream.
    amf::Encoder encoder;
    encoder.writeAmf3(value);
    run("REPLACE INTO memory VALUES (?, ?, ?)", {learnerID, key, encoder.bytes()});
}

amf::Value Database::memory(qint64 learnerID) const
{
    QSqlQuery row = run("SELECT name, value FROM memory WHERE learnerID = ? ORDER BY name", {learnerID});
    amf::Members entries;
    while (row.next())
        entries.emplace_back(row.value(0).toString(), amf::Decoder(row.value(1).toByteArray()).readAmf3());
    return amf::Value::object(std::move(entries));
}

} // namespace devserver
