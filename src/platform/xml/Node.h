#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>
#include <vector>

namespace xml {

struct Attribute {
    QString name;
    QString value;
};

class Node;
using NodeList = std::vector<Node>;

/// A handle to an element or a text of a mutable tree. Copies refer to the same node and compare by
/// identity. A handle keeps its whole tree alive, so it never dangles, even once its node is removed.
///
/// Reading through a null handle gives empty values, so look-ups chain:
/// `root.child("head").child("script").attribute("id")`. Changing one throws.
/// Element names are matched without their namespace prefix.
class Node {
public:
    Node() = default;

    static Node element(const QString& name);
    static Node textNode(const QString& text);
    static Node cdata(const QString& text);

    explicit operator bool() const { return m_data != nullptr; }
    bool operator==(const Node& other) const { return m_data == other.m_data; }
    const void* identity() const { return m_data; }

    bool isElement() const;
    /// True for CDATA sections too.
    bool isText() const;
    bool isCData() const;

    /// As written, with any prefix.
    const QString& name() const;
    QString localName() const;
    bool hasName(QAnyStringView localName) const;
    void setName(const QString& name) const;

    const QList<Attribute>& attributes() const;
    bool hasAttribute(QAnyStringView name) const;
    /// Empty when the attribute is absent.
    QString attribute(QAnyStringView name) const;
    void setAttribute(const QString& name, const QString& value) const;
    void removeAttribute(QAnyStringView name) const;

    /// A text node's text, or that of all text nodes below an element, joined.
    QString text() const;
    /// Replaces a text node's text, or all children of an element.
    void setText(const QString& text) const;

    Node parent() const;
    /// The position among all children of the parent; -1 without a parent.
    qsizetype childIndex() const;
    qsizetype childCount() const;
    /// Null when there is no such child.
    Node childAt(qsizetype index) const;
    /// Elements and texts.
    NodeList children() const;
    /// The first child element of that name.
    Node child(QAnyStringView localName) const;
    /// The child elements of that name; all of them for an empty name.
    NodeList elements(QAnyStringView localName = {}) const;
    /// Likewise at any depth, in document order, without this node.
    NodeList descendants(QAnyStringView localName = {}) const;

    /// Both take `child` out of its present parent first, and return it.
    Node append(const Node& child) const;
    Node insert(qsizetype index, const Node& child) const;
    /// Takes this node out of its parent, if it has one.
    void remove() const;
    void removeChildren() const;

    /// A parentless copy with everything below it.
    Node clone() const;
    /// A parentless copy with the name and attributes but no children.
    Node shallowClone() const;

    /// The markup of this node, with no white space added or taken away.
    QString toXmlString() const;

    /// Goes up with each change to an element of any tree: what was worked out from a tree holds for as long
    /// as this stays the same.
    static quint64 changeCount();

private:
    struct Data;
    struct Arena;
    enum class Kind { Element, Text, CData };
    friend class TreeBuilder;

    Node(std::shared_ptr<Arena> arena, Data* data);
    static Node make(Kind kind, const QString& value);
    /// Cheaper than `append(make(...))`: the child is born in this tree.
    Node appendNew(Kind kind, const QString& value) const;
    Data& writable() const;

    std::shared_ptr<Arena> m_arena;
    Data* m_data = nullptr;
};

inline size_t qHash(const Node& node, size_t seed = 0)
{
    return ::qHash(node.identity(), seed);
}

/// Makes `text` safe as character data or as a double-quoted attribute value.
QString escape(const QString& text);

/// Strips space, tab, CR and LF from both ends. Unlike `QString::trimmed` it keeps no-break spaces.
QString trim(QStringView text);

} // namespace xml

template <>
struct std::hash<xml::Node> {
    size_t operator()(const xml::Node& node) const { return std::hash<const void*>()(node.identity()); }
};

Q_DECLARE_METATYPE(xml::Node)
