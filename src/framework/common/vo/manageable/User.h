#pragma once

#include "framework/common/vo/manageable/Manageable.h"

#include <QDateTime>

#include <optional>

namespace common {

/// What tells learners apart when they sign in or register.
struct UserDetails {
    QString name;
    QString studentID;
    QString email;
    QString password;
};

class User final : public Manageable {
public:
    static constexpr int USER_TYPE_KVT_VIEWER = -2;
    static constexpr int USER_TYPE_KVT = -1;
    static constexpr int USER_TYPE_STUDENT = 0;
    static constexpr int USER_TYPE_TEACHER = 1;
    static constexpr int USER_TYPE_ADMINISTRATOR = 2;
    static constexpr int USER_TYPE_AUTHOR = 3;
    static constexpr int USER_TYPE_REPORTER = 4;

    /// A learner as the login screen describes one, before the server knows of it.
    static User buildUser(const UserDetails& details);
    static User fromValue(const amf::Value& value);

    /// The type that all `users` share, else -1.
    static int checkUserTypes(const List<User>& users);
    static bool containsUserOfType(const List<User>& users, int userType);

    QString className() const override { return "User"; }
    QString uid() const override { return id.isEmpty() ? QString() : "user" + id; }
    amf::Value toValue() const override;

    bool isAnonymous() const;

    /// Invalid when the learner has set none.
    QDateTime examDate() const;
    void setExamDate(const QDateTime& date);
    QDateTime birthdayAsDate() const { return examDate(); }
    /// Keeps a date text in the form that the server stores; one that is no date clears `birthday`.
    void setBirthdayAsString(const QString& text);

    QString password;
    std::optional<int> userType;
    QString studentID;
    QString startDate;
    QString contactMethod;
    QString registrationDate;
    int userProfileOption = 0;
    QString registerMethod;
    /// The server keeps the exam date here.
    QString birthday;
    QString email;
    QString country;
    QString city;
    QString fullName;
    QString userID;
};

} // namespace common
