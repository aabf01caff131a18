#pragma once

#include "platform/ui/SkinnableComponent.h"

#include <QDate>
#include <QPointer>

namespace ui {

class MonthChooser;

/// A field that shows a day and opens a month chooser, in which only the days from `minimum` to `maximum`
/// can be chosen. The owner writes the field's `text`, so that it can name the day in its own words.
class DateField : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    /// Invalid while no day is selected.
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectionChanged)
    Q_PROPERTY(QDate minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(QDate maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY openChanged)
    /// Twelve names, from January.
    Q_PROPERTY(QStringList monthNames MEMBER m_monthNames NOTIFY monthChanged)
    /// Seven names, from Monday, on which the chooser's weeks begin.
    Q_PROPERTY(QStringList weekdayNames MEMBER m_weekdayNames NOTIFY monthChanged)
    /// Holds "{month}" and "{year}".
    Q_PROPERTY(QString monthTitlePattern MEMBER m_monthTitlePattern NOTIFY monthChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged)
    /// The accessible names of the chooser's two buttons.
    Q_PROPERTY(QString previousMonthLabel MEMBER m_previousMonthLabel NOTIFY monthChanged)
    Q_PROPERTY(QString nextMonthLabel MEMBER m_nextMonthLabel NOTIFY monthChanged)
    /// The six weeks of the chooser: each day as {day, inMonth, selectable, selected}.
    Q_PROPERTY(QVariantList days READ days NOTIFY monthChanged)
    Q_PROPERTY(bool canShowPreviousMonth READ canShowPreviousMonth NOTIFY monthChanged)
    Q_PROPERTY(bool canShowNextMonth READ canShowNextMonth NOTIFY monthChanged)

public:
    static constexpr int DAYS_SHOWN = 42;

    DateField();
    ~DateField() override;

    QDate selectedDate() const { return m_selectedDate; }
    /// Raises no `change`.
    void setSelectedDate(const QDate& date);
    QDate minimum() const { return m_minimum; }
    void setMinimum(const QDate& date);
    QDate maximum() const { return m_maximum; }
    void setMaximum(const QDate& date);
    bool isSelectable(const QDate& date) const;

    bool isOpen() const { return m_chooser != nullptr; }
    /// A pop-up over the stage, on the month of the selected day, else of `minimum`; without either, of the
    /// year 2000.
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    Q_INVOKABLE void showPreviousMonth() { showMonth(m_shownMonth.addMonths(-1)); }
    Q_INVOKABLE void showNextMonth() { showMonth(m_shownMonth.addMonths(1)); }
    /// Selects the day and closes the chooser; a day that cannot be chosen changes nothing.
    void choose(const QDate& date);
    /// Chooses a day of `days` by its index.
    Q_INVOKABLE void chooseShownDay(int index);

    QDate shownMonth() const { return m_shownMonth; }
    QString monthTitle() const;
    QVariantList days() const;
    bool canShowPreviousMonth() const;
    bool canShowNextMonth() const;

signals:
    /// The learner chose a day.
    void change();
    void selectionChanged();
    void rangeChanged();
    void textChanged();
    void openChanged();
    void monthChanged();

protected:
    void onRemovedFromStage() override { close(); }

private:
    void showMonth(const QDate& month);
    QDate firstShownDay() const { return m_shownMonth.addDays(1 - m_shownMonth.dayOfWeek()); }

    QDate m_selectedDate;
    QDate m_minimum;
    QDate m_maximum;
    QDate m_shownMonth;
    QString m_text;
    QStringList m_monthNames;
    QStringList m_weekdayNames;
    QString m_monthTitlePattern = "{month} {year}";
    QString m_previousMonthLabel = "Previous month";
    QString m_nextMonthLabel = "Next month";
    QPointer<MonthChooser> m_chooser;
};

/// The open month chooser of a `DateField`. It covers the stage, so that a press beside it closes it.
class MonthChooser : public ui::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A DateField opens it")
    Q_PROPERTY(ui::DateField* field MEMBER m_field CONSTANT)
    /// Where the field lies on the stage.
    Q_PROPERTY(QRectF anchor MEMBER m_anchor CONSTANT)

public:
    MonthChooser(DateField& field, const QRectF& anchor) : m_field(&field), m_anchor(anchor) {}

private:
    DateField* m_field;
    QRectF m_anchor;
};

} // namespace ui
