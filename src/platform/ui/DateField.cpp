/*
 * Holds a selected day and its limits, and works out the month grid for a pop-up chooser. open()
 * picks the month and puts the chooser on the stage, with a pointer back to this field. A pick by
 * index goes through chooseShownDay() to choose(), which selects, closes and then announces it.
 * The grid's properties share monthChanged, so the setters of the date and the limits emit it too.
 */
#include "platform/ui/DateField.h"

#include "platform/ui/PopUpManager.h"
#include "platform/ui/Slot.h"
#include "platform/ui/Stage.h"

#include <QLocale>

namespace ui {

namespace {

QDate firstOfMonth(const QDate& date)
{
    return {date.year(), date.month(), 1};
}

} // namespace

DateField::DateField()
{
    const QLocale english = QLocale::c();
    for (int month = 1; month <= 12; ++month)
        m_monthNames.append(english.standaloneMonthName(month));
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        m_weekdayNames.append(english.standaloneDayName(day, QLocale::NarrowFormat));
}

DateField::~DateField()
{
    // The QPointer is null if the chooser has already been deleted, and deleting null does
    // nothing.
    delete m_chooser;
}

void DateField::setSelectedDate(const QDate& date)
{
    if (date == m_selectedDate)
        return;
    m_selectedDate = date;
    emit selectionChanged();
    emit monthChanged();
}

void DateField::setMinimum(const QDate& date)
{
    m_minimum = date;
    emit rangeChanged();
    emit monthChanged();
}

void DateField::setMaximum(const QDate& date)
{
    m_maximum = date;
    emit rangeChanged();
    emit monthChanged();
}

bool DateField::isSelectable(const QDate& date) const
{
    // Both limits are inclusive; an invalid limit leaves its side open.
    return date.isValid() && (!m_minimum.isValid() || date >= m_minimum) &&
           (!m_maximum.isValid() || date <= m_maximum);
}

void DateField::open()
{
    if (isOpen() || !isOnStage() || !isEnabled())
        return;
    const QDate earliest = m_minimum.isValid() ? m_minimum : QDate(2000, 1, 1);
    // The month is set before the chooser is made, so that its skin finds a filled grid from the
    // start.
    showMonth(firstOfMonth(m_selectedDate.isValid() ? m_selectedDate : earliest));
    m_chooser = new MonthChooser(*this, mapRectToItem(&stage().root(), boundingRect()));
    m_chooser->setSize(stage().root().size());
    stage().popUps().addPopUp(m_chooser);
    if (m_chooser->skin())
        m_chooser->skin()->forceActiveFocus(Qt::PopupFocusReason);
    emit openChanged();
}

void DateField::close()
{
    if (!isOpen())
        return;
    // Until it is deleted it belongs to this field, which its bindings read.
    m_chooser->setParent(this);
    // m_chooser is cleared first, so isOpen() is already false during the disposal and when
    // openChanged is emitted.
    ui::dispose(std::exchange(m_chooser, nullptr).data());
    emit openChanged();
}

void DateField::choose(const QDate& date)
{
    if (!isSelectable(date))
        return;
    // Choosing the day that is already selected leaves the date alone but still closes the chooser
    // and emits change().
    setSelectedDate(date);
    close();
    emit change();
}

void DateField::chooseShownDay(int index)
{
    if (m_shownMonth.isValid() && index >= 0 && index < DAYS_SHOWN)
        choose(firstShownDay().addDays(index));
}

void DateField::showMonth(const QDate& month)
{
    m_shownMonth = month;
    emit monthChanged();
}

QString DateField::monthTitle() const
{
    if (!m_shownMonth.isValid())
        return {};
    // replace() edits in place, so it works on a copy; the pattern keeps its placeholders for the
    // next month.
    return QString(m_monthTitlePattern)
        .replace("{month}", m_monthNames.value(m_shownMonth.month() - 1))
        .replace("{year}", QString::number(m_shownMonth.year()));
}

QVariantList DateField::days() const
{
    QVariantList days;
    if (!m_shownMonth.isValid())
        return days;
    // The grid starts on the Monday on or before the 1st. For May 2024, whose 1st is a Wednesday,
    // index 0 is 29 April and index 41 is 9 June.
    const QDate first = firstShownDay();
    for (int index = 0; index < DAYS_SHOWN; ++index) {
        const QDate date = first.addDays(index);
        days.append(QVariantMap{{"day", date.day()},
                                {"inMonth", date.month() == m_shownMonth.month()},
                                {"selectable", isSelectable(date)},
                                {"selected", date == m_selectedDate}});
    }
    return days;
}

bool DateField::canShowPreviousMonth() const
{
    // Compares whole months: with a minimum of 15 March, April can go back but March cannot.
    // showPreviousMonth() does not check this itself.
    return !m_minimum.isValid() || m_shownMonth > firstOfMonth(m_minimum);
}

bool DateField::canShowNextMonth() const
{
    return !m_maximum.isValid() || m_shownMonth < firstOfMonth(m_maximum);
}

} // namespace ui
