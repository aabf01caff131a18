/*
 * Implements an XML tree behind light handles: a Node is a pointer to its data plus a shared
 * reference to the arena that owns it. Links between nodes are raw pointers, so linked nodes must
 * have the same final owner; insert() merges arenas for that, and appendNew() allocates in the
 * current owner. Removing a node only unlinks it, and its memory lives until the last handle to
 * the arena is gone. Reading through an empty handle gives empty results, while changing through
 * one throws.
 */
#include "platform/xml/Node.h"

#include "platform/base/Error.h"

#include <algorithm>
#include <atomic>

namespace xml {

struct Node::Data {
    Kind kind;
    /// The name of an element, or the text of a text node.
    QString value;
    QList<Attribute> attributes;
    Data* parent = nullptr;
    std::vector<Data*> children;

    // An empty name matches any element. Otherwise the prefix is ignored: in "a:b" the colon is at
    // 1 and "b" is compared, and without a colon indexOf gives -1, so the whole name is.
    bool isNamed(QAnyStringView localName) const
    {
        return kind == Kind::Element &&
               (localName.isEmpty() || QStringView(value).sliced(value.indexOf(':') + 1) == localName);
    }

    /// Visits everything below this node in document order.
    template <class Visit>
    void walk(Visit visit) const
    {
        // An explicit stack keeps deep trees from exhausting the call stack. Children are pushed
        // in reverse so that the first is popped first: for a, which holds b, and its sibling c,
        // the order is a, b, c.
        std::vector<Data*> pending(children.rbegin(), children.rend());
        while (!pending.empty()) {
            Data* node = pending.back();
            pending.pop_back();
            visit(node);
            pending.insert(pending.end(), node->children.rbegin(), node->children.rend());
        }
    }
};

/// Owns the nodes of a tree. When a node moves to another tree, the smaller arena hands its nodes to the
/// larger one and from then on only keeps that one alive for its own handles.
struct Node::Arena {
    // Each node has its own allocation, so the raw pointers stay valid when this vector grows or
    // its contents move to another arena.
    std::vector<std::unique_ptr<Data>> nodes;
    std::shared_ptr<Arena> heir;

    // Follows the heirs to the arena that holds the nodes now. A handle may still refer to one
    // that was emptied by a merge, so nodes must be added to this result only.
    static std::shared_ptr<Arena> owner(std::shared_ptr<Arena> arena)
    {
        while (arena->heir)
            arena = arena->heir;
        return arena;
    }

    static void merge(const std::shared_ptr<Arena>& first, const std::shared_ptr<Arena>& second)
    {
        auto larger = owner(first);
        auto smaller = owner(second);
        if (larger == smaller)
            return;
        // Moving the smaller side bounds the work: a node moves only into an arena at least as
        // large as its own, so at most about log2(n) times for n nodes.
        if (larger->nodes.size() < smaller->nodes.size())
            std::swap(larger, smaller);
        std::move(smaller->nodes.begin(), smaller->nodes.end(), std::back_inserter(larger->nodes));
        smaller->nodes.clear();
        // The reference runs one way, from the emptied arena to the full one, and only between two
        // final owners, so no cycle can keep them alive.
        smaller->heir = larger;
    }

    Data* add(Kind kind, const QString& value)
    {
        return nodes.emplace_back(new Data{.kind = kind, .value = value}).get();
    }
};

Node::Node(std::shared_ptr<Arena> arena, Data* data) : m_arena(std::move(arena)), m_data(data) {}

Node Node::make(Kind kind, const QString& value)
{
    const auto arena = std::make_shared<Arena>();
    return {arena, arena->add(kind, value)};
}

Node Node::element(const QString& name)
{
    return make(Kind::Element, name);
}

Node Node::textNode(const QString& text)
{
    return make(Kind::Text, text);
}

Node Node::cdata(const QString& text)
{
    return make(Kind::CData, text);
}

namespace {

// One counter serves all trees. Relaxed order is enough for a bare count; it does not make the
// trees themselves usable from several threads.
std::atomic<quint64> changes;

} // namespace

quint64 Node::changeCount()
{
    return changes.load(std::memory_order_relaxed);
}

Node::Data& Node::writable() const
{
    // The check comes before the count, so a refused call on an empty handle is not counted. A
    // counted call need not alter anything, such as setName() on a text or remove() on a root.
    if (!m_data)
        throw base::Error("Attempted to change an XML node that does not exist");
    changes.fetch_add(1, std::memory_order_relaxed);
    return *m_data;
}

bool Node::isElement() const
{
    return m_data && m_data->kind == Kind::Element;
}

bool Node::isText() const
{
    return m_data && m_data->kind != Kind::Element;
}

bool Node::isCData() const
{
    return m_data && m_data->kind == Kind::CData;
}

const QString& Node::name() const
{
    // The result is a reference, so the empty name must outlive the call.
    static const QString none;
    return isElement() ? m_data->value : none;
}

QString Node::localName() const
{
    return name().mid(name().indexOf(':') + 1);
}

bool Node::hasName(QAnyStringView localName) const
{
    // Unlike child() and elements(), an empty name matches nothing here.
    return m_data && !localName.isEmpty() && m_data->isNamed(localName);
}

void Node::setName(const QString& name) const
{
    if (writable().kind == Kind::Element)
        m_data->value = name;
}

const QList<Attribute>& Node::attributes() const
{
    static const QList<Attribute> none;
    return m_data ? m_data->attributes : none;
}

bool Node::hasAttribute(QAnyStringView name) const
{
    return std::any_of(attributes().begin(), attributes().end(),
                       [name](const Attribute& attribute) { return attribute.name == name; });
}

QString Node::attribute(QAnyStringView name) const
{
    for (const Attribute& attribute : attributes()) {
        if (attribute.name == name)
            return attribute.value;
    }
    // A missing attribute reads like an empty one; hasAttribute() tells them apart. Names are
    // compared whole, prefix included.
    return {};
}

void Node::setAttribute(const QString& name, const QString& value) const
{
    for (Attribute& attribute : writable().attributes) {
        if (attribute.name == name) {
            attribute.value = value;
            return;
        }
    }
    m_data->attributes.append({name, value});
}

void Node::removeAttribute(QAnyStringView name) const
{
    writable().attributes.removeIf([name](const Attribute& attribute) { return attribute.name == name; });
}

QString Node::text() const
{
    if (!isElement())
        return m_data ? m_data->value : QString();

    QString text;
    // Texts and CDATA sections at any depth are joined in document order: a p holding "a", a b
    // with "c", and then "d" gives "acd".
    m_data->walk([&](const Data* node) {
        if (node->kind != Kind::Element)
            text += node->value;
    });
    return text;
}

void Node::setText(const QString& text) const
{
    if (isText()) {
        m_data->value = text;
        return;
    }
    removeChildren();
    // An empty text adds no child, so the element is written as an empty tag. The old children are
    // only detached, and handles to them still work.
    if (!text.isEmpty())
        appendNew(Kind::Text, text);
}

Node Node::parent() const
{
    return m_data && m_data->parent ? Node(m_arena, m_data->parent) : Node();
}

qsizetype Node::childIndex() const
{
    if (!m_data || !m_data->parent)
        return -1;
    const auto& siblings = m_data->parent->children;
    return std::find(siblings.begin(), siblings.end(), m_data) - siblings.begin();
}

qsizetype Node::childCount() const
{
    return m_data ? std::ssize(m_data->children) : 0;
}

Node Node::childAt(qsizetype index) const
{
    return index >= 0 && index < childCount() ? Node(m_arena, m_data->children[index]) : Node();
}

NodeList Node::children() const
{
    NodeList nodes;
    nodes.reserve(childCount());
    for (qsizetype i = 0; i < childCount(); ++i)
        nodes.push_back(childAt(i));
    return nodes;
}

Node Node::child(QAnyStringView localName) const
{
    for (qsizetype i = 0; i < childCount(); ++i) {
        if (m_data->children[i]->isNamed(localName))
            return childAt(i);
    }
    return {};
}

NodeList Node::elements(QAnyStringView localName) const
{
    NodeList nodes;
    for (qsizetype i = 0; i < childCount(); ++i) {
        if (m_data->children[i]->isNamed(localName))
            nodes.push_back(childAt(i));
    }
    return nodes;
}

NodeList Node::descendants(QAnyStringView localName) const
{
    NodeList nodes;
    if (m_data) {
        m_data->walk([&](Data* node) {
            if (node->isNamed(localName))
                nodes.push_back({m_arena, node});
        });
    }
    return nodes;
}

Node Node::append(const Node& child) const
{
    // When the child is already in this node the count includes it. Appending the first of three
    // asks for index 3, but two remain after its removal, and insert() clamps to 2.
    return insert(childCount(), child);
}

Node Node::insert(qsizetype index, const Node& child) const
{
    Data& adopted = child.writable();
    // The walk starts at this node and goes up to the root; meeting the child on the way would
    // mean a cycle. Both handles are checked before anything is unlinked, so a throw leaves the
    // trees as they were.
    for (const Data* ancestor = &writable(); ancestor; ancestor = ancestor->parent) {
        if (ancestor == &adopted || ancestor->kind != Kind::Element)
            throw base::Error("An XML node cannot be put inside itself or inside a text");
    }

    // The index counts the children left after this removal: with a, b, c, inserting a at 2 gives
    // b, c, a.
    child.remove();
    // From here on the nodes point at each other, so one arena must keep both sides alive
    // whichever handle is dropped first.
    Arena::merge(m_arena, child.m_arena);
    adopted.parent = m_data;
    m_data->children.insert(m_data->children.begin() + std::clamp<qsizetype>(index, 0, childCount()),
                            &adopted);
    return child;
}

Node Node::appendNew(Kind kind, const QString& value) const
{
    Data& self = writable();
    Data* child = Arena::owner(m_arena)->add(kind, value);
    child->parent = &self;
    self.children.push_back(child);
    return {m_arena, child};
}

void Node::remove() const
{
    // The node becomes the root of its own subtree but stays in the same arena. Without a parent
    // there is nothing to unlink.
    if (Data* parent = std::exchange(writable().parent, nullptr))
        std::erase(parent->children, m_data);
}

void Node::removeChildren() const
{
    // The list is moved out first, leaving this node empty; each child keeps its own subtree.
    for (Data* child : std::exchange(writable().children, {}))
        child->parent = nullptr;
}

Node Node::shallowClone() const
{
    if (!m_data)
        return {};
    // The copy starts an arena of its own, so it does not keep the original tree alive.
    Node copy = make(m_data->kind, m_data->value);
    copy.m_data->attributes = m_data->attributes;
    return copy;
}

Node Node::clone() const
{
    Node root = shallowClone();
    if (!root)
        return root;

    std::vector<std::pair<const Data*, Node>> pending{{m_data, root}};
    while (!pending.empty()) {
        // The pair is copied, not referenced, as pop_back() destroys it and emplace_back() may
        // move the rest. The order in which subtrees are taken does not matter, since each copy is
        // appended under its own parent.
        const auto [original, copy] = pending.back();
        pending.pop_back();
        for (const Data* child : original->children) {
            Node childCopy = copy.appendNew(child->kind, child->value);
            childCopy.m_data->attributes = child->attributes;
            pending.emplace_back(child, std::move(childCopy));
        }
    }
    return root;
}

QString Node::toXmlString() const
{
    // A CDATA section ends at the first "]]>", so one inside the text is split: "]]" ends one
    // section and ">" begins the next. This test must come first, because a CDATA node is no
    // element either and would be escaped below.
    if (isCData())
        return "<![CDATA[" + text().replace("]]>", "]]]]><![CDATA[>") + "]]>";
    if (!isElement())
        return text().replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");

    QString markup = '<' + name();
    for (const Attribute& attribute : attributes())
        markup += ' ' + attribute.name + "=\"" + escape(attribute.value) + '"';
    if (childCount() == 0)
        return markup + "/>";

    markup += '>';
    for (const Node& child : children())
        markup += child.toXmlString();
    return markup + "</" + name() + '>';
}

QString escape(const QString& text)
{
    // A parser turns raw line breaks and tabs in an attribute into spaces, so they are written as
    // character references. They are replaced after the HTML escaping, which would otherwise
    // escape their ampersands.
    return text.toHtmlEscaped().replace('\n', "&#10;").replace('\r', "&#13;").replace('\t', "&#9;");
}

QString trim(QStringView text)
{
    // Only the four white space characters of XML count, so a no-break space stays, which
    // QString::trimmed() would remove.
    const auto isBlank = [](QChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text.toString();
}

} // namespace xml
