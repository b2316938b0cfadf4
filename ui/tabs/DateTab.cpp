// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/DateTab.h"

#include "core/deadline.h"
#include "core/sheets/deadline_sheet.h"
#include "settings/holiday_file.h"
#include "settings/settings_file.h"
#include "ui/platform/Platform.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Text.h"
#include "ui/widgets/UpDownArrows.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

namespace {

// The arrows step the day count within their own range; a count typed beyond it leaves
// them at its end.
constexpr int kDayCountArrowMaximum = 10000;

} // namespace

// Only stores what later code reads; no widget exists until Build runs, so every widget pointer
// stays null until then. The holiday file and platform are held by reference and must outlive the
// tab.
DateTab::DateTab(const quilvar::IniFile& holidayFile, Platform& platform, QDate today, QWidget* parent)
    : TabPage("TabSheet2", parent)
    , holidayFile_(holidayFile)
    , platform_(platform)
    , today_(today)
{
}

// Every caption is parented to panel_, so this may only run after Build has created the panel. The
// label is returned so that Build can keep the ones it updates later (span_, weekday_, note_,
// rollOver_).
QLabel* DateTab::AddCaption(const char* name, const QString& text, const QFont& font, QRect geometry)
{
    QLabel* label = AddLabel(panel_, name, text, geometry);
    label->setFont(font);
    return label;
}

// The order of creation matters: the panel comes first because every widget hangs on it, the start
// picker comes before BuildCalendar because the calendar copies its date range, and fileNotice_
// exists before ShowFileNotice sets it. The signals are connected last, so the initial dates and
// the "0" count set here do not run either computation.
void DateTab::Build()
{
    panel_ = AddTabPanel(this, "Panel1");
    AddCaption("Label7", QStringLiteral("起始日(从第二日起计)"), SongFont(13), QRect(16, 8, 170, 20));
    startPicker_ = MakeDatePicker(panel_, "fromCalendar", today_);
    startPicker_->setFont(SongFont(13, true));
    startPicker_->setGeometry(16, 30, 150, 30);
    startPicker_->setAccessibleName(QStringLiteral("起始日"));

    AddCaption("Label5", QStringLiteral("间隔总天数"), SongFont(15, true), QRect(232, 8, 120, 20));
    // The count starts at "0" and both pickers start at today_, which is what the span's initial
    // text "0年0个月0天" shows.
    dayCountEdit_ = AddEdit(panel_, "Edit2", QStringLiteral("0"), QRect(232, 28, 104, 34));
    dayCountEdit_->setFont(SongFont(21, true));
    dayCountEdit_->setAccessibleName(QStringLiteral("间隔总天数"));
    // The arrows only mirror the count; StepDayCount turns each step into text in the edit.
    dayCountArrows_ = new UpDownArrows(0, kDayCountArrowMaximum, panel_);
    dayCountArrows_->setObjectName(QStringLiteral("UpDown1"));
    dayCountArrows_->setGeometry(337, 28, 18, 34);

    AddCaption("Label9", QStringLiteral("截止日"), SongFont(13), QRect(440, 8, 120, 20));
    deadlinePicker_ = MakeDatePicker(panel_, "GGdate", today_);
    deadlinePicker_->setFont(SongFont(13, true));
    deadlinePicker_->setGeometry(440, 30, 150, 30);
    deadlinePicker_->setAccessibleName(QStringLiteral("截止日"));

    // Wide enough for the refusal of a deadline before the start.
    span_ = AddCaption("Label2", QStringLiteral("0年0个月0天"), SongFont(15, true), QRect(130, 68, 290, 24));
    span_->setAlignment(Qt::AlignCenter);
    weekday_ = AddCaption("Label13", QString(), SongFont(13, true), QRect(420, 68, 52, 24));
    SetTextColor(weekday_, QColor(128, 0, 0));
    note_ = AddCaption("Label14", QString(), SongFont(19, true), QRect(474, 64, 130, 30));
    SetTextColor(note_, Qt::red);

    // The reminder opens with a blank line; scrolled past it, the memo leaves a line's room
    // for the roll-over above its text.
    reminder_ = AddMemo(panel_, "Memo2", QRect(10, 112, 300, 170), 13);
    reminder_->setFrameShape(QFrame::NoFrame);
    reminder_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetLines(reminder_, quilvar::DeadlineReminderLines());
    // This is set after the lines are in, because the scroll bar's range is empty while the memo
    // has no text, and a value of 1 would fall back to 0.
    reminder_->verticalScrollBar()->setValue(1);

    // This must come after startPicker_ exists, because the calendar takes its date range from
    // that picker.
    BuildCalendar();

    importCommand_ = new QToolButton(panel_);
    importCommand_->setObjectName(QStringLiteral("ImportHolidays"));
    importCommand_->setText(QStringLiteral("导入法定节假日"));
    importCommand_->setAutoRaise(true);
    importCommand_->setCursor(Qt::PointingHandCursor);
    importCommand_->setToolTip(
        QStringLiteral("把国务院公布的放假和调休日期导入设置文件set，并检查其中的条目"));
    SetTextColor(importCommand_, Qt::darkBlue);
    importCommand_->setGeometry(10, 66, 116, 26);
    // One line under the deadline's row.
    rollOver_ = AddCaption("RollOver", QString(), SongFont(11, true), QRect(12, 94, 592, 16));
    SetTextColor(rollOver_, QColor(178, 34, 34));
    // Beside the deadline's caption while the file has entries its reading skips; a click
    // opens the dialog that lists them.
    fileNotice_ = new QToolButton(panel_);
    fileNotice_->setObjectName(QStringLiteral("HolidayNotice"));
    fileNotice_->setAutoRaise(true);
    fileNotice_->setCursor(Qt::PointingHandCursor);
    fileNotice_->setFont(SongFont(11));
    fileNotice_->setToolTip(QStringLiteral("设置文件set中有条目未被读取，点击查看并修复"));
    SetTextColor(fileNotice_, QColor(178, 34, 34));
    fileNotice_->setGeometry(482, 4, 122, 22);
    // This sets the notice's first text and visibility from the holiday file as it reads at build
    // time.
    ShowFileNotice();

    // A change of start date or of the count text both lead to a new deadline. A picked deadline
    // goes the other way, through ComputeDayCount.
    connect(startPicker_, &QDateEdit::dateChanged, this, &DateTab::ComputeDeadline);
    connect(dayCountEdit_, &QLineEdit::textChanged, this, &DateTab::ComputeDeadline);
    // Enter empties the edit for a new number. The emptying sends textChanged, so ComputeDeadline
    // runs once with an empty text.
    connect(dayCountEdit_, &QLineEdit::returnPressed, this, &DateTab::ClearDayCount);
    // A step only writes the number into the edit; the edit's textChanged then runs
    // ComputeDeadline.
    connect(dayCountArrows_, &UpDownArrows::stepped, this, &DateTab::StepDayCount);
    connect(deadlinePicker_, &QDateEdit::dateChanged, this, &DateTab::ComputeDayCount);
    // The link and the notice lead to the same dialog and to the same refresh afterwards.
    connect(importCommand_, &QToolButton::clicked, this, &DateTab::ImportHolidays);
    connect(fileNotice_, &QToolButton::clicked, this, &DateTab::ImportHolidays);
    // The holiday lists are read again at each click, so the sheet follows file changes made since
    // the last computation.
    AddSheetCommand(panel_, QRect(362, 32, 72, 26), [this] {
        const quilvar::HolidayLists lists = quilvar::ReadHolidayLists(holidayFile_);
        return quilvar::DeadlineSheet(ToCoreDate(startPicker_->date()), ToStd(dayCountEdit_->text()),
            ToCoreDate(deadlinePicker_->date()), lists.daysOff, lists.workingDays, ToCoreDate(today_));
    });
}

// Shows the deadline's month; the user does not pick in it.
void DateTab::BuildCalendar()
{
    calendar_ = new QCalendarWidget(panel_);
    calendar_->setObjectName(QStringLiteral("MonthCalendar1"));
    calendar_->setGeometry(322, 110, 278, 172);
    calendar_->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    // The calendar can then show any date that the start picker can hold.
    calendar_->setDateRange(startPicker_->minimumDate(), startPicker_->maximumDate());
    calendar_->setSelectedDate(today_);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar_->setNavigationBarVisible(true);
    // With mouse events passing through and no focus on the calendar or any of its children, only
    // setSelectedDate from this class moves the selection.
    calendar_->setAttribute(Qt::WA_TransparentForMouseEvents);
    calendar_->setFocusPolicy(Qt::NoFocus);
    calendar_->setStyleSheet(
        QStringLiteral("QCalendarWidget QWidget#qt_calendar_navigationbar { background: #808000; }"
                       "QCalendarWidget QAbstractItemView { selection-background-color: #808000; }"));
    // The navigation buttons and the day view are child widgets with their own focus policies,
    // which the calendar's own setting does not reach.
    for (QWidget* child : calendar_->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
}

void DateTab::ComputeDeadline()
{
    // The lists are read on each run, so an edited holiday file takes effect at the next change of
    // an input.
    const quilvar::HolidayLists lists = quilvar::ReadHolidayLists(holidayFile_);
    const quilvar::DeadlineView view = quilvar::DeadlineTabView(
        ToCoreDate(startPicker_->date()), ToStd(dayCountEdit_->text()), lists.daysOff, lists.workingDays);
    // An empty count clears only the span; the deadline, weekday, note and roll-over keep what
    // they showed before.
    if (view.outcome == quilvar::DayCountOutcome::Empty) {
        span_->clear();
        return;
    }
    // The note is cleared before the refusal check, so a refused count leaves no note from the
    // previous deadline.
    note_->clear();
    if (view.Refused()) {
        platform_.ShowMessage(window(), FromStd(quilvar::kDayCountResetMessage));
        // Runs this once more with the count 0.
        dayCountEdit_->setText(QStringLiteral("0"));
        dayCountArrows_->setPosition(0);
        return;
    }
    const quilvar::Deadline& deadline = view.deadline;
    // A plain setDate would emit dateChanged, which is wired to ComputeDayCount, and that would
    // write the count back into the edit.
    SetDateQuietly(deadlinePicker_, ToQDate(deadline.date));
    weekday_->setText(FromStd(deadline.weekday));
    note_->setText(FromStd(deadline.note));
    rollOver_->setText(FromStd(deadline.rollOver));
    span_->setText(FromStd(deadline.span));
    calendar_->setSelectedDate(ToQDate(deadline.date));
    // A count above the arrows' maximum leaves them at their end, as the constant's comment says.
    dayCountArrows_->setPosition(view.days);
}

void DateTab::ComputeDayCount()
{
    // This runs when the user picks a deadline. ComputeDeadline moves the same picker quietly, so
    // it does not come back here.
    const QDate deadline = deadlinePicker_->date();
    const auto interval
        = quilvar::ComputeDateInterval(ToCoreDate(startPicker_->date()), ToCoreDate(deadline));
    // A deadline before the start gets the refusal text in the span. The count, arrows and
    // calendar keep their last values.
    if (!interval) {
        span_->setText(FromStd(quilvar::kDeadlineBeforeStartText));
        rollOver_->clear();
        return;
    }
    span_->setText(FromStd(interval->span));
    // When the text changes, textChanged runs ComputeDeadline for this count, which fills the
    // weekday, note and roll-over and sets the picker quietly to the same date.
    dayCountEdit_->setText(QString::number(interval->days));
    dayCountArrows_->setPosition(interval->days);
    calendar_->setSelectedDate(deadline);
}

void DateTab::ClearDayCount()
{
    dayCountEdit_->clear();
    dayCountEdit_->setFocus();
}

void DateTab::StepDayCount(int position)
{
    // Writing the position leads to ComputeDeadline through the edit's textChanged.
    dayCountEdit_->setText(QString::number(position));
}

void DateTab::ImportHolidays()
{
    // With a direct connection the slots run before emit returns, so the file checks below see the
    // file as the dialog left it.
    emit holidayImportRequested();
    ShowFileNotice();
    // The lists may have changed: the deadline's note and roll-over follow them.
    if (!dayCountEdit_->text().isEmpty())
        ComputeDeadline();
}

void DateTab::ShowFileNotice()
{
    // The notice text comes from core's check of the file; an empty text means nothing is skipped,
    // and then the button is hidden.
    const std::string notice = quilvar::CheckHolidayFile(holidayFile_).notice;
    fileNotice_->setText(FromStd(notice));
    fileNotice_->setVisible(!notice.empty());
}
