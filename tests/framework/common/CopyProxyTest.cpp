/*
 * Checks how CopyProxy looks up texts by id: in the chosen language, then in English, then as the
 * bare id. One document with repeated entries serves both tests.
 */
#include "framework/common/model/CopyProxy.h"

#include "tests/support/Testing.h"

namespace {

// Repeats are deliberate. The later ZH block replaces the earlier one whole, so "replaced" is
// lost, and the later "hello" wins within EN.
constexpr char DOCUMENT[] = R"(<copy>
  <language code="ZH"><group><lit name="replaced">old table</lit></group></language>
  <language code="EN">
    <group><lit name="hello">first</lit><lit name="blank">Blank</lit><lit name="twice"> {n} + {n} = {sum} </lit></group>
    <group><lit name="hello">Hello</lit><lit name="error" code="103rd">No {what}</lit></group>
    <group><lit name="markup"><p>a <b>b</b></p></lit></group>
  </language>
  <language code="ZH"><group><lit name="hello">你好</lit><lit name="blank"/></group></language>
</copy>)";

TEST(CopyProxy, FallsBackToEnglishAndThenToTheId)
{
    common::CopyProxy copy;
    copy.parseCopy(DOCUMENT);
    EXPECT_EQ(copy.getCopyForId("hello"), "Hello");

    copy.setLanguageCode("ZH");
    EXPECT_EQ(copy.getCopyForId("hello"), "你好");
    // An empty text counts as present, so English does not step in.
    EXPECT_EQ(copy.getCopyForId("blank"), "");
    EXPECT_EQ(copy.getCopyForId("replaced"), "replaced");
    // Outer spaces are trimmed, each {n} is filled, and {sum} stays because no value is given for
    // it.
    EXPECT_EQ(copy.getCopyForId("twice", {{"n", 2}}), "2 + 2 = {sum}");
    EXPECT_EQ(copy.getCopyForId("markup"), R"(<lit name="markup"><p>a <b>b</b></p></lit>)");
    EXPECT_EQ(copy.getCodeForId("hello"), 0u);

    const auto error = copy.getLumioErrorForId("error", {{"what", "user"}});
    // Only the leading digits of "103rd" count.
    EXPECT_EQ(error->errorNumber, 103u);
    EXPECT_EQ(error->errorContext, "No user");
    EXPECT_TRUE(error->isFatal);
}

TEST(CopyProxy, ALoadReplacesEverythingOrNothing)
{
    common::CopyProxy copy;
    EXPECT_EQ(support::errorOf([&] { copy.getCopyForId("hello"); }),
              "Copy literals have not been loaded yet");

    copy.parseCopy(DOCUMENT);
    // The broken document is rejected before anything is replaced, so the old texts still answer.
    EXPECT_THROW(copy.parseCopy("<copy><language"), base::Error);
    EXPECT_EQ(copy.getCopyForId("hello"), "Hello");

    copy.parseCopy("<copy/>");
    EXPECT_EQ(copy.getCopyForId("hello"), "hello");
}

} // namespace
