/*
 * Turns AMF0 and AMF3 bytes into Value trees by cutting big-endian pieces off the front of
 * m_bytes. The two public value readers dispatch on a marker byte and call themselves again for
 * nested content, while m_tables collects what later references may point to. Entries must be
 * stored in the order in which the sender numbered them, or references would resolve to the wrong
 * value. Counts and depth run through account; forgetReferences clears the tables but not these
 * totals, so the limits span everything one decoder reads.
 */
#include "platform/amf/Decoder.h"

#include "platform/amf/Markers.h"

#include <QtEndian>

#include <cmath>

namespace amf {

namespace {

/// A hundred million days either side of 1970.
constexpr double MAX_DATE_MILLISECONDS = 8.64e15;

// The one bounds check for indices taken from the message; strings, traits and referable values
// all pass through it.
template <class Entry>
const Entry& entryAt(const std::vector<Entry>& table, quint32 index)
{
    if (index >= table.size())
        throw FormatError("A reference points at nothing");
    return table[index];
}

[[noreturn]] void refuseMarker(quint8 marker)
{
    throw FormatError(QString("Unsupported type marker %1").arg(marker));
}

} // namespace

Decoder::Decoder(QByteArrayView bytes) : m_bytes(bytes)
{
    if (bytes.size() > MAX_BYTES)
        throw FormatError("The message is too large");
}

// Advances m_bytes past the piece and returns it as a view into the caller's buffer, not a copy.
// All reading ends up here, so this check covers every length in the message. A negative count can
// arise where qsizetype has 32 bits and a large quint32 is passed in.
QByteArrayView Decoder::take(qsizetype count)
{
    if (count < 0 || count > m_bytes.size())
        throw FormatError("The message ends too early");
    return std::exchange(m_bytes, m_bytes.sliced(count)).first(count);
}

quint8 Decoder::readU8()
{
    return static_cast<quint8>(take(1).front());
}

quint16 Decoder::readU16()
{
    return qFromBigEndian<quint16>(take(2).data());
}

quint32 Decoder::readU32()
{
    return qFromBigEndian<quint32>(take(4).data());
}

double Decoder::readDouble()
{
    return qFromBigEndian<double>(take(8).data());
}

QString Decoder::readShortString()
{
    return QString::fromUtf8(take(readU16()));
}

QDateTime Decoder::readDate()
{
    const double milliseconds = readDouble();
    // Tested before the cast below, since converting NaN or a double beyond the range of qint64 is
    // undefined. Such a date becomes a null QDateTime, not an error.
    if (std::isnan(milliseconds) || std::abs(milliseconds) > MAX_DATE_MILLISECONDS)
        return {};
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds), Qt::UTC);
}

// The high bit of each of the first three bytes says that another follows; a fourth byte gives all
// eight of its bits, which makes 29. The bytes 0x81 0x00 give 1 << 7 | 0 = 128.
quint32 Decoder::readU29()
{
    quint32 value = 0;
    for (int i = 0; i < 3; ++i) {
        const quint8 byte = readU8();
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return value;
    }
    return value << 8 | readU8();
}

// Adds to the running total and records the deepest level reached, with height measured from the
// current depth. Throws as soon as either limit is passed, so callers invoke it before they read
// or copy what they announce.
void Decoder::account(qint64 valueCount, int height)
{
    m_valueCount += valueCount;
    m_deepest = std::max(m_deepest, m_depth + height);
    if (m_valueCount > MAX_VALUES)
        throw FormatError("The message holds too many values");
    if (m_deepest > MAX_DEPTH)
        throw FormatError("The message is nested too deeply");
}

// Reads a container while measuring it, so that resolve can charge the same cost again for each
// reference. An array of three numbers gets a valueCount of 3 and a height of 1; the array itself
// was already counted by the caller.
template <class Read>
Value Decoder::readReferable(ReferenceTable& table, Read read)
{
    // The slot is taken before the content is read, because an outer value is numbered before
    // those inside it. It is kept as an index, since nested reads can grow the table and move its
    // entries.
    const size_t index = table.size();
    table.emplace_back();
    const qint64 countBefore = m_valueCount;
    // m_deepest restarts at the current depth to measure this value alone; the earlier maximum is
    // merged back in at the end.
    const int deepestBefore = std::exchange(m_deepest, m_depth);
    // Throws before read descends any further, which also bounds the recursion on the stack.
    account(0, 1);

    ++m_depth;
    const Value value = read();
    --m_depth;

    table[index] = {value, m_valueCount - countBefore, m_deepest - m_depth};
    m_deepest = std::max(m_deepest, deepestBefore);
    return value;
}

Value Decoder::resolve(const ReferenceTable& table, quint32 index)
{
    const Referable& entry = entryAt(table, index);
    // The slot is still empty while its value is being read, so a reference met in that time comes
    // from inside the value itself.
    if (!entry.value)
        throw FormatError("A value contains itself");
    // Charges the full expanded size. Otherwise thirty levels that each hold the previous one
    // twice would stand for over a billion values in a short message.
    account(entry.valueCount, entry.height);
    return *entry.value;
}

/// Reserves nothing: the count is the sender's claim.
template <class Read>
Array Decoder::readElements(quint32 count, Read read)
{
    Array elements;
    // A count that is too high ends in an error from take, as each element uses up at least one
    // byte.
    while (elements.size() < count)
        elements.push_back(read());
    return elements;
}

Value Decoder::readAmf0()
{
    account(1, 0);
    const quint8 marker = readU8();
    switch (static_cast<Amf0>(marker)) {
    case Amf0::Number:
        return readDouble();
    case Amf0::Boolean:
        return readU8() != 0;
    case Amf0::String:
        return readShortString();
    case Amf0::LongString:
        return QString::fromUtf8(take(readU32()));
    case Amf0::Xml:
        return Xml{QString::fromUtf8(take(readU32()))};
    case Amf0::Null:
    case Amf0::Undefined:
    case Amf0::Unsupported:
        return {};
    case Amf0::Date: {
        const QDateTime date = readDate();
        readU16(); // The time zone, which is reserved.
        return date;
    }
    case Amf0::Reference:
        return resolve(m_tables.amf0Objects, readU16());
    case Amf0::AssociativeArray:
        readU32(); // Only a hint at the number of members.
        [[fallthrough]];
    case Amf0::Object:
        return readAmf0Object({});
    case Amf0::TypedObject:
        return readAmf0Object(readShortString());
    case Amf0::Array:
        return readReferable(m_tables.amf0Objects,
                             [this] { return readElements(readU32(), [this] { return readAmf0(); }); });
    case Amf0::SwitchToAmf3:
        return readAmf3();
    default:
        refuseMarker(marker);
    }
}

Value Decoder::readAmf0Object(const QString& alias)
{
    return readReferable(m_tables.amf0Objects, [&] {
        Members members;
        // An empty name closes the list, and the end marker must follow it directly.
        for (QString name; !(name = readShortString()).isEmpty();)
            members.emplace_back(name, readAmf0());
        if (static_cast<Amf0>(readU8()) != Amf0::ObjectEnd)
            throw FormatError("An object has no end marker");
        return Value::object(std::move(members), alias);
    });
}

Value Decoder::readAmf3()
{
    account(1, 0);
    const auto marker = static_cast<Amf3>(readU8());
    switch (marker) {
    case Amf3::Undefined:
    case Amf3::Null:
        return {};
    case Amf3::False:
    case Amf3::True:
        return marker == Amf3::True;
    case Amf3::Integer:
        // Extends the sign of a 29-bit number. 0x1FFFFFFF becomes 0x0FFFFFFF after the XOR, and
        // subtracting 0x10000000 gives -1; 5 comes out as 5.
        return (static_cast<int>(readU29()) ^ INTEGER_SIGN_BIT) - INTEGER_SIGN_BIT;
    case Amf3::Double:
        return readDouble();
    case Amf3::String:
        return readAmf3String();
    default:
        break;
    }
    // Refused here because readAmf3Inline treats whatever it does not name as a vector.
    if (marker > Amf3::ObjectVector)
        refuseMarker(static_cast<quint8>(marker));

    const quint32 header = readU29();
    // With the low bit clear, the rest is an index: a header of 4 points at entry 2.
    if (!(header & INLINE_VALUE))
        return resolve(m_tables.amf3Objects, header >> 1);
    return readReferable(m_tables.amf3Objects, [&] { return readAmf3Inline(marker, header); });
}

Value Decoder::readAmf3Inline(Amf3 marker, quint32 header)
{
    const quint32 length = header >> 1;
    switch (marker) {
    case Amf3::Xml:
    case Amf3::XmlDocument:
        return Xml{QString::fromUtf8(take(length))};
    case Amf3::Date:
        return readDate();
    case Amf3::Bytes:
        // Copied, because the value may outlive the buffer that the view points into.
        return Value::bytes(take(length).toByteArray());
    case Amf3::Array:
        return readAmf3Array(length);
    case Amf3::Object:
        return readAmf3Object(header);
    default:
        return readAmf3Vector(marker, length);
    }
}

QString Decoder::readAmf3String()
{
    const quint32 header = readU29();
    if (!(header & INLINE_VALUE))
        return entryAt(m_tables.strings, header >> 1);
    // The empty string takes no place in the table. Storing it would shift the index of each later
    // string.
    if (header == INLINE_VALUE)
        return {};
    return m_tables.strings.emplace_back(QString::fromUtf8(take(header >> 1)));
}

void Decoder::readAmf3Members(Members& members)
{
    for (QString name; !(name = readAmf3String()).isEmpty();)
        members.emplace_back(name, readAmf3());
}

// Named members come first, up to an empty name, then the counted elements. If there are names,
// the result is an object in which the elements follow under their indices: a member "a" and two
// elements give "a", "0" and "1".
Value Decoder::readAmf3Array(quint32 count)
{
    Members members;
    readAmf3Members(members);
    Array elements = readElements(count, [this] { return readAmf3(); });
    if (members.empty())
        return elements;

    for (size_t index = 0; index < elements.size(); ++index)
        members.emplace_back(QString::number(index), elements[index]);
    return Value::object(std::move(members));
}

// The header carries flags in its low four bits and the number of declared names above them. 0x2B
// means inline value, inline traits, dynamic, and two names. If the traits are not inline, the
// bits from the third up are an index into the table of traits.
Value Decoder::readAmf3Object(quint32 header)
{
    Traits traits;
    if (header & INLINE_TRAITS) {
        traits = {.alias = readAmf3String(), .isDynamic = (header & DYNAMIC) != 0};
        if (header & EXTERNALIZED)
            throw FormatError("The class " + traits.alias + " has an encoding of its own");
        for (quint32 remaining = header >> 4; remaining > 0; --remaining) {
            // Names count towards the limit too, since each may take a single byte as a string
            // reference.
            account(1, 0);
            traits.names.append(readAmf3String());
        }
        // Stored before the member values are read, so that a nested object of the same class can
        // already refer to it.
        m_tables.traits.push_back(traits);
    } else {
        // A copy, because reading the members may add traits and move the table's entries.
        traits = entryAt(m_tables.traits, header >> 2);
    }

    Members members;
    for (const QString& name : std::as_const(traits.names))
        members.emplace_back(name, readAmf3());
    if (traits.isDynamic)
        readAmf3Members(members);
    return Value::object(std::move(members), traits.alias);
}

Value Decoder::readAmf3Vector(Amf3 marker, quint32 count)
{
    readU8(); // Whether the length is fixed.
    if (marker == Amf3::ObjectVector) {
        readAmf3String(); // The class of the elements.
        return readElements(count, [this] { return readAmf3(); });
    }
    // Plain numbers do not pass through readAmf3, which would count them, so the whole claim is
    // charged before the first one is read.
    account(count, 0);
    return readElements(count, [&]() -> double {
        if (marker == Amf3::DoubleVector)
            return readDouble();
        const quint32 bits = readU32();
        // The same 32 bits 0xFFFFFFFF give -1 in an IntVector and 4294967295 in an UnsignedVector.
        return marker == Amf3::IntVector ? static_cast<qint32>(bits) : static_cast<double>(bits);
    });
}

} // namespace amf
