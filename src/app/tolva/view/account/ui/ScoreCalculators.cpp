/*
 * Works out bands in two independent calculators, each of which moves from the "calculate" state
 * to "result" and back through reset. The first checks typed raw scores and looks them up in a
 * table; the second averages four bands chosen by their index in a list. In both, the result is
 * stored and announced before the state changes, so that the result state opens on the new
 * numbers.
 */
#include "app/tolva/view/account/ui/ScoreCalculators.h"

#include "platform/base/Numbers.h"

namespace tolva {

namespace {

constexpr char CALCULATE[] = "calculate";
constexpr char RESULT[] = "result";

struct BandRow {
    double band;
    /// The least raw score for the band in each column.
    std::array<int, 3> minimum;
};

// The rows must run from the highest band down, because bandFor takes the first that fits. A raw
// score of 36 fails the 37 for 8.5 but reaches the 35 for 8 in listening; in General Training
// reading it gives 7.5.
constexpr BandRow BAND_TABLE[] = {
    {9, {39, 39, 39}},   {8.5, {37, 37, 38}}, {8, {35, 35, 37}},   {7.5, {33, 33, 36}}, {7, {30, 30, 34}},
    {6.5, {27, 27, 32}}, {6, {23, 23, 30}},   {5.5, {20, 19, 27}}, {5, {16, 15, 23}},   {4.5, {13, 12, 19}},
    {4, {9, 9, 15}},     {3, {5, 5, 12}},     {2, {3, 3, 8}},      {1, {1, 1, 4}},
};

constexpr double LOWEST_BAND = 4;
constexpr double BAND_STEP = 0.5;

} // namespace

double ListeningReadingScoreCalculator::bandFor(Column column, double rawScore)
{
    for (const BandRow& row : BAND_TABLE) {
        if (rawScore >= row.minimum[static_cast<size_t>(column)])
            return row.band;
    }
    return 0;
}

ListeningReadingScoreCalculator::ListeningReadingScoreCalculator()
{
    setCurrentState(CALCULATE);
}

bool ListeningReadingScoreCalculator::validate(const QString& text, QString& error) const
{
    bool isWhole = false;
    const int score = text.trimmed().toInt(&isWhole);
    // Only a truly empty text passes unchecked: blanks alone are trimmed to nothing, fail to
    // convert and count as an error, as does "30.5".
    const bool valid = text.isEmpty() || (isWhole && score >= 0 && score <= MAX_RAW_SCORE);
    error = valid ? QString() : copy("rawScoreError");
    return valid;
}

void ListeningReadingScoreCalculator::calculate()
{
    // An empty input has nothing to be wrong with; a filled one keeps its mark until it is checked again.
    if (m_listeningText.isEmpty())
        m_listeningError.clear();
    if (m_readingText.isEmpty())
        m_readingError.clear();
    m_examTypeMissing = m_examType.isEmpty();
    if (m_examTypeMissing) {
        emit errorsChanged();
        return;
    }

    const bool listeningValid = validate(m_listeningText, m_listeningError);
    // Both inputs are checked before either result is acted on, so that both errors can show
    // together.
    const bool readingValid = validate(m_readingText, m_readingError);
    emit errorsChanged();
    if (!listeningValid || !readingValid || (m_listeningText.isEmpty() && m_readingText.isEmpty()))
        return;

    const auto rawScore = [](const QString& text) {
        const double number = base::toNumber(text);
        // A text without a number counts as -1, below every minimum, so an input left empty beside
        // a filled one gets band 0.
        return std::isnan(number) ? -1 : number;
    };
    m_listeningBand = bandFor(Column::Listening, rawScore(m_listeningText));
    m_readingBand = bandFor(m_examType == ACADEMIC ? Column::AcademicReading : Column::GeneralTrainingReading,
                            rawScore(m_readingText));
    emit resultChanged();
    setCurrentState(RESULT);
}

void ListeningReadingScoreCalculator::reset()
{
    setCurrentState(CALCULATE);
    m_listeningText.clear();
    m_readingText.clear();
    m_listeningError.clear();
    m_readingError.clear();
    emit inputChanged();
    emit errorsChanged();
}

QStringList OverallScoreCalculator::bands()
{
    QStringList bands;
    // Steps of 0.5 are exact in binary, so the loop ends on 9 itself and gives 11 bands.
    for (double band = LOWEST_BAND; band <= 9; band += BAND_STEP)
        bands.append(base::numberToString(band));
    return bands;
}

double OverallScoreCalculator::overallBand(const std::array<double, 4>& skillBands)
{
    const double mean = (skillBands[0] + skillBands[1] + skillBands[2] + skillBands[3]) / 4;
    // Counts in half bands, rounds, and scales back: 6.5, 6.5, 5 and 7 have the mean 6.25, which
    // is 12.5 half bands, rounds to 13 and gives 6.5.
    return base::roundHalfUp(mean / BAND_STEP) * BAND_STEP;
}

OverallScoreCalculator::OverallScoreCalculator()
{
    setCurrentState(CALCULATE);
}

void OverallScoreCalculator::choose(int skill, int index)
{
    if (skill < 0 || skill >= static_cast<int>(m_choices.size()) || index < 0 || index >= bands().size())
        return;
    m_choices[static_cast<size_t>(skill)] = index;
    emit choicesChanged();
}

void OverallScoreCalculator::calculate()
{
    std::array<double, 4> skillBands{};
    // Must follow the same steps as bands(): index 3 is 4 + 3 * 0.5 = 5.5.
    std::ranges::transform(m_choices, skillBands.begin(),
                           [](int index) { return LOWEST_BAND + index * BAND_STEP; });
    m_result = overallBand(skillBands);
    emit resultChanged();
    setCurrentState(RESULT);
}

void OverallScoreCalculator::reset()
{
    setCurrentState(CALCULATE);
    // The last result is kept; only the choices return to their start.
    m_choices.fill(RESET_INDEX);
    emit choicesChanged();
}

} // namespace tolva
