/*
 * Checks the records that the server sends as loose values: bookmarks, users, groups, content and
 * accounts. Most tests build a record with fromValue(), ask it about itself or its members, and
 * some send it back through toValue() to see what survives. Nested lists become trees, and the
 * tests compare these by the uids of their members.
 */
#include "framework/common/vo/content/Bookmark.h"
#include "framework/common/vo/manageable/Group.h"
#include "framework/kvt/vo/account/Account.h"
#include "tests/support/Testing.h"

namespace {

using amf::Array;
using amf::Value;
using namespace common;

// Reduces a list to its uids, so a failed comparison shows which records came and in what order.
template <class Record>
QStringList uids(const Reportable::List<Record>& records)
{
    QStringList result;
    for (const auto& record : records)
        result.append(record->uid());
    return result;
}

// A record with children needs the name of the field that its type reads them from, such as
// "units" for a course. The default name merely adds an empty list.
Value record(int id, const char* listName = "none", Array list = {})
{
    return Value::object({{"id", id}, {"name", QString("Name %1").arg(id)}, {listName, list}});
}

TEST(Records, ABookmarkKeepsOnlyNumbersAboveZero)
{
    // Each row gives the input, the uid and the starting point. A part that is zero or no number
    // is dropped, except that a bad first part leaves its dot behind, as in ".5.6". Parts keep
    // their spelling, so 03 stays 03, and a fifth part is ignored. The fourth part gives an
    // exercise to start from, otherwise the third gives a unit, and two parts give nothing.
    const QList<QStringList> cases{
        {"1.0.3.4", "1.3.4", "ex:4"},        {"5.6", "5.6", ""},  {"0.5.6", ".5.6", "unit:6"},
        {"1.word.03.4.5", "1.03.4", "ex:4"}, {"0.0.0.0", "", ""}, {"", "", ""},
    };
    for (const QStringList& entry : cases) {
        EXPECT_EQ(Bookmark(entry[0]).uid(), entry[1]) << qPrintable(entry[0]);
        EXPECT_EQ(Bookmark(entry[0]).startingPoint(), entry[2]) << qPrintable(entry[0]);
    }
}

TEST(Records, AUserIsAnonymousWithoutAPositiveId)
{
    // An id that is not a number, such as "abc", still counts as that of a known user.
    for (const auto& [id, anonymous] :
         {std::pair("", true), {"0", true}, {"-1", true}, {"12", false}, {"abc", false}})
        EXPECT_EQ(User::fromValue(Value::object({{"id", id}})).isAnonymous(), anonymous) << id;
}

TEST(Records, AUserTravelsBackWithTheFieldsItCameWith)
{
    User user = User::fromValue(
        Value::object({{"id", 12}, {"custom3", "blue"}, {"userType", 0}, {"birthday", "2027-03-07 9:5"}}));
    EXPECT_EQ(user.examDate(), QDateTime({2027, 3, 7}, {9, 5}));

    // The exam date is held in the birthday field, so setting it changes what is sent as birthday.
    // Dates are read without leading zeros but written with them.
    user.setExamDate({{2027, 4, 1}, {8, 0}});
    const Value sent = user.toValue();
    EXPECT_EQ(sent["id"], Value("12"));
    EXPECT_EQ(sent["custom3"], Value("blue"));
    EXPECT_EQ(sent["userType"], Value(0));
    EXPECT_EQ(sent["birthday"], Value("2027-04-01 08:00:00"));
    EXPECT_TRUE(sent["password"].isNull());

    user.setBirthdayAsString("2027-5-2 7:3");
    EXPECT_EQ(user.birthday, "2027-05-02 07:03:00");
    EXPECT_EQ(user.birthdayAsDate(), QDateTime({2027, 5, 2}, {7, 3}));
    // Text that is no date clears the field and does not leave the old date standing.
    user.setBirthdayAsString("soon");
    EXPECT_TRUE(user.birthday.isNull());
}

TEST(Records, ANewUserTakesOnlyTheDetailsThatAreGiven)
{
    // An empty detail is sent as null and not as empty text.
    const Value sent = User::buildUser({"", "S-1", "", "secret"}).toValue();
    EXPECT_TRUE(sent["name"].isNull());
    EXPECT_TRUE(sent["email"].isNull());
    EXPECT_EQ(sent["studentID"], Value("S-1"));
    EXPECT_EQ(sent["password"], Value("secret"));
}

TEST(Records, GroupsCountAndFindTheirMembersAtAnyDepth)
{
    // User 10 sits directly in group 1, while teacher 20 and student 21 sit in group 2 inside it.
    const Value inner =
        record(2, "manageables", {record(20).with("userType", 1), record(21).with("userType", 0)});
    const auto group = Group::fromValue(record(1, "manageables", {record(10).with("userType", 0), inner}));
    const auto users = group->getSubUsers();

    EXPECT_EQ(uids(users), QStringList({"user10", "user20", "user21"}));
    EXPECT_EQ(uids(group->getSubUsers(User::USER_TYPE_TEACHER)), QStringList{"user20"});
    EXPECT_EQ(uids(group->getSubGroups()), QStringList{"group2"});
    // The count includes the group itself, whereas getSubGroups() leaves it out.
    EXPECT_EQ(group->groupCount(), 2);
    EXPECT_EQ(uids(Manageable::getPathToManageable(*users[2], {group})), QStringList({"group1", "group2"}));
    // User 20 is already covered by group 1, so listing both comes down to the group.
    EXPECT_EQ(uids(Manageable::normalizeManageables({users[1], group})), QStringList{"group1"});
    // Mixed types give -1, and only a list of a single type gives that type.
    EXPECT_EQ(User::checkUserTypes(users), -1);
    EXPECT_EQ(User::checkUserTypes({users[0], users[2]}), User::USER_TYPE_STUDENT);
    EXPECT_EQ(Group::fromValue(group->toValue())->userCount(), 3);
}

TEST(Records, ContentKnowsItsPlaceInItsTitle)
{
    const Value course = record(1, "units", {record(2, "exercises", {record(3), record(4)})});
    const Value titleValue = Value::object({{"productCode", 52}, {"courses", Array{course}}});
    const auto account = kvt::Account::fromValue(record(7, "titles", {titleValue}));

    EXPECT_EQ(account->getTitle(53), nullptr);
    const auto title = account->getTitle(52);
    // Children come before their parents and the title comes last. Each uid is the path from the
    // product code down.
    EXPECT_EQ(uids(title->getSubChildren()), QStringList({"52.1.2.3", "52.1.2.4", "52.1.2", "52.1", "52"}));

    const auto unit = title->getCourseById("1")->units().front();
    EXPECT_EQ(unit->toIDObject(), Reportable::Path({{"Title", "52"}, {"Course", "1"}, {"Unit", "2"}}));
    EXPECT_EQ(unit->toCaptionObject().value("Course"), "Name 1");
    // The exercise passed in is a new object with the same id, so removal cannot depend on it
    // being the same instance.
    unit->removeExercise(*Exercise::fromValue(record(3)));
    EXPECT_EQ(uids(title->getSubChildrenOfClass<Exercise>()), QStringList{"52.1.2.4"});
}

TEST(Records, AnAccountKeepsTheFieldsThatOnlyTheServerReads)
{
    const Value title =
        Value::object({{"productCode", 53}, {"startPage", "index.html"}, {"checksum", "ab12"}});
    const auto account = kvt::Account::fromValue(Value::object({{"id", 7},
                                                                {"tacStatus", 2},
                                                                {"resellerCode", 31},
                                                                {"invoiceNumber", "INV-9"},
                                                                {"selfHost", true},
                                                                {"optOutEmailDate", "2026-01-02"},
                                                                {"titles", Array{title}}}));
    EXPECT_EQ(account->tacStatus, 2);
    EXPECT_EQ(account->resellerCode, 31);
    EXPECT_EQ(account->invoiceNumber, "INV-9");
    EXPECT_TRUE(account->selfHost);
    // A date for opting out does not by itself set the flag.
    EXPECT_FALSE(account->optOutEmails);
    EXPECT_EQ(account->optOutEmailDate, "2026-01-02");
    EXPECT_EQ(account->getTitle()->startPage, "index.html");
    EXPECT_EQ(account->getTitle()->checksum, "ab12");
}

} // namespace
