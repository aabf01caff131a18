/*
 * Searches the tree of groups and learners, and converts the text fields that both kinds share.
 * `contains` is the base of the path and normalising functions; it walks down the tree and
 * compares uids, so a record is found even through another copy of it. `User` and `Group` call the
 * two field helpers from their own conversions.
 */
#include "framework/common/vo/manageable/Manageable.h"

#include "framework/common/vo/manageable/Group.h"
#include "framework/common/vo/manageable/User.h"

namespace common {

namespace {

// Reading and writing both loop over this table, so a field added here is handled in both
// directions.
constexpr std::pair<const char*, QString Manageable::*> TEXT_FIELDS[] = {
    {"id", &Manageable::id},           {"name", &Manageable::name},       {"custom1", &Manageable::custom1},
    {"custom2", &Manageable::custom2}, {"custom3", &Manageable::custom3}, {"custom4", &Manageable::custom4},
};

} // namespace

Reportable::List<Manageable> Manageable::normalizeManageables(const List<Manageable>& manageables)
{
    List<Manageable> outermost = manageables;
    // Tests against the untouched argument, since `erase_if` moves entries of `outermost` while it
    // runs. Given group A, its subgroup B and a learner in B, only A remains. An entry listed
    // twice stays twice, as no record contains itself.
    std::erase_if(outermost, [&](const auto& entry) {
        return std::ranges::any_of(manageables, [&](const auto& other) { return other->contains(*entry); });
    });
    return outermost;
}

Reportable::List<Manageable> Manageable::getPathToManageable(const Manageable& manageable,
                                                             const List<Manageable>& roots)
{
    List<Manageable> path;
    // For a learner in group B inside root A the path is A, B; the learner is not part of it. A
    // record that is under none of the roots gives an empty path.
    for (const auto& root : roots) {
        if (!root->contains(manageable))
            continue;
        path.push_back(root);
        std::ranges::move(getPathToManageable(manageable, root->childrenOfClass<Manageable>()),
                          std::back_inserter(path));
    }
    return path;
}

int Manageable::groupCount()
{
    return static_cast<int>(getSubChildrenOfClass<Group>().size());
}

Reportable::List<Group> Manageable::getSubGroups(const QStringList& ids) const
{
    List<Group> groups;
    for (const auto& group : childrenOfClass<Group>()) {
        if (ids.isEmpty() || ids.contains(group->id))
            groups.push_back(group);
        // The search goes on below a group that `ids` leaves out, so a listed group is found at
        // any depth.
        std::ranges::move(group->getSubGroups(ids), std::back_inserter(groups));
    }
    return groups;
}

Reportable::List<User> Manageable::getSubUsers(int userType)
{
    List<User> users = getSubChildrenOfClass<User>();
    // A learner without a type matches no given number and is dropped here, but stays in the list
    // for `ANY_USER_TYPE`.
    if (userType != ANY_USER_TYPE)
        std::erase_if(users, [&](const auto& user) { return user->userType != userType; });
    return users;
}

bool Manageable::contains(const Manageable& other) const
{
    return std::ranges::any_of(childrenOfClass<Manageable>(), [&](const auto& member) {
        return member->uid() == other.uid() || member->contains(other);
    });
}

void Manageable::readManageable(const amf::Value& value)
{
    for (const auto& [key, field] : TEXT_FIELDS)
        this->*field = value[key].toString();
}

amf::Members Manageable::manageableMembers() const
{
    amf::Members members;
    for (const auto& [key, field] : TEXT_FIELDS)
        members.emplace_back(key, amf::textOrNull(this->*field));
    return members;
}

} // namespace common
