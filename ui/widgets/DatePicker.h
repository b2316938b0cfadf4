// The program's date controls, and the conversion between QDate and the core's dates.
#pragma once

#include "core/calendar.h"

#include <QDate>

class QDateEdit;
class QWidget;

quilvar::Date ToCoreDate(const QDate& date);
QDate ToQDate(const quilvar::Date& date);

// A date picker as the program's date controls are: "yyyy-MM-dd", a calendar pop-up and
// the supported range of dates.
QDateEdit* MakeDatePicker(QWidget* parent, const char* name, const QDate& date);

// Sets a date from code without running the change handler that a user's change runs.
void SetDateQuietly(QDateEdit* picker, const QDate& date);
