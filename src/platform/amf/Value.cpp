/*
 * Reads, compares and rebuilds wire values. The conversions switch on `type()`, which is the index
 * of the alternative in `m_data`, so the enumerators and the variant's alternatives must keep the
 * same order. Arrays and objects sit behind shared pointers to const data; look-ups return
 * references into that data, or to a static empty instance when there is nothing to find.
 */
#include "platform/amf/Value.h"

#include "platform/base/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace amf {

struct Value::Object {
    Members members;
    QString alias;
};

namespace {

template <class T>
const T& empty()
{
    // One instance for each type lasts until the program ends, so accessors can return it by
    // reference.
    static const T value;
    return value;
}

auto named(QAnyStringView name)
{
    // Holds only a view of `name`, so it must not outlive the caller's text.
    return [name](const Members::value_type& member) { return QAnyStringView(member.first) == name; };
}

} // namespace

Value::Value(const QDateTime& value)
{
    if (value.isValid())
        m_data = value;
}

Value::Value(Array elements) : m_data(std::make_shared<const Array>(std::move(elements))) {}

Value Value::bytes(QByteArray bytes)
{
    Value value;
    value.m_data.emplace<QByteArray>(std::move(bytes));
    return value;
}

Value Value::object(Members members, QString alias)
{
    Value value;
    value.m_data = std::make_shared<const Object>(Object{std::move(members), std::move(alias)});
    return value;
}

bool Value::toBool() const
{
    switch (type()) {
    case Type::Null:
    case Type::Boolean:
    case Type::Number:
        // Comparing not-a-number with 0 is false, so it counts as false, while -1 counts as true.
        return std::abs(toNumber()) > 0;
    case Type::String:
        // Even the texts "0" and "false" are true.
        return !toString().isEmpty();
    default:
        return true;
    }
}

double Value::toNumber() const
{
    switch (type()) {
    case Type::Null:
        return 0;
    case Type::Boolean:
        return std::get<bool>(m_data);
    case Type::Number:
        return std::get<double>(m_data);
    case Type::String:
        return base::toNumber(toString());
    default:
        return std::numeric_limits<double>::quiet_NaN();
    }
}

int Value::toInt() const
{
    return base::toInt(toNumber());
}

QString Value::toString() const
{
    switch (type()) {
    case Type::Boolean:
        return toBool() ? "true" : "false";
    case Type::Number:
        return base::numberToString(toNumber());
    case Type::String:
        return std::get<QString>(m_data);
    case Type::Xml:
        return std::get<Xml>(m_data).text;
    default:
        return {};
    }
}

QDateTime Value::toDate() const
{
    return type() == Type::Date ? std::get<QDateTime>(m_data).toLocalTime() : QDateTime();
}

QByteArray Value::toBytes() const
{
    return type() == Type::Bytes ? std::get<QByteArray>(m_data) : QByteArray();
}

const Array& Value::elements() const
{
    return isArray() ? *std::get<std::shared_ptr<const Array>>(m_data) : empty<Array>();
}

const Value& Value::at(qsizetype index) const
{
    // Both branches are const lvalues, so this is a reference and not a copy; it must not outlive
    // the array.
    return index >= 0 && index < std::ssize(elements()) ? elements()[index] : empty<Value>();
}

const Members& Value::members() const
{
    return isObject() ? std::get<std::shared_ptr<const Object>>(m_data)->members : empty<Members>();
}

const QString& Value::alias() const
{
    return isObject() ? std::get<std::shared_ptr<const Object>>(m_data)->alias : empty<QString>();
}

bool Value::has(QAnyStringView name) const
{
    return std::ranges::any_of(members(), named(name));
}

const Value& Value::operator[](QAnyStringView name) const
{
    const auto member = std::ranges::find_if(members(), named(name));
    return member != members().end() ? member->second : empty<Value>();
}

Value Value::with(const QString& name, Value value) const
{
    // A replaced member keeps its place and a new one goes last, which matters because equality
    // heeds order. Anything but an object starts with no members, so the result holds just this
    // one.
    Members changed = members();
    if (const auto member = std::ranges::find_if(changed, named(name)); member != changed.end())
        member->second = std::move(value);
    else
        changed.emplace_back(name, std::move(value));
    return object(std::move(changed), alias());
}

bool Value::operator==(const Value& other) const
{
    // The variant would compare shared pointers by address, so arrays and objects are compared by
    // content first. Values of different types are unequal: 0 is not `false`.
    if (isArray() && other.isArray())
        return elements() == other.elements();
    if (isObject() && other.isObject())
        return alias() == other.alias() && members() == other.members();
    return m_data == other.m_data;
}

} // namespace amf
