/*
 * Reads a group with everything below it from a server record and writes it back in the same
 * shape. Both directions recurse through nested groups, so one call handles the whole subtree.
 */
#include "framework/common/vo/manageable/Group.h"

#include "framework/common/vo/manageable/User.h"

namespace common {

namespace {

constexpr char ALIAS[] = "bandwise.Group";

} // namespace

std::shared_ptr<Group> Group::fromValue(const amf::Value& value)
{
    auto group = std::make_shared<Group>();
    group->readManageable(value);
    group->description = value["description"].toString();
    group->enableMyGroups = value["enableMyGroups"].toBool();
    for (const amf::Value& member : value["manageables"].elements()) {
        // A member with a "manageables" field is taken as a group, even if the list is empty. This
        // test comes first because the next one would accept a group's record as a learner.
        if (member.has("manageables"))
            group->adopt(fromValue(member));
        else if (member.isObject())
            group->adopt(std::make_shared<User>(User::fromValue(member)));
    }
    return group;
}

amf::Value Group::toValue() const
{
    amf::Array entries;
    for (const auto& member : manageables())
        entries.push_back(member->toValue());

    amf::Members members = manageableMembers();
    members.emplace_back("description", amf::textOrNull(description));
    members.emplace_back("enableMyGroups", enableMyGroups);
    members.emplace_back("manageables", std::move(entries));
    return amf::Value::object(std::move(members), ALIAS);
}

} // namespace common
