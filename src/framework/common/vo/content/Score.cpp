/*
 * Turns a score record from the server into a `Score`, field by field.
 */
#include "framework/common/vo/content/Score.h"

#include "platform/amf/Value.h"

namespace common {

Score Score::fromValue(const amf::Value& value)
{
    // These fields are unsigned, where a plain cast would turn -1 into a huge number; it becomes 0
    // instead. `score` itself is read without this, because its negative values carry a meaning.
    const auto count = [&](const char* name) { return static_cast<unsigned>(qMax(0, value[name].toInt())); };
    return {
        .score = value["score"].toInt(),
        .scoreCorrect = count("scoreCorrect"),
        .scoreWrong = count("scoreWrong"),
        .scoreMissed = count("scoreMissed"),
        .coverage = count("coverage"),
        .duration = count("duration"),
        .dateStamp = value["dateStamp"].toString(),
        .courseID = value["courseID"].toString(),
        .exerciseID = value["exerciseID"].toString(),
        .userID = value["userID"].toString(),
        .sessionID = value["sessionID"].toString(),
        .productCode = count("productCode"),
        .unitID = value["unitID"].toString(),
        .uid = value["uid"].toString(),
    };
}

} // namespace common
