// SPDX-License-Identifier: Apache-2.0
// The "日期计算" tab: the deadline a number of days after a start date, with its weekday
// and a note for weekends and the days off and working days listed in the holiday file;
// and, the other way round, the day count from a chosen deadline.
//
// The tab runs on changes of its own inputs only; the amount and tab switches leave it as
// it is.
#pragma once

#include "ui/tabs/TabPage.h"

#include <string>
#include <string_view>
#include <vector>

namespace quilvar {
class IniFile;
}

class QCalendarWidget;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class UpDownArrows;

class DateTab final : public TabPage {
    Q_OBJECT
public:
    DateTab(const quilvar::IniFile& holidayFile, Platform& platform, QDate today, QWidget* parent = nullptr);

signals:
    // The user asks for the holiday dialog; the tab reads the file again once it returns.
    void holidayImportRequested();

private:
    void Build() override;
    void BuildCalendar();
    QLabel* AddCaption(const char* name, const QString& text, const QFont& font, QRect geometry);

    // From the start and the day count to the deadline.
    void ComputeDeadline();
    // From the start and a chosen deadline back to the day count.
    void ComputeDayCount();
    void ClearDayCount();
    void StepDayCount(int position);
    void ImportHolidays();
    // The line pointing to the holiday dialog while the file has entries its reading skips.
    void ShowFileNotice();

    const quilvar::IniFile& holidayFile_;
    Platform& platform_;
    QDate today_;

    QFrame* panel_ = nullptr;
    QDateEdit* startPicker_ = nullptr;
    QLineEdit* dayCountEdit_ = nullptr;
    UpDownArrows* dayCountArrows_ = nullptr;
    QDateEdit* deadlinePicker_ = nullptr;
    QLabel* span_ = nullptr;
    QLabel* weekday_ = nullptr;
    QLabel* note_ = nullptr;
    QPlainTextEdit* reminder_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    QToolButton* importCommand_ = nullptr;
    QLabel* rollOver_ = nullptr;
    QToolButton* fileNotice_ = nullptr;
};
