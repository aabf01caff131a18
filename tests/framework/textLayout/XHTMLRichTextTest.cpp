/*
 * Checks what surrounds the layout of a rich text: when it imports a node, how style sheets are
 * fetched and parsed, how taps and mouse moves reach elements, and where controls sit over gaps in
 * the text. The rich text is given behaviours by type, so RecordingBehaviour and the tests meet in
 * a Journal that the stage shares. PlainGap holds the place of a control in the text, and the
 * fixture registers it before a test imports anything. A change of node on a shown rich text takes
 * effect by flush(), so tests flush before they look.
 */
#include "framework/textLayout/components/MarkupText.h"
#include "framework/textLayout/components/behaviours/OverlayBehaviour.h"
#include "framework/textLayout/css/StyleSheetCache.h"
#include "framework/textLayout/elements/IComponentElement.h"
#include "platform/base/AtOnce.h"
#include "tests/framework/textLayout/RichTextFixture.h"

#include <QSignalSpy>

namespace textLayout {
namespace {

using testing::ElementsAre;

struct Journal {
    QStringList calls;
};

class RecordingBehaviour : public AbstractXHTMLBehaviour {
public:
    using AbstractXHTMLBehaviour::AbstractXHTMLBehaviour;

    void onCreateChildren() override { note("create"); }
    void onImportComplete(const std::shared_ptr<XHTML>&, FlowElementXmlBiMap&) override { note("import"); }
    void onTextFlowUpdate(FloatableTextFlow& flow) override { note("update " + flow.id); }
    void onTextFlowClear(FloatableTextFlow& flow) override { note("clear " + flow.id); }

private:
    void note(const QString& call) { container().stage().shared<Journal>().calls << call; }
};

/// The least that a gap can be.
class PlainGap : public text::SpanElement, public IComponentElement {
public:
    PlainGap() : SpanElement("____") { setBreakable(false); }

    Kind componentKind() const override { return Kind::Input; }
    bool hideChrome() const override { return false; }
    void createComponent(ui::Stage&) override { m_control = new ui::SkinnableComponent; }
    // Needs a control made by createComponent(). The pointer is emptied first, so getComponent()
    // gives null at once, although the control itself lives on until the event loop deletes it.
    void removeComponent() override { std::exchange(m_control, nullptr)->deleteLater(); }
    ui::SkinnableComponent* getComponent() const override { return m_control; }
    std::optional<QRectF> getElementBounds() const override { return TxlUtil::getFlowElementBounds(*this); }

private:
    // Becomes null by itself if the control is deleted elsewhere, for instance along with its
    // parent.
    QPointer<ui::SkinnableComponent> m_control;
};

class XHTMLRichTextTest : public RichTextFixture {
protected:
    XHTMLRichTextTest()
    {
        // Runs before the test's body, so the tags are known by the first import. The factory
        // ignores its arguments, so both tags give the same kind of gap.
        for (const char* tag : {"input", "audio"})
            settings().componentTags[tag] = [](auto&&...) { return std::make_unique<PlainGap>(); };
    }

    // Empties the journal as it reads it, so each expectation sees just the calls made since the
    // one before.
    QStringList takeCalls() { return std::exchange(stage().shared<Journal>().calls, {}); }
    ui::SkinnableComponent& control(const QString& id) const
    {
        // The cast throws if the element is not a PlainGap.
        return *dynamic_cast<PlainGap&>(element(id)).getComponent();
    }
    void linkToSheet()
    {
        document = documentOf("<html><head><link rel='stylesheet' href='a.css'/></head>"
                              "<body><p id='a'>a</p><p id='b'>b</p></body></html>");
    }
};

TEST_F(XHTMLRichTextTest, ImportsOnceForEachChangeAndTellsItsBehaviours)
{
    render<RecordingBehaviour>("#box {display: block}", "<p id='p'><span id='box'>x</span></p>");
    // The box has a flow of its own inside the section's, and the inner flow is updated before the
    // outer one.
    EXPECT_THAT(takeCalls(), ElementsAre("create", "import", "update box", "update s"));

    // Made after the first import, so it does not count that one.
    const QSignalSpy imports(richText, &XHTMLRichText::cssParsed);
    // Setting the values that are already there must not import again.
    richText->setBehaviours<RecordingBehaviour>();
    richText->setNodeId("#s");
    richText->setXhtml(document);
    flush();
    EXPECT_THAT(takeCalls(), ElementsAre());

    // Two changes before one flush give a single import, of the last node. The old flows are
    // cleared first, the outer before the inner.
    richText->setNodeId("#box");
    richText->setNodeId("#p");
    flush();
    EXPECT_THAT(takeCalls(), ElementsAre("clear s", "clear box", "import", "update box", "update p"));
    EXPECT_EQ(box("box").containingBlock(), &root());

    richText->setNodeId("#nothing");
    flush();
    // The one signal comes from the import of #p. A selector that finds nothing emits none, and
    // leaves no height and no styles.
    EXPECT_EQ(imports.size(), 1);
    EXPECT_EQ(richText->height(), 0);
    EXPECT_FALSE(richText->css());
}

TEST_F(XHTMLRichTextTest, WaitsForTheStyleSheetWhichIsFetchedOnce)
{
    device.network.serve(ROOT + "/a.css", "p {color: red} .titlebar {opacity: 0.5}");
    linkToSheet();
    // Two rich texts share one document and so one sheet: a single request must be enough to
    // colour both.
    auto* other = new XHTMLRichText;
    other->setXhtml(document);
    other->setNodeId("#b");
    other->setParent(&stage().root());
    other->setParentItem(&stage().root());
    showNode("#a");

    EXPECT_EQ(device.network.requests.size(), 1);
    EXPECT_EQ(element("a").computedFormat().color, QColor(Qt::red));
    EXPECT_EQ(element("b").computedFormat().color, QColor(Qt::red));
    // The element is parsed on its own and is not part of the document, yet the sheet's class rule
    // still applies to it.
    EXPECT_EQ(
        richText->css()->computedStyle(xml::parse("<feedback class='titlebar'/>"))["opacity"].toNumber(),
        0.5);
}

TEST_F(XHTMLRichTextTest, ParsesEachStyleTextOnceForAllSectionsAndDocuments)
{
    const auto& sheets = stage().shared<StyleSheetCache>();
    device.network.serve(ROOT + "/a.css", "p {color: red}");
    // Two documents with two sections each make four rich texts, but the style text is the same in
    // all of them.
    for (int page = 0; page < 2; ++page) {
        linkToSheet();
        showNode("#a");
        showNode("#b");
        EXPECT_EQ(element("b").computedFormat().color, QColor(Qt::red));
    }
    EXPECT_EQ(sheets.parseCount(), 2) << "the built-in sheet and the course's";

    // The address stays the same and the text differs, so the sheet is parsed anew: 2 + 1 = 3.
    device.network.serve(ROOT + "/a.css", "p {color: blue}");
    linkToSheet();
    showNode("#a");
    EXPECT_EQ(element("a").computedFormat().color, QColor(Qt::blue));
    EXPECT_EQ(sheets.parseCount(), 3);
}

// While the screen for a document is made, its new style texts are parsed on another core, once.
TEST_F(XHTMLRichTextTest, UsesTheStyleTextsThatItsScreenHadParsedAhead)
{
    // With a single thread there is no other core to parse on ahead of time.
    if (base::atOnceThreads() == 1)
        GTEST_SKIP() << "one core";
    auto& sheets = stage().shared<StyleSheetCache>();
    const QString own = "p {color: red} #b {color: blue; font-weight: bold}";
    document =
        documentOf("<html><head><style>" + own +
                   "</style></head><body><div id='s'><p id='a'>a</p><p id='b'>b</p></div></body></html>");
    const int before = sheets.parseCount();
    sheets.parseAhead(settings().media, document->styleStrings());
    sheets.parseAhead(settings().media, document->styleStrings());
    // The count rises as soon as a text is on its way, without waiting for its result, and the
    // second call finds it already there.
    EXPECT_EQ(sheets.parseCount(), before + 1) << "on its way, once";

    showNode("#s");
    EXPECT_EQ(element("a").computedFormat().color, QColor(Qt::red));
    EXPECT_EQ(element("b").computedFormat().color, QColor(Qt::blue));
    EXPECT_TRUE(element("b").computedFormat().font.bold());
    // Showing the document adds one for the built-in sheet and none for its own text, which was
    // parsed ahead.
    EXPECT_EQ(sheets.parseCount(), before + 2) << "it and the built-in sheet";

    // One that is dropped while it is on its way leaves nothing behind.
    for (int text = 0; text < 2 * static_cast<int>(StyleSheetCache::CAPACITY); ++text)
        sheets.parseAhead(settings().media, {QString("p {color: #%1}").arg(100000 + text)});
}

TEST_F(XHTMLRichTextTest, RendersWithoutASheetThatCannotBeLoaded)
{
    device.network.serve(ROOT + "/a.css", "", 404);
    linkToSheet();
    // A rich text is 3 higher than its lines, so more than 3 means that text was laid out. The
    // second section checks that the failed sheet does not hold up a later rich text either.
    EXPECT_GT(showNode("#a").height(), 3);
    EXPECT_GT(showNode("#b").height(), 3);
    EXPECT_TRUE(support::wasLogged("Error loading external stylesheet " + ROOT + "/a.css"));
}

TEST_F(XHTMLRichTextTest, DeletesOnlyDirectBackgroundChildren)
{
    render("", "<img class='background'/><img id='a' class='background large'/><p><img id='b' "
               "class='background'/></p>");
    // The first image goes. The second is a direct child too but has a further class, and the
    // third lies inside a paragraph.
    EXPECT_THAT(document->select("img"),
                ElementsAre(document->getElementById("a"), document->getElementById("b")));
}

TEST_F(XHTMLRichTextTest, MapsANodeToItsFirstRenderingThatIsStillShown)
{
    // Kept by reference, because the next showNode() points `richText` at another rich text.
    XHTMLRichText& first = render("", "<p id='p'>x</p>");
    showNode("#s");
    EXPECT_EQ(&box("p"), first.renderFlow());
    first.retire();
    EXPECT_EQ(&box("p"), &root());
}

TEST_F(XHTMLRichTextTest, PassesTapsToTheElementItsLinkAndThenTheSection)
{
    render(
        "#box {display: inline-block; padding: 10px}",
        "<p id='plain'>plain<span id='box'><a id='link' href='https://example.org/a?b'><span id='word'>word"
        "</span></a></span></p>");
    QStringList heard;
    for (const QString id : {"word", "link"})
        base::on(&element(id), &text::FlowElement::clicked, richText, [&heard, id] { heard << id; });
    base::on(richText, &XHTMLRichText::clicked, richText,
             [&](const RenderFlowMouseEvent& event) { heard << (event.isOnText ? "text" : "blank"); });

    tapAt(centreOfText("word"));
    tapAt(centreOfText("plain"));
    tapAt({500, 20});
    // The first tap gives "word", "link" and "text", from the inside out, even though the word
    // lies in a nested box. The second gives "text", and the third, right of the words, gives
    // "blank".
    EXPECT_THAT(heard, ElementsAre("word", "link", "text", "text", "blank"));
    // One address, since just the first of the three taps was on the link.
    EXPECT_THAT(device.browser.opened, ElementsAre("https://example.org/a?b"));
}

TEST_F(XHTMLRichTextTest, AMouseRollsOverEachElementOnce)
{
    render("", "<p><a id='link'><span id='a'>one</span><span id='b'>two</span></a></p>");
    QStringList heard;
    for (const QString id : {"link", "a"}) {
        base::on(&element(id), &text::FlowElement::rolledOver, richText, [&heard, id] { heard << '+' + id; });
        base::on(&element(id), &text::FlowElement::rolledOut, richText, [&heard, id] { heard << '-' + id; });
    }
    pointer = Pointer::Mouse;
    for (const QPointF point : {centreOfText("a"), centreOfText("b"), QPointF(100, 400)})
        moveTo(point);
    // Moving from "a" to "b" leaves "a" but stays within the link, so "-link" comes only with the
    // last move, below the text.
    EXPECT_THAT(heard, ElementsAre("+a", "+link", "-a", "-link"));
}

TEST_F(XHTMLRichTextTest, ScrollingIsNoTap)
{
    QQuickItem& scroller = showQml("Flickable { width: 600; height: 300; contentHeight: 2000 }");
    render("", "<p><a href='https://example.org'>" + QString("word ").repeated(600) + "</a></p>");
    // Inside the scroller's content, the text moves with it. It is long enough for the drag to
    // start on the link.
    richText->setParentItem(scroller.property("contentItem").value<QQuickItem*>());
    drag({100, 250}, {100, 50});
    EXPECT_GT(scroller.property("contentY").toReal(), 50);
    EXPECT_TRUE(device.browser.opened.isEmpty());
}

TEST_F(XHTMLRichTextTest, KeepsControlsOverTheirRoom)
{
    render<OverlayBehaviour>("#box {display: inline-block; padding: 7px} input {color: red; font-size: 20px}",
                             "<p>some words<input id='a'/><span id='box'><input id='b'/></span></p>");
    // The second width is narrow enough to wrap the line, so the controls have to follow their
    // gaps to new places.
    for (const double width : {600, 90}) {
        richText->setWidth(width);
        for (const char* id : {"a", "b"}) {
            EXPECT_EQ(control(id).parentItem(), &box(id));
            // A control starts 1 above its gap and ends level with it: a gap at y 10 with height
            // 20 gives a control at y 9 with height 21. Both are measured in the box that holds
            // the gap.
            EXPECT_EQ(QRectF(control(id).position(), control(id).size()), boundsOf(id).adjusted(0, -1, 0, 0));
        }
    }
    // At the last width, 90, the gap no longer fits after the words and begins a line.
    EXPECT_EQ(control("a").x(), 0);
    EXPECT_EQ(control("a").getStyle("color"), QColor(Qt::red));
    EXPECT_EQ(control("a").getStyle("fontSize"), 20);
}

TEST_F(XHTMLRichTextTest, RevealsAndHidesControlsForGoodOnceTheAnswersAreSeen)
{
    render<OverlayBehaviour>(
        "", "<input id='a' class='display-after-marking'/><audio id='b' class='audio-feedback'/>"
            "<input id='c' class='audio-feedback'/><input id='d' class='hide-after-marking'/>");
    const auto shown = [&] {
        QString ids;
        for (const char* id : {"a", "b", "c", "d"})
            ids += control(id).isVisible() ? id : "";
        return ids;
    };
    EXPECT_EQ(shown(), "d");
    emit document->seeAnswers({lumio::MarkingEvent::SEE_ANSWERS});
    // "a" and "b" appear and "d" goes. "c" has the same class as "b" but is an input, not an audio
    // element, and stays hidden.
    EXPECT_EQ(shown(), "ab");
    // A new layout at another width must not bring back the visibility from before the answers
    // were seen.
    richText->setWidth(300);
    EXPECT_EQ(shown(), "ab");
}

TEST_F(XHTMLRichTextTest, LeavesOutAControlThatIsRefused)
{
    // The factory throws during the import. The error is logged and the rest of the paragraph is
    // still imported, so the input after it gets its control.
    settings().componentTags["select"] = [](auto&&...) -> std::unique_ptr<PlainGap> {
        throw base::Error("Refused");
    };
    render<OverlayBehaviour>("", "<p><select/><input id='a'/></p>");
    EXPECT_TRUE(support::wasLogged("Refused"));
    EXPECT_TRUE(control("a").isVisible());
}

TEST_F(XHTMLRichTextTest, ALabelShowsMarkupInColumnsAndOpensItsLinks)
{
    auto& label = dynamic_cast<MarkupText&>(showQml(R"(RichLabel {
        width: 400; lineHeight: 22; paragraphSpacing: 12
        text: '<lit name="about"><p>One</p> <p><a href="mailto:help@example.com">Two</a></p></lit>' })"));
    EXPECT_EQ(label.plainText(), "One\nTwo");
    // Two lines of 22 and one paragraph space of 12 make 56.
    EXPECT_EQ(label.height(), 56);

    label.setProperty("columnCount", 2);
    // Each paragraph now has a column to itself, so the height is one line.
    EXPECT_EQ(label.height(), 22);
    // The first tap hits "One", which is no link. The second lies past the middle of the 400
    // pixels, on "Two" in the second column.
    tapAt({10, 10});
    tapAt({225, 10});
    EXPECT_THAT(device.browser.opened, ElementsAre("mailto:help@example.com"));

    label.setProperty("plain", true);
    // As plain text, the markup is shown as it was written, tags included.
    EXPECT_EQ(label.plainText(), label.property("text"));
}

} // namespace
} // namespace textLayout
