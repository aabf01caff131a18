#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

namespace amf {

class Value;
using Array = std::vector<Value>;
using Members = std::vector<std::pair<QString, Value>>;

/// An XML document as it travels: its text.
struct Xml {
    QString text;

    bool operator==(const Xml&) const = default;
};

/// One value of the wire format. It is immutable, cheap to copy and never cyclic.
///
/// Reading is lenient, as servers are loose about types: "12" reads as a number, 12 as a text, and what is
/// not there as empty, so look-ups chain: `result["account"]["titles"].at(0)["productCode"].toString()`.
class Value {
public:
    enum class Type { Null, Boolean, Number, String, Date, Xml, Bytes, Array, Object };

    /// The wire's "undefined" is null too.
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : m_data(value) {}
    Value(int value) : m_data(static_cast<double>(value)) {}
    Value(qint64 value) : m_data(static_cast<double>(value)) {}
    Value(double value) : m_data(value) {}
    Value(const char* value) : m_data(QString(value)) {}
    Value(QString value) : m_data(std::move(value)) {}
    /// An invalid date is null.
    Value(const QDateTime& value);
    Value(Xml value) : m_data(std::move(value)) {}
    Value(Array elements);
    /// Pointers would otherwise pass for booleans.
    Value(const void*) = delete;

    static Value bytes(QByteArray bytes);
    /// With a class alias it is a typed record.
    static Value object(Members members = {}, QString alias = {});

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    /// False for null, false, 0, not-a-number and the empty text.
    bool toBool() const;
    /// Null is 0; what is no number is not-a-number.
    double toNumber() const;
    /// What is no number is 0.
    int toInt() const;
    /// The text of a string, XML document, number or boolean; else empty.
    QString toString() const;
    /// In local time; invalid unless this is a date.
    QDateTime toDate() const;
    QByteArray toBytes() const;

    /// Empty unless this is an array.
    const Array& elements() const;
    /// Null when there is no such element.
    const Value& at(qsizetype index) const;

    /// Empty unless this is an object. An associative array arrives as an object.
    const Members& members() const;
    const QString& alias() const;
    bool has(QAnyStringView name) const;
    /// Null when there is no such member.
    const Value& operator[](QAnyStringView name) const;
    /// A copy of this object with one member set.
    Value with(const QString& name, Value value) const;

    /// By content; the order of members counts.
    bool operator==(const Value& other) const;

private:
    struct Object;

    std::variant<std::monostate, bool, double, QString, QDateTime, Xml, QByteArray,
                 std::shared_ptr<const Array>, std::shared_ptr<const Object>>
        m_data;
};

/// For a text that is unset while it is empty.
inline Value textOrNull(const QString& text)
{
    return text.isEmpty() ? Value() : text;
}

} // namespace amf
