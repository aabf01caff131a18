#pragma once

#include "platform/amf/Value.h"
#include "platform/base/Error.h"

#include <QStringList>

#include <optional>

namespace amf {

enum class Amf3 : quint8;

class FormatError : public base::Error {
public:
    using Error::Error;
};

/// Reads values from untrusted bytes. Whatever is truncated, cyclic, too deep or too large throws
/// `FormatError`.
class Decoder {
public:
    /// Both limits count what references stand for, so code may walk any decoded value.
    static constexpr int MAX_DEPTH = 64;
    static constexpr qint64 MAX_VALUES = 1'000'000;
    static constexpr qsizetype MAX_BYTES = 32 * 1024 * 1024;

    /// `bytes` must outlive the decoder.
    explicit Decoder(QByteArrayView bytes);

    Value readAmf0();
    Value readAmf3();

    quint8 readU8();
    quint16 readU16();
    quint32 readU32();
    QString readShortString();
    bool atEnd() const { return m_bytes.isEmpty(); }

    /// References never reach from one header or message of an envelope into another.
    void forgetReferences() { m_tables = {}; }

private:
    struct Referable {
        /// Empty while the value is still being read.
        std::optional<Value> value;
        qint64 valueCount = 0;
        int height = 0;
    };
    using ReferenceTable = std::vector<Referable>;

    struct Traits {
        QString alias;
        QStringList names;
        bool isDynamic = false;
    };

    struct Tables {
        ReferenceTable amf0Objects;
        ReferenceTable amf3Objects;
        std::vector<QString> strings;
        std::vector<Traits> traits;
    };

    QByteArrayView take(qsizetype count);
    double readDouble();
    QDateTime readDate();
    quint32 readU29();

    template <class Read>
    Value readReferable(ReferenceTable& table, Read read);
    Value resolve(const ReferenceTable& table, quint32 index);
    void account(qint64 valueCount, int height);

    Value readAmf0Object(const QString& alias);
    template <class Read>
    Array readElements(quint32 count, Read read);

    QString readAmf3String();
    Value readAmf3Inline(Amf3 marker, quint32 header);
    Value readAmf3Array(quint32 count);
    Value readAmf3Object(quint32 header);
    Value readAmf3Vector(Amf3 marker, quint32 count);
    void readAmf3Members(Members& members);

    QByteArrayView m_bytes;
    Tables m_tables;
    qint64 m_valueCount = 0;
    int m_depth = 0;
    int m_deepest = 0;
};

} // namespace amf
