// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/DatePicker.h"

#include "core/deadline.h"
#include "ui/widgets/Builders.h"

#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>

namespace {

constexpr qint64 kJulianDayOf1970 = 2440588;

} // namespace

quilvar::Date ToCoreDate(const QDate& date)
{
    const auto days = std::chrono::days { date.toJulianDay() - kJulianDayOf1970 };
    return quilvar::Date { std::chrono::sys_days { days } };
}

QDate ToQDate(const quilvar::Date& date)
{
    return QDate::fromJulianDay(std::chrono::sys_days { date }.time_since_epoch().count() + kJulianDayOf1970);
}

QDateEdit* MakeDatePicker(QWidget* parent, const char* name, const QDate& date)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    picker->setCalendarPopup(true);
    // A date being typed applies when it is complete (Enter, leaving the field, the arrows,
    // the wheel or the calendar), not at every digit of it.
    picker->setKeyboardTracking(false);
    picker->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    picker->setDateRange(ToQDate(quilvar::kEarliestControlDate), ToQDate(quilvar::kLatestControlDate));
    picker->setDate(date);
    return picker;
}

void SetDateQuietly(QDateEdit* picker, const QDate& date)
{
    const QSignalBlocker blocker(picker);
    picker->setDate(date);
}

PeriodPickers AddPeriodPickers(QWidget* panel, const PeriodPickerNames& names, int top, const QDate& date)
{
    PeriodPickers pickers {};
    pickers.startCaption
        = AddLabel(panel, names.startCaption, QStringLiteral("起算日"), QRect(12, top + 4, 48, 22));
    pickers.start = MakeDatePicker(panel, names.start, date);
    pickers.start->setGeometry(62, top, 136, 28);
    pickers.start->setAccessibleName(QStringLiteral("起算日"));
    pickers.endCaption
        = AddLabel(panel, names.endCaption, QStringLiteral("截止日"), QRect(214, top + 4, 48, 22));
    pickers.end = MakeDatePicker(panel, names.end, date);
    pickers.end->setGeometry(264, top, 136, 28);
    pickers.end->setAccessibleName(QStringLiteral("截止日"));
    return pickers;
}
