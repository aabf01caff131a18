/*
 * Converts learners to and from the server's records and answers questions about their types and
 * dates. The fields shared with groups go through the helpers of `Manageable`, the plain texts
 * through the table below, and the two numbers by hand. The exam date has no field of its own: its
 * functions convert the text in `birthday` on every call.
 */
#include "framework/common/vo/manageable/User.h"

#include "framework/util/DateUtil.h"
#include "platform/base/Numbers.h"

namespace common {

namespace {

constexpr char ALIAS[] = "bandwise.User";

constexpr std::pair<const char*, QString User::*> TEXT_FIELDS[] = {
    {"password", &User::password},
    {"studentID", &User::studentID},
    {"startDate", &User::startDate},
    {"contactMethod", &User::contactMethod},
    {"registrationDate", &User::registrationDate},
    {"registerMethod", &User::registerMethod},
    {"birthday", &User::birthday},
    {"email", &User::email},
    {"country", &User::country},
    {"city", &User::city},
    {"fullName", &User::fullName},
    {"userID", &User::userID},
};

} // namespace

User User::buildUser(const UserDetails& details)
{
    // The id and the type stay unset, so `uid()` is empty for such a learner.
    User user;
    user.name = details.name;
    user.studentID = details.studentID;
    user.email = details.email;
    user.password = details.password;
    return user;
}

User User::fromValue(const amf::Value& value)
{
    User user;
    user.readManageable(value);
    for (const auto& [key, field] : TEXT_FIELDS)
        user.*field = value[key].toString();
    // Leaves the type empty when the record has none; reading it as 0 would make the learner a
    // student.
    if (!value["userType"].isNull())
        user.userType = value["userType"].toInt();
    user.userProfileOption = value["userProfileOption"].toInt();
    return user;
}

amf::Value User::toValue() const
{
    amf::Members members = manageableMembers();
    for (const auto& [key, field] : TEXT_FIELDS)
        members.emplace_back(key, amf::textOrNull(this->*field));
    // An unset type is written as null, which `fromValue` reads back as unset.
    members.emplace_back("userType", userType ? amf::Value(*userType) : nullptr);
    members.emplace_back("userProfileOption", userProfileOption);
    return amf::Value::object(std::move(members), ALIAS);
}

int User::checkUserTypes(const List<User>& users)
{
    // Types 1 and 1 give 1, while 1 and 2 give -1. An empty list, or learners who all lack a type,
    // count as shared but hold no value, and so also end at -1.
    const std::optional<int> type = users.empty() ? std::nullopt : users.front()->userType;
    const bool shared = std::ranges::all_of(users, [&](const auto& user) { return user->userType == type; });
    return shared ? type.value_or(-1) : -1;
}

bool User::containsUserOfType(const List<User>& users, int userType)
{
    return std::ranges::any_of(users, [&](const auto& user) { return user->userType == userType; });
}

bool User::isAnonymous() const
{
    // Ids such as "0" or "-1" count as anonymous, "1" does not.
    return base::toNumber(id) <= 0;
}

QDateTime User::examDate() const
{
    return util::DateUtil::ansiStringToDate(birthday);
}

void User::setExamDate(const QDateTime& date)
{
    birthday = util::DateUtil::dateToAnsiString(date);
}

void User::setBirthdayAsString(const QString& text)
{
    // Parsing the text and formatting it again leaves `birthday` in the one form that `examDate`
    // reads back.
    setExamDate(util::DateUtil::ansiStringToDate(text));
}

} // namespace common
