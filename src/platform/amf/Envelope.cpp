/*
 * Converts a remoting envelope to and from bytes: a version, then counted headers, then counted
 * messages. Both directions must handle the fields in the same order, as nothing in the bytes
 * names them. Each body starts with empty reference tables, and its value begins in AMF0, from
 * where a marker can switch to AMF3.
 */
#include "platform/amf/Envelope.h"

#include "platform/amf/Decoder.h"
#include "platform/amf/Encoder.h"

namespace amf {

namespace {

// A separate Encoder gives the length that must precede the body, and starts the reference numbers
// at zero, as readBody expects.
void writeBody(Encoder& envelope, const Value& value, Envelope::Version version)
{
    Encoder body;
    if (version == Envelope::Version::Amf0)
        body.writeAmf0(value);
    else
        body.writeSwitched(value);
    envelope.writeU32(body.bytes().size());
    envelope.writeRaw(body.bytes());
}

Value readBody(Decoder& decoder)
{
    decoder.readU32(); // The length, which senders may leave unknown.
    decoder.forgetReferences();
    return decoder.readAmf0();
}

} // namespace

QByteArray Envelope::encode() const
{
    Encoder encoder;
    encoder.writeU16(static_cast<quint16>(version));
    encoder.writeU16(headers.size());
    for (const Header& header : headers) {
        encoder.writeShortString(header.name);
        encoder.writeU8(header.mustUnderstand);
        // Headers stay in AMF0 whatever the envelope's version; that applies to message bodies
        // alone.
        writeBody(encoder, header.value, Version::Amf0);
    }
    encoder.writeU16(messages.size());
    for (const Message& message : messages) {
        encoder.writeShortString(message.target);
        encoder.writeShortString(message.response);
        writeBody(encoder, message.body, version);
    }
    return encoder.bytes();
}

Envelope Envelope::decode(QByteArrayView bytes)
{
    Decoder decoder(bytes);
    Envelope envelope{.version = static_cast<Version>(decoder.readU16())};
    if (envelope.version != Version::Amf0 && envelope.version != Version::Amf3)
        throw FormatError("This is not a remoting message");

    // The braces matter: their entries are evaluated from left to right, which keeps the reads in
    // wire order. Arguments of an ordinary function call would have no such guarantee.
    for (int remaining = decoder.readU16(); remaining > 0; --remaining)
        envelope.headers.push_back({decoder.readShortString(), decoder.readU8() != 0, readBody(decoder)});
    for (int remaining = decoder.readU16(); remaining > 0; --remaining)
        envelope.messages.push_back(
            {decoder.readShortString(), decoder.readShortString(), readBody(decoder)});
    return envelope;
}

} // namespace amf
