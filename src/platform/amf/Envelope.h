#pragma once

#include "platform/amf/Value.h"

namespace amf {

struct Header {
    QString name;
    bool mustUnderstand = false;
    Value value;
};

/// A call names "service.operation" as its target and an id such as "/1" as its response; its body is the
/// array of arguments. The answer's target is that id followed by `ON_RESULT` or `ON_STATUS`.
struct Message {
    static constexpr char ON_RESULT[] = "/onResult";
    static constexpr char ON_STATUS[] = "/onStatus";

    QString target;
    QString response;
    Value body;
};

/// The body of one remoting request or reply.
struct Envelope {
    static constexpr char CONTENT_TYPE[] = "application/x-amf";
    enum class Version : quint16 { Amf0 = 0, Amf3 = 3 };

    Version version = Version::Amf3;
    std::vector<Header> headers;
    std::vector<Message> messages;

    QByteArray encode() const;
    /// Throws `FormatError`.
    static Envelope decode(QByteArrayView bytes);
};

} // namespace amf
