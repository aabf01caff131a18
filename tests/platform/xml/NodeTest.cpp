/*
 * Checks the XML parser and the node handles it returns: what survives a round trip, how handles
 * share and move parts of a tree, and which documents are refused. The entity tests measure memory
 * as well as errors, because a document must be turned down before its entities are expanded, not
 * after.
 */
#include "platform/xml/Parser.h"
#include "tests/support/Testing.h"

using xml::Node;

TEST(XmlTree, ParsesTrimsAndWritesBack)
{
    // The three children are p:b, c and b, as the comment is not counted. Names match without
    // their prefix, so "b" finds both p:b and b. Trimming takes the blanks and the line break but
    // leaves the non-breaking space, and CDATA is not trimmed.
    const Node root = xml::parse("\n<?xml version='1.0'?><a xmlns='urn:x' t='1 &lt; \"2\"&#10;'> <!-- c -->"
                                 "<p:b> x &amp; y&#160;\n</p:b><c><![CDATA[ <raw> ]]></c><b>&nbsp;</b></a>");

    EXPECT_EQ(root.childCount(), 3);
    EXPECT_EQ(root.child("b").text(), "x & y\u00a0");
    EXPECT_EQ(root.elements("b").back().text(), "\u00a0");
    EXPECT_EQ(root.child("c").text(), " <raw> ");
    // The line break in the attribute must be written as a character reference, since a bare one
    // would be read back as a space.
    EXPECT_EQ(xml::parse(root.toXmlString()).attribute("t"), "1 < \"2\"\n");
    EXPECT_EQ(xml::parse(root.toXmlString()).toXmlString(), root.toXmlString());
    // One space before b and " x " after it join to "  x ".
    EXPECT_EQ(xml::parse("<a> <b/> x </a>", xml::WhiteSpace::Preserve).text(), "  x ");
    // A missing child is an empty node that can be asked further, so a chain of lookups needs no
    // checks.
    EXPECT_EQ(root.child("missing").child("deeper").attribute("id"), "");
}

TEST(XmlTree, HandlesKeepTheirIdentityAndTheirTreeAlive)
{
    // The root handle is a temporary, so from here on the leaf alone keeps its ancestors alive.
    Node leaf = xml::parse("<a><b><c id='1'/></b></a>").descendants("c").front();
    EXPECT_EQ(leaf.parent().parent().name(), "a");

    const Node oldParent = leaf.parent();
    // Inserting a node that already has a parent moves it, which leaves the old parent empty.
    xml::parse("<other><x/><y/><z/><w/></other>").insert(1, leaf);
    EXPECT_EQ(oldParent.childCount(), 0);
    EXPECT_EQ(leaf.parent().name(), "other");
    EXPECT_EQ(leaf.parent().childAt(1), leaf);

    const Node copy = leaf.parent().clone();
    leaf.setAttribute("id", "2");
    leaf.remove();
    EXPECT_FALSE(leaf.parent());
    EXPECT_EQ(copy.child("c").attribute("id"), "1");
    // Appending a tree to its own descendant would make a cycle, so it is refused.
    EXPECT_THROW(copy.child("c").append(copy), base::Error);
}

TEST(XmlTree, RefusesMalformedAndRunawayDocuments)
{
    const QString big = "<!DOCTYPE a [<!ENTITY e '" + QString(3000, 'x') + "'>]>";
    // Besides plain syntax errors: nesting 1000 deep, 2000 uses of a 3000-character entity, which
    // make 6 million characters, and two entities that refer to each other.
    for (const QString& text :
         QStringList{"", "plain text", "<a><b></a>", "<a/><b/>", "<a>&unknown;</a>",
                     QString("<a>").repeated(1000) + QString("</a>").repeated(1000),
                     big + "<a>" + QString("&e;").repeated(2000) + "</a>",
                     "<!DOCTYPE a [<!ENTITY x '&y;&y;'><!ENTITY y '&x;&x;'>]><a>&x;</a>"}) {
        EXPECT_THROW(xml::parse(text), xml::ParseError) << text.left(60).toStdString();
    }

    // An external entity is not an error, but nothing is loaded for it and it adds no text.
    EXPECT_EQ(xml::parse("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>").text(), "");
}

TEST(XmlTree, RefusesEntitiesThatWouldExpandPastTheBudgetBeforeExpandingThem)
{
    // Each document is 3 MB; expanded, each would take gigabytes.
    const QString text4000(4000, 'x');
    const QString entity = "<!ENTITY e '" + text4000 + "'>";
    const QString uses = QString("&e;").repeated(1'000'000);
    // The uses stand in text, in an attribute, in a default attribute value, behind a parameter
    // entity and behind an entity that leads to another. In the last, &#38; becomes an ampersand
    // on declaration, so e is short itself and its size shows only through f.
    const QStringList documents{
        "<!DOCTYPE a [" + entity + "]><a>" + uses + "</a>",
        "<!DOCTYPE a [" + entity + "]><a b='" + uses + "'/>",
        "<!DOCTYPE a [" + entity + "<!ATTLIST a b CDATA '" + uses + "'>]><a/>",
        "<!DOCTYPE a [<!ENTITY % p \"" + entity + "\"> %p; ]><a>" + uses + "</a>",
        "<!DOCTYPE a [<!ENTITY e '&#38;f;'><!ENTITY f '" + text4000 + "'>]><a>" + uses + "</a>",
    };
    for (const QString& document : documents) {
        const auto read = [&] {
            EXPECT_THAT(support::errorOf([&] { xml::parse(document); }).toStdString(),
                        testing::HasSubstr("expand to too much text"));
        };
        // The error alone would not prove enough: growth below 64 MiB shows that the text was
        // never built.
        EXPECT_LT(support::peakMemoryGrowth(read), 64 << 20) << document.left(40).toStdString();
    }

    // The same document as bytes, after a little-endian byte order mark; each UTF-16 unit takes
    // two bytes.
    QByteArray utf16 = "\xff\xfe";
    utf16 += QByteArray(reinterpret_cast<const char*>(documents[0].utf16()), documents[0].size() * 2);
    const auto readBytes = [&] {
        EXPECT_THAT(support::errorOf([&] { xml::parseBytes(utf16); }).toStdString(),
                    testing::HasSubstr("expand to too much text"));
    };
    EXPECT_LT(support::peakMemoryGrowth(readBytes), 64 << 20);
}

TEST(XmlTree, ExpandsEntitiesWithinTheBudgetAndCountsNoneInCommentsOrCData)
{
    // Expanded, the references in the comment and the section would be 160 million characters.
    const QString unexpanded = QString("&big;").repeated(20'000);
    const Node root = xml::parse("<!DOCTYPE a [<!ENTITY % p \"<!ENTITY e 'xy'>\"> %p; <!ENTITY e 'no'>"
                                 "<!ENTITY big '" +
                                 QString(4000, 'z') + "'>]><a><!--" + unexpanded + "--><![CDATA[" +
                                 unexpanded + "]]><b c='&e;'>&e;&#38;</b></a>");
    // The first declaration of an entity holds, and the parameter entity declares e as "xy" before
    // the later "no".
    EXPECT_EQ(root.child("b").text(), "xy&");
    EXPECT_EQ(root.child("b").attribute("c"), "xy");
}
