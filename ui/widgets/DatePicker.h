// SPDX-License-Identifier: Apache-2.0
// The program's date controls, and the conversion between QDate and the core's dates.
#pragma once

#include "core/calendar.h"

#include <QDate>

class QDateEdit;
class QLabel;
class QWidget;

quilvar::Date ToCoreDate(const QDate& date);
QDate ToQDate(const quilvar::Date& date);

// A date picker as the program's date controls are: "yyyy-MM-dd", a calendar pop-up, the
// supported range of dates, and a typed date applied once it is complete.
QDateEdit* MakeDatePicker(QWidget* parent, const char* name, const QDate& date);

// Sets a date from code without running the change handler that a user's change runs.
void SetDateQuietly(QDateEdit* picker, const QDate& date);

// The two pickers of a period, "起算日" and "截止日", each after its caption, along one line
// of a panel from its left edge.
struct PeriodPickers {
    QLabel* startCaption;
    QDateEdit* start;
    QLabel* endCaption;
    QDateEdit* end;
};
struct PeriodPickerNames {
    const char* startCaption;
    const char* start;
    const char* endCaption;
    const char* end;
};
PeriodPickers AddPeriodPickers(QWidget* panel, const PeriodPickerNames& names, int top, const QDate& date);
