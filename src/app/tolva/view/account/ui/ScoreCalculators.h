#pragma once

#include "platform/ui/SkinnableComponent.h"

#include <array>
#include <cmath>

namespace tolva {

/// Turns the raw scores of a listening and a reading test, out of 40, into bands. The reading table depends
/// on the module. States: "calculate" and "result".
class ListeningReadingScoreCalculator : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    /// "Academic", any other text for General Training, or empty while the learner has chosen none.
    Q_PROPERTY(QString examType MEMBER m_examType NOTIFY examTypeChanged)
    Q_PROPERTY(QString listeningText MEMBER m_listeningText NOTIFY inputChanged)
    Q_PROPERTY(QString readingText MEMBER m_readingText NOTIFY inputChanged)
    /// Empty while the input is accepted.
    Q_PROPERTY(QString listeningError MEMBER m_listeningError NOTIFY errorsChanged)
    Q_PROPERTY(QString readingError MEMBER m_readingError NOTIFY errorsChanged)
    /// Set by a calculation without a module, and cleared by the next one with a module.
    Q_PROPERTY(bool examTypeMissing MEMBER m_examTypeMissing NOTIFY errorsChanged)
    /// NaN before the first result.
    Q_PROPERTY(double listeningBand MEMBER m_listeningBand NOTIFY resultChanged)
    Q_PROPERTY(double readingBand MEMBER m_readingBand NOTIFY resultChanged)

public:
    static constexpr char ACADEMIC[] = "Academic";
    static constexpr int MAX_RAW_SCORE = 40;

    enum class Column { Listening, AcademicReading, GeneralTrainingReading };
    /// The band of the first row whose minimum `rawScore` reaches; 0 below them all.
    static double bandFor(Column column, double rawScore);

    ListeningReadingScoreCalculator();

    Q_INVOKABLE void calculate();
    /// Keeps the module, its captions' colour and the last bands.
    Q_INVOKABLE void reset();

signals:
    void examTypeChanged();
    void inputChanged();
    void errorsChanged();
    void resultChanged();

private:
    /// Checks a filled input; true when it is empty or holds a whole number from 0 to 40.
    bool validate(const QString& text, QString& error) const;

    QString m_examType;
    QString m_listeningText;
    QString m_readingText;
    QString m_listeningError;
    QString m_readingError;
    bool m_examTypeMissing = false;
    double m_listeningBand = NAN;
    double m_readingBand = NAN;
};

/// Turns the bands of the four skills into the overall band, the mean to the nearest half band. States:
/// "calculate" and "result".
class OverallScoreCalculator : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList bands READ bands CONSTANT)
    /// The index in `bands` that each skill has chosen: listening, reading, speaking, writing.
    Q_PROPERTY(QList<int> choices READ choices NOTIFY choicesChanged)
    /// NaN before the first result.
    Q_PROPERTY(double result MEMBER m_result NOTIFY resultChanged)
    /// Only the arrangement of the lists depends on it.
    Q_PROPERTY(bool isPlatformTablet MEMBER m_isPlatformTablet NOTIFY isPlatformTabletChanged)

public:
    enum Skill { Listening, Reading, Speaking, Writing };
    /// The choice of every skill after a reset: 5.5.
    static constexpr int RESET_INDEX = 3;

    static QStringList bands();
    /// The mean of the four bands, to the nearest half band, halves up.
    static double overallBand(const std::array<double, 4>& skillBands);

    OverallScoreCalculator();

    QList<int> choices() const { return {m_choices.begin(), m_choices.end()}; }
    Q_INVOKABLE void choose(int skill, int index);
    Q_INVOKABLE void calculate();
    Q_INVOKABLE void reset();

signals:
    void choicesChanged();
    void resultChanged();
    void isPlatformTabletChanged();

private:
    std::array<int, 4> m_choices{RESET_INDEX, RESET_INDEX, RESET_INDEX, RESET_INDEX};
    double m_result = NAN;
    bool m_isPlatformTablet = false;
};

} // namespace tolva
