#pragma once

#include <QString>

namespace amf {
class Value;
}

namespace common {

/// A score as the server stored it.
struct Score {
    static Score fromValue(const amf::Value& value);

    /// In percent; negative when there was nothing to mark.
    int score = 0;
    unsigned scoreCorrect = 0;
    unsigned scoreWrong = 0;
    unsigned scoreMissed = 0;
    unsigned coverage = 0;
    /// In whole seconds.
    unsigned duration = 0;
    QString dateStamp;
    QString courseID;
    QString exerciseID;
    QString userID;
    QString sessionID;
    unsigned productCode = 0;
    QString unitID;
    QString uid;
};

} // namespace common
