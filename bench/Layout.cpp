/*
 * Times the rich text path, from parsing the markup to laying out the flow, for two figures. One
 * sets it against the bare layout of the same words, the other against itself on a shorter
 * passage.
 */
#include "bench/Figure.h"
#include "bench/Passage.h"
#include "framework/textLayout/conversion/XHTMLImporter.h"
#include "framework/textLayout/css/StyleSheetCache.h"
#include "framework/textLayout/rendering/RenderFlow.h"
#include "framework/textLayout/vo/XHTML.h"
#include "platform/ui/Fonts.h"
#include "platform/xml/Parser.h"
#include "tests/support/FakeDevice.h"

namespace {

bench::Sample richText(int wordCount)
{
    ui::loadEmbeddedFonts();
    // The passage is made once, with the sample, so building its markup is never on the clock.
    return [passage = bench::Passage(wordCount)] {
        support::SeededRandom random;
        const textLayout::RichTextSettings settings;
        return bench::timed([&] {
            // Its sheet is parsed in each round, as it was before any was kept.
            textLayout::StyleSheetCache sheets;
            const textLayout::XHTML document(xml::parse(passage.markup));
            textLayout::XHTMLImporter(settings, sheets, random)
                .importToRenderFlow(document, document.selectOne("#body"))
                ->setLayoutWidth(bench::Passage::WIDTH);
        });
    };
}

const bench::Figure layout("layout", 2.5,
                           [] { return bench::medianRatio(richText(2000), bench::bareLayout(2000), 51); });
// Ten times the words: cost that grows in proportion gives about 10, so 11 leaves little room for
// faster growth.
const bench::Figure growth("layout-growth", 11,
                           [] { return bench::medianRatio(richText(20000), richText(2000)); });

} // namespace
