#pragma once

#include "framework/collections/VectorMap.h"
#include "framework/lumio/vo/content/Answer.h"

namespace lumio {

/// Answers by the document node at which each was given, in the order of giving.
class AnswerMap : public collections::VectorMap<xml::Node, std::shared_ptr<Answer>> {
public:
    bool isEmpty() const { return keys().empty(); }
};

} // namespace lumio
