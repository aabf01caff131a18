/*
 * A group of learners and further groups that converts to and from the server's records.
 */
#pragma once

#include "framework/common/vo/manageable/Manageable.h"

namespace common {

class Group final : public Manageable {
public:
    static std::shared_ptr<Group> fromValue(const amf::Value& value);

    QString className() const override { return "Group"; }
    // The prefix keeps group 5 ("group5") apart from learner 5 ("user5") when `contains` compares
    // uids.
    QString uid() const override { return "group" + id; }
    amf::Value toValue() const override;

    List<Manageable> manageables() const { return childrenOfClass<Manageable>(); }

    QString description;
    bool enableMyGroups = false;
};

} // namespace common
