#pragma once

#include "platform/amf/Value.h"

#include <QVariant>

#include <optional>

class QSqlQuery;

namespace devserver {

struct Learner {
    qint64 id = 0;
    QString name;
    QString studentID;
    QString email;
    QString passwordHash;
    QString country;
    /// The exam date.
    QString birthday;
    QString registrationDate;
    /// The module of the last sign-in.
    QString productCode;
};

/// Who is signed in under one web session id.
struct SignIn {
    static constexpr qint64 ANONYMOUS = -1;

    qint64 learnerID = ANONYMOUS;
    QString productCode;
};

struct Score {
    qint64 learnerID = 0;
    QString productCode;
    QString courseID;
    QString exerciseID;
    /// Negative when there was nothing to mark.
    int percent = -1;
    int duration = 0;
    QString dateStamp;
};

struct CourseAverage {
    QString courseID;
    double percent = 0;
    int learnerCount = 0;
};

/// Everything that the server remembers. A failed statement throws `base::Error`.
class Database {
public:
    enum class Key { Name, StudentID, Email };

    /// With an empty folder it lives in memory.
    explicit Database(const QString& folder);
    ~Database();
    Q_DISABLE_COPY_MOVE(Database)

    /// Keeps all of `work` or, when it throws, none.
    void inTransaction(const std::function<void()>& work);

    bool hasLearners() const;
    /// Gives the new id.
    qint64 addLearner(const Learner& learner);
    void updateLearner(const Learner& learner);
    /// Ignores case. An empty value matches nobody.
    std::optional<Learner> findLearner(Key key, const QString& value) const;
    std::optional<Learner> findLearner(qint64 id) const;

    void signIn(const QString& webSession, const SignIn& signIn);
    std::optional<SignIn> findSignIn(const QString& webSession) const;
    void signOut(const QString& webSession);

    qint64 startSession(const SignIn& signIn, const QString& time);
    /// False when the learner has no such session.
    bool touchSession(qint64 learnerID, qint64 sessionID, const QString& time);

    void addScore(const Score& score);
    /// In the order in which they were added.
    std::vector<Score> scores(qint64 learnerID, const QString& productCode) const;
    /// Of marked scores; without a country, of all learners.
    std::vector<CourseAverage> averages(const QString& productCode,
                                        const std::optional<QString>& country) const;

    void setMemory(qint64 learnerID, const QString& key, const amf::Value& value);
    /// An object with one member for each key.
    amf::Value memory(qint64 learnerID) const;

private:
    QSqlQuery run(const QString& statement, const QVariantList& values = {}) const;
    std::optional<Learner> selectLearner(const char* condition, const QVariant& value) const;

    QString m_connection;
};

} // namespace devserver
