/*
 * Builds a node tree from XML by pulling tokens from a QXmlStreamReader. Both entry points derive
 * a text budget from the size of the source: an entity census is held against it before reading,
 * and the builder then charges names, attribute values and texts to it. The builder tracks the
 * open element, the text gathered so far and the depth as elements start and end. Its own limits
 * are raised as reader errors, which end the loop, so they leave by the same throw as malformed
 * input.
 */
#include "platform/xml/Parser.h"

#include "platform/xml/EntityCensus.h"

#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace xml {

namespace {

/// How many characters a document may hold once its entities are expanded.
qsizetype textBudget(qsizetype sourceSize)
{
    // A source of 1000 characters gets 4 * 1000 + 65536 = 69536, so the fixed part dominates for
    // short sources.
    return 4 * sourceSize + 65536;
}

void refuseRunawayEntities(QStringView text, qsizetype sourceSize)
{
    if (!EntityCensus(text, textBudget(sourceSize)).fits())
        throw ParseError("The entities expand to too much text.");
}

} // namespace

class TreeBuilder : QXmlStreamEntityResolver {
public:
    TreeBuilder(QXmlStreamReader& reader, qsizetype sourceSize, WhiteSpace whiteSpace)
        : m_reader(reader), m_whiteSpace(whiteSpace), m_budget(textBudget(sourceSize))
    {
        m_reader.setNamespaceProcessing(false);
        // The reader keeps this pointer, so it must not read on once the builder is gone.
        m_reader.setEntityResolver(this);
    }

    Node build()
    {
        while (!m_reader.atEnd()) {
            switch (m_reader.readNext()) {
            case QXmlStreamReader::StartElement:
                openElement();
                break;
            case QXmlStreamReader::EndElement:
                // The gathered text belongs to the element that ends here, so it goes in before
                // the parent becomes the open one.
                flushText();
                m_open = m_open.parent();
                --m_depth;
                break;
            case QXmlStreamReader::Characters:
                addCharacters();
                break;
            default:
                break;
            }
        }
        if (m_reader.hasError())
            throw ParseError(QString("%1 (line %2)").arg(m_reader.errorString()).arg(m_reader.lineNumber()));
        return m_root;
    }

private:
    /// Authors of XHTML expect this one entity to exist without a DTD.
    QString resolveUndeclaredEntity(const QString& name) override
    {
        // An empty answer makes the reader fail on the undeclared name.
        return name == u"nbsp" ? QString(QChar::Nbsp) : QString();
    }

    void openElement()
    {
        flushText();
        // Raising an error does not throw: this element is still added, and the loop then stops at
        // atEnd().
        if (++m_depth > MAX_DEPTH)
            m_reader.raiseError("The elements are nested too deeply.");

        const QString name = takeName(m_reader.qualifiedName());
        m_open = m_open ? m_open.appendNew(Node::Kind::Element, name) : (m_root = Node::element(name));
        for (const QXmlStreamAttribute& attribute : m_reader.attributes())
            m_open.setAttribute(takeName(attribute.qualifiedName()), take(attribute.value()));
    }

    void addCharacters()
    {
        if (m_reader.isCDATA()) {
            flushText();
            m_open.appendNew(Node::Kind::CData, take(m_reader.text()));
        } else if (m_open) {
            // Gathered rather than appended, since one text may arrive as several tokens. Outside
            // the root there is no element to hold it.
            m_text += take(m_reader.text());
        }
    }

    void flushText()
    {
        // Trimming waits for the whole run, so blanks where two tokens meet survive. Comments do
        // not end a run: the texts on both sides of one become a single node.
        const QString text = m_whiteSpace == WhiteSpace::Trim ? trim(m_text) : m_text;
        if (!text.isEmpty())
            m_open.appendNew(Node::Kind::Text, text);
        m_text.clear();
    }

    /// Qt limits what one entity expands to, but not how often it is used.
    QString take(QStringView text)
    {
        m_budget -= text.size();
        if (m_budget < 0)
            m_reader.raiseError("The entities expand to too much text.");
        return text.toString();
    }

    /// A document repeats a few names thousands of times, so its nodes share one copy of each.
    QString takeName(QStringView name) { return *m_names.insert(take(name)); }

    QXmlStreamReader& m_reader;
    const WhiteSpace m_whiteSpace;
    qsizetype m_budget;
    int m_depth = 0;
    Node m_root;
    Node m_open;
    QString m_text;
    QSet<QString> m_names;
};

Node parse(const QString& text, WhiteSpace whiteSpace)
{
    refuseRunawayEntities(text, text.size());
    // The byte order mark goes first because trim would stop at it. Blanks must go too, as the
    // reader refuses an XML declaration that does not come first.
    QXmlStreamReader reader(text.startsWith(QChar::ByteOrderMark) ? trim(text.sliced(1)) : trim(text));
    return TreeBuilder(reader, text.size(), whiteSpace).build();
}

Node parseBytes(const QByteArray& bytes, WhiteSpace whiteSpace)
{
    // Declarations are ASCII in every encoding that keeps ASCII as it is; UTF-16 and UTF-32 are decoded.
    if (bytes.contains("<!ENTITY")) {
        refuseRunawayEntities(QString::fromUtf8(bytes), bytes.size());
    } else if (const auto encoding = QStringConverter::encodingForData(bytes, u'<');
               encoding && *encoding != QStringConverter::Utf8) {
        refuseRunawayEntities(QString(QStringDecoder(*encoding).decode(bytes)), bytes.size());
    }
    QXmlStreamReader reader(bytes);
    return TreeBuilder(reader, bytes.size(), whiteSpace).build();
}

} // namespace xml
