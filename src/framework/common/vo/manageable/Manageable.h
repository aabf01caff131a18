#pragma once

#include "framework/common/vo/Reportable.h"
#include "platform/amf/Value.h"

namespace common {

class Group;
class User;

/// A learner or a group of them.
class Manageable : public Reportable {
public:
    static constexpr int ANY_USER_TYPE = -1;

    /// `manageables` without those that another of them contains.
    static List<Manageable> normalizeManageables(const List<Manageable>& manageables);
    /// The groups around `manageable`, outermost first, starting from one of `roots`.
    static List<Manageable> getPathToManageable(const Manageable& manageable, const List<Manageable>& roots);

    QString reportableLabel() const override { return name; }
    Path toIDObject() const override { return {{className(), id}}; }
    virtual amf::Value toValue() const = 0;

    /// Both count this record too.
    int userCount() { return static_cast<int>(getSubUsers().size()); }
    int groupCount();
    /// The groups below this record, each before its own; only those of `ids` when there are any.
    List<Group> getSubGroups(const QStringList& ids = {}) const;
    List<User> getSubUsers(int userType = ANY_USER_TYPE);
    bool contains(const Manageable& other) const;

    QString name;
    QString custom1;
    QString custom2;
    QString custom3;
    QString custom4;

protected:
    void readManageable(const amf::Value& value);
    amf::Members manageableMembers() const;
};

} // namespace common
