#include "platform/xml/Parser.h"
#include "tests/support/Testing.h"

using xml::Node;

TEST(XmlTree, ParsesTrimsAndWritesBack)
{
    const Node root = xml::parse("\n<?xml version='1.0'?><a xmlns='urn:x' t='1 &lt; \"2\"&#10;'> <!-- c -->"
                                 "<p:b> x &amp; y&#160;\n</p:b><c><![CDATA[ <raw> ]]></c><b>&nbsp;</b></a>");

    EXPECT_EQ(root.childCount(), 3);
    EXPECT_EQ(root.child("b").text(), "x & y\u00a0");
    EXPECT_EQ(root.elements("b").back().text(), "\u00a0");
    EXPECT_EQ(root.child("c").text(), " <raw> ");
    EXPECT_EQ(xml::parse(root.toXmlString()).attribute("t"), "1 < \"2\"\n");
    EXPECT_EQ(xml::parse(root.toXmlString()).toXmlString(), root.toXmlString());
    EXPECT_EQ(xml::parse("<a> <b/> x </a>", xml::WhiteSpace::Preserve).text(), "  x ");
    EXPECT_EQ(root.child("missing").child("deeper").attribute("id"), "");
}

TEST(XmlTree, HandlesKeepTheirIdentityAndTheirTreeAlive)
{
    Node leaf = xml::parse("<a><b><c id='1'/></b></a>").descendants("c").front();
    EXPECT_EQ(leaf.parent().parent().name(), "a");

    const Node oldParent = leaf.parent();
    xml::parse("<other><x/><y/><z/><w/></other>").insert(1, leaf);
    EXPECT_EQ(oldParent.childCount(), 0);
    EXPECT_EQ(leaf.parent().name(), "other");
    EXPECT_EQ(leaf.parent().childAt(1), leaf);

    const Node copy = leaf.parent().clone();
    leaf.setAttribute("id", "2");
    leaf.remove();
    EXPECT_FALSE(leaf.parent());
    EXPECT_EQ(copy.child("c").attribute("id"), "1");
    EXPECT_THROW(copy.child("c").append(copy), base::Error);
}

TEST(XmlTree, RefusesMalformedAndRunawayDocuments)
{
    const QString big = "<!DOCTYPE a [<!ENTITY e '" + QString(3000, 'x') + "'>]>";
    for (const QString& text :
         QStringList{"", "plain text", "<a><b></a>", "<a/><b/>", "<a>&unknown;</a>",
                     QString("<a>").repeated(1000) + QString("</a>").repeated(1000),
                     big + "<a>" + QString("&e;").repeated(2000) + "</a>",
                     "<!DOCTYPE a [<!ENTITY x '&y;&y;'><!ENTITY y '&x;&x;'>]><a>&x;</a>"}) {
        EXPECT_THROW(xml::parse(text), xml::ParseError) << text.left(60).toStdString();
    }

    EXPECT_EQ(xml::parse("<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>").text(), "");
}
