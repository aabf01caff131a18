#pragma once

#include "platform/amf/Value.h"

#include <QHash>
#include <QStringList>

namespace amf {

/// Writes values. Repeated AMF3 strings and class descriptions become references.
/// Throws `base::Error` for what the format cannot hold.
class Encoder {
public:
    void writeAmf0(const Value& value);
    void writeAmf3(const Value& value);
    /// An AMF3 value in a place where AMF0 is expected.
    void writeSwitched(const Value& value);

    void writeU8(quint8 value);
    void writeU16(quint16 value);
    void writeU32(quint32 value);
    void writeShortString(const QString& text);
    void writeRaw(const QByteArray& bytes) { m_bytes += bytes; }

    const QByteArray& bytes() const { return m_bytes; }

private:
    template <class Marker>
    void writeMarker(Marker marker);
    void writeDouble(double value);
    void writeU29(quint64 value);

    void writeAmf0Text(const Value& value);
    void writeAmf0Object(const Value& object);

    void writeAmf3Number(double number);
    void writeAmf3Bytes(const QByteArray& bytes);
    void writeAmf3String(const QString& text);
    void writeAmf3Object(const Value& object);

    QByteArray m_bytes;
    QHash<QString, quint32> m_strings;
    /// Keyed by the alias followed by the member names.
    QHash<QStringList, quint32> m_traits;
};

} // namespace amf
