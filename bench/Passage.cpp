/*
 * Makes a passage as styled markup and as plain paragraphs, and times laying out the plain form.
 * One loop fills both, so each word drawn goes into the two alike.
 */
#include "bench/Passage.h"

#include "platform/text/Format.h"

#include <QRandomGenerator>
#include <QTextLayout>

namespace bench {

namespace {

constexpr int WORDS_PER_PARAGRAPH = 100;
constexpr int WORDS_PER_SPAN = 50;
constexpr int RULES = 200;

QString styleSheet()
{
    const QStringList selectors{".style%1", "section p span.style%1", "#item%1", "div.box%1 > p"};
    QString sheet = "p { line-height: 24px; padding-bottom: 12px; }";
    for (int i = 1; i < RULES; ++i) {
        // The four selector forms take turns while the number rises every fourth rule: 4 gives
        // ".style1", 5 gives "section p span.style1". Colours run from 100097 to 119303, so they
        // keep six digits.
        sheet += selectors[i % selectors.size()].arg(i / selectors.size()) +
                 QString(" { color: #%1; font-weight: %2; }\n")
                     .arg(100000 + 97 * i)
                     .arg(i % 3 ? "bold" : "normal");
    }
    return sheet;
}

} // namespace

Passage::Passage(int wordCount)
{
    const QStringList vocabulary =
        QString("flat roofs were once wasted space but a thin layer of soil and plants "
                "can insulate the rooms below, keeping them cooler in summer.")
            .split(' ');
    // The fixed seed draws the same words each time, so passages of equal length are identical.
    QRandomGenerator dice(1);
    markup = "<html><head><style>" + styleSheet() + "</style></head><body><section id='body'>";
    // Paragraphs are always filled: a count of 150 gives 200 words.
    for (int first = 0; first < wordCount; first += WORDS_PER_PARAGRAPH) {
        markup += "<p>";
        paragraphs << QString();
        for (int i = first; i < first + WORDS_PER_PARAGRAPH; ++i) {
            const QString& word = vocabulary[dice.bounded(vocabulary.size())];
            paragraphs.last() += word + ' ';
            // Words 25, 75, 125 and so on get a span, so 2000 words use style0 to style39 once
            // each. The word before a span drops its trailing space, since the span brings its own
            // no-break spaces.
            if (i % WORDS_PER_SPAN == WORDS_PER_SPAN / 2)
                markup += QString("&#160;<span class='style%1'>%2</span>&#160;")
                              .arg(i / WORDS_PER_SPAN % 40)
                              .arg(word);
            else
                markup += (i + 1) % WORDS_PER_SPAN == WORDS_PER_SPAN / 2 ? word : word + ' ';
        }
        markup += "</p>";
    }
    markup += "</section></body></html>";
}

Sample bareLayout(int wordCount)
{
    return [passage = Passage(wordCount)] {
        const QFont font = text::ComputedFormat().font;
        return timed([&] {
            for (const QString& paragraph : passage.paragraphs) {
                QTextLayout layout(paragraph, font);
                layout.beginLayout();
                // createLine() gives an invalid line once the paragraph's text is used up, which
                // ends the loop.
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                    line.setLineWidth(Passage::WIDTH);
                layout.endLayout();
            }
        });
    };
}

} // namespace bench
