#pragma once

#include <QtGlobal>

namespace amf {

/// The byte that begins a value in each version of the format.
enum class Amf0 : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    AssociativeArray = 0x08,
    ObjectEnd = 0x09,
    Array = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    Xml = 0x0F,
    TypedObject = 0x10,
    SwitchToAmf3 = 0x11,
};

enum class Amf3 : quint8 {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0A,
    Xml = 0x0B,
    Bytes = 0x0C,
    IntVector = 0x0D,
    UnsignedVector = 0x0E,
    DoubleVector = 0x0F,
    ObjectVector = 0x10,
};

/// The low bits of the variable-length integer that follows an AMF3 marker.
inline constexpr quint32 INLINE_VALUE = 0b0001;
inline constexpr quint32 INLINE_TRAITS = 0b0010;
inline constexpr quint32 EXTERNALIZED = 0b0100;
inline constexpr quint32 DYNAMIC = 0b1000;

/// AMF3 integers have 29 bits and a sign.
inline constexpr int INTEGER_SIGN_BIT = 1 << 28;

} // namespace amf
