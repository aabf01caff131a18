/*
 * Appends values to m_bytes in the layout that Decoder reads, with writeAmf0 and writeAmf3
 * switching on the value's type and calling themselves for nested content. Arrays, objects, dates
 * and bytes are written inline each time; only AMF3 strings and traits turn into references,
 * numbered in m_strings and m_traits in order of first use. Those numbers hold only as long as the
 * reader keeps its tables, so content that is read with fresh tables needs an Encoder of its own.
 * After an exception, m_bytes may hold part of a value.
 */
#include "platform/amf/Encoder.h"

#include "platform/amf/Markers.h"
#include "platform/base/Error.h"

#include <QtEndian>

#include <cmath>

namespace amf {

namespace {

// The largest length that the 16-bit prefix can hold, in bytes of UTF-8.
constexpr qsizetype MAX_SHORT_STRING = 0xFFFF;

// The type of the argument decides how many bytes are written, so callers must pass exactly the
// width that the format expects.
template <class Number>
void appendBigEndian(QByteArray& bytes, Number value)
{
    char buffer[sizeof(Number)];
    qToBigEndian(value, buffer);
    bytes.append(buffer, sizeof(Number));
}

/// An empty name would end the list of members.
const QString& memberName(const QString& name)
{
    if (name.isEmpty())
        throw base::Error("A member needs a name");
    return name;
}

} // namespace

template <class Marker>
void Encoder::writeMarker(Marker marker)
{
    writeU8(static_cast<quint8>(marker));
}

void Encoder::writeU8(quint8 value)
{
    m_bytes += static_cast<char>(value);
}

void Encoder::writeU16(quint16 value)
{
    appendBigEndian(m_bytes, value);
}

void Encoder::writeU32(quint32 value)
{
    appendBigEndian(m_bytes, value);
}

void Encoder::writeDouble(double value)
{
    appendBigEndian(m_bytes, value);
}

void Encoder::writeShortString(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // Measured after conversion: 40,000 characters of two bytes each are too long. An empty text
    // is valid and writes two zero bytes, which writeAmf0Object uses to end its members.
    if (utf8.size() > MAX_SHORT_STRING)
        throw base::Error("A name is too long to be sent");
    writeU16(utf8.size());
    writeRaw(utf8);
}

// Takes 64 bits so that a length shifted left to make room for flags reaches the check below
// without being cut off. With one flag bit, a length can be at most 268,435,455.
void Encoder::writeU29(quint64 value)
{
    if (value >> 29)
        throw base::Error("A value is too long to be sent");

    // Seven bits to a byte, except that a fourth byte holds eight.
    const int lastBits = value >> 21 ? 8 : 7;
    // For 300 the shifts 21 and 14 leave nothing and write no byte, 7 writes 2 | 0x80 = 0x82, and
    // the last byte is 300 & 0x7F = 0x2C.
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        // In the four-byte form even a leading zero group is written, as for 0x200000, because the
        // reader takes eight bits only from a fourth byte.
        if (value >> shift || lastBits == 8)
            writeU8(value >> shift | 0x80);
    }
    writeU8(value & ((1 << lastBits) - 1));
}

void Encoder::writeSwitched(const Value& value)
{
    writeMarker(Amf0::SwitchToAmf3);
    writeAmf3(value);
}

void Encoder::writeAmf0(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Null:
        return writeMarker(Amf0::Null);
    case Value::Type::Boolean:
        writeMarker(Amf0::Boolean);
        return writeU8(value.toBool());
    case Value::Type::Number:
        writeMarker(Amf0::Number);
        return writeDouble(value.toNumber());
    case Value::Type::String:
    case Value::Type::Xml:
        return writeAmf0Text(value);
    case Value::Type::Date:
        writeMarker(Amf0::Date);
        writeDouble(value.toDate().toMSecsSinceEpoch());
        return writeU16(0);
    case Value::Type::Bytes:
        // Amf0 has no marker for raw bytes, so this one value changes over to AMF3.
        return writeSwitched(value);
    case Value::Type::Array:
        writeMarker(Amf0::Array);
        writeU32(value.elements().size());
        for (const Value& element : value.elements())
            writeAmf0(element);
        return;
    case Value::Type::Object:
        return writeAmf0Object(value);
    }
}

void Encoder::writeAmf0Text(const Value& value)
{
    const QByteArray utf8 = value.toString().toUtf8();
    // Only strings have a short form. 65,535 bytes still fit it, one more needs the 32-bit length,
    // and XML uses that at any size.
    if (value.isString() && utf8.size() <= MAX_SHORT_STRING) {
        writeMarker(Amf0::String);
        writeU16(utf8.size());
    } else {
        writeMarker(value.isString() ? Amf0::LongString : Amf0::Xml);
        writeU32(utf8.size());
    }
    writeRaw(utf8);
}

void Encoder::writeAmf0Object(const Value& object)
{
    if (object.alias().isEmpty()) {
        writeMarker(Amf0::Object);
    } else {
        writeMarker(Amf0::TypedObject);
        writeShortString(object.alias());
    }
    for (const auto& [name, member] : object.members()) {
        writeShortString(memberName(name));
        writeAmf0(member);
    }
    // The empty name and the end marker together close the object; the reader requires both.
    writeShortString({});
    writeMarker(Amf0::ObjectEnd);
}

void Encoder::writeAmf3(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Null:
        return writeMarker(Amf3::Null);
    case Value::Type::Boolean:
        return writeMarker(value.toBool() ? Amf3::True : Amf3::False);
    case Value::Type::Number:
        return writeAmf3Number(value.toNumber());
    case Value::Type::String:
        writeMarker(Amf3::String);
        return writeAmf3String(value.toString());
    case Value::Type::Date:
        writeMarker(Amf3::Date);
        // A date has no length, so its header is nothing but the inline flag.
        writeU29(INLINE_VALUE);
        return writeDouble(value.toDate().toMSecsSinceEpoch());
    case Value::Type::Xml:
        writeMarker(Amf3::Xml);
        return writeAmf3Bytes(value.toString().toUtf8());
    case Value::Type::Bytes:
        writeMarker(Amf3::Bytes);
        return writeAmf3Bytes(value.toBytes());
    case Value::Type::Array:
        writeMarker(Amf3::Array);
        // Three elements give the header 7. The empty string after it closes the list of named
        // members, which is what lets the reader return a plain array.
        writeU29(value.elements().size() << 1 | INLINE_VALUE);
        writeAmf3String({});
        for (const Value& element : value.elements())
            writeAmf3(element);
        return;
    case Value::Type::Object:
        writeMarker(Amf3::Object);
        return writeAmf3Object(value);
    }
}

void Encoder::writeAmf3Number(double number)
{
    // NaN fails the first comparison and infinity the range, so both go out as doubles, as do
    // fractions and whole numbers outside -268,435,456 to 268,435,455.
    if (number == std::trunc(number) && number >= -INTEGER_SIGN_BIT && number < INTEGER_SIGN_BIT) {
        writeMarker(Amf3::Integer);
        // Keeps the low 29 bits of the two's complement: -1 is sent as 0x1FFFFFFF, and the reader
        // restores the sign.
        writeU29(static_cast<int>(number) & (2 * INTEGER_SIGN_BIT - 1));
    } else {
        writeMarker(Amf3::Double);
        writeDouble(number);
    }
}

void Encoder::writeAmf3Bytes(const QByteArray& bytes)
{
    writeU29(bytes.size() << 1 | INLINE_VALUE);
    writeRaw(bytes);
}

void Encoder::writeAmf3String(const QString& text)
{
    // A clear low bit marks a reference, so the second string in the table is written as 2.
    if (const auto known = m_strings.constFind(text); known != m_strings.cend())
        return writeU29(*known << 1);
    // The empty string gets no number because the reader does not store it either; counting it
    // here would put later references off by one.
    if (!text.isEmpty())
        m_strings.insert(text, m_strings.size());
    writeAmf3Bytes(text.toUtf8());
}

/// A typed record declares its members with its class; a plain object names each beside its value.
void Encoder::writeAmf3Object(const Value& object)
{
    const bool isDynamic = object.alias().isEmpty();
    // A plain object is keyed by its empty alias alone, so all plain objects share one entry. A
    // typed record's key includes the names in order, so the same alias with other members gets a
    // new entry.
    QStringList traits{object.alias()};
    if (!isDynamic) {
        for (const auto& member : object.members())
            traits.append(member.first);
    }

    if (const auto known = m_traits.constFind(traits); known != m_traits.cend()) {
        writeU29(*known << 2 | INLINE_VALUE);
    } else {
        // Registered before the members are written, in step with the reader, so a nested object
        // of the same class can use the reference.
        m_traits.insert(traits, m_traits.size());
        // The alias is not counted as a name. A record with two members gives 2 << 4 | 3 = 0x23, a
        // plain object 0x0B.
        writeU29((traits.size() - 1) << 4 | (isDynamic ? DYNAMIC : 0) | INLINE_TRAITS | INLINE_VALUE);
        for (const QString& name : std::as_const(traits))
            writeAmf3String(name);
    }

    for (const auto& [name, member] : object.members()) {
        if (isDynamic)
            writeAmf3String(memberName(name));
        writeAmf3(member);
    }
    // Only the open list of a plain object needs an end; for a typed record the declared count is
    // enough.
    if (isDynamic)
        writeAmf3String({});
}

} // namespace amf
