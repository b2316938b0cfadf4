// SPDX-License-Identifier: Apache-2.0
#include "ui/dialogs/HolidayDialog.h"

#include "settings/holiday_file.h"
#include "ui/platform/Platform.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/widgets/Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Stores references only, so the holiday file object must outlive the dialog; the controls are
// made later by EnsureBuilt.
HolidayDialog::HolidayDialog(Platform& platform, const quilvar::IniFile& holidayFile, QWidget* parent)
    : QDialog(parent)
    , platform_(platform)
    , holidayFile_(holidayFile)
{
    setObjectName(QStringLiteral("HolidayDialog"));
    setWindowTitle(QStringLiteral("导入法定节假日"));
    setFont(SongFont(13));
    setModal(true);
}

// The controls are made at the first opening, as the other dialogs' are.
void HolidayDialog::EnsureBuilt()
{
    // All controls are made together, so years_ alone tells whether they exist.
    if (years_ != nullptr)
        return;
    auto* layout = new QVBoxLayout(this);
    source_ = new QLabel(FromStd(quilvar::kOfficialDaysSourceText));
    source_->setObjectName(QStringLiteral("HolidaySource"));
    source_->setFont(SongFont(13, true));
    layout->addWidget(source_);
    summary_ = new QLabel;
    summary_->setObjectName(QStringLiteral("HolidaySummary"));
    summary_->setWordWrap(true);
    SetTextColor(summary_, Qt::darkBlue);
    layout->addWidget(summary_);

    years_ = new QTreeWidget;
    years_->setObjectName(QStringLiteral("HolidayYears"));
    years_->setHeaderHidden(true);
    years_->setRootIsDecorated(true);
    years_->setAccessibleName(QStringLiteral("各年法定节假日"));
    // The stretch factors 3 here and 1 for the skipped memo give the year tree three times the
    // memo's share of any extra height.
    layout->addWidget(years_, 3);

    checkSummary_ = new QLabel;
    checkSummary_->setObjectName(QStringLiteral("HolidayCheckSummary"));
    checkSummary_->setWordWrap(true);
    layout->addWidget(checkSummary_);
    // The empty rectangle is fine here because the vertical layout, not the geometry, places the
    // memo.
    skipped_ = AddMemo(this, "HolidaySkipped", QRect(), 13);
    skipped_->setAccessibleName(QStringLiteral("未被读取的条目"));
    layout->addWidget(skipped_, 1);

    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("HolidayStatus"));
    status_->setWordWrap(true);
    SetTextColor(status_, QColor(0, 100, 0));
    layout->addWidget(status_);

    // The leading stretch pushes the three commands to the right-hand edge, in the order they are
    // added.
    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    repairCommand_ = AddDialogCommand(commands, "HolidayRepair", QStringLiteral("修复可修复的条目"));
    importCommand_ = AddDialogCommand(commands, "HolidayImport", QStringLiteral("导入缺少的日期"));
    closeCommand_ = AddDialogCommand(commands, "HolidayClose", QStringLiteral("关闭"));
    layout->addLayout(commands);
    connect(repairCommand_, &QPushButton::clicked, this, &HolidayDialog::Repair);
    connect(importCommand_, &QPushButton::clicked, this, &HolidayDialog::Import);
    connect(closeCommand_, &QPushButton::clicked, this, &QDialog::accept);
    FitOnScreen(this, QSize(560, 560));
}

quilvar::HolidayFileCheck HolidayDialog::Refresh()
{
    // The check and the plan both read the file as it is now, so every call after a write shows
    // what is on disk.
    const quilvar::HolidayFileCheck check = quilvar::CheckHolidayFile(holidayFile_);
    const quilvar::HolidayImportPlan plan = quilvar::PlanHolidayImport(holidayFile_);
    summary_->setText(FromStd(plan.summary));
    // The tree is cleared before it is filled again, so repeated refreshes never show a year
    // twice.
    years_->clear();
    for (const quilvar::HolidayYear& year : plan.years) {
        // Each year is a top-level item, and each of its official days is a child item under it.
        auto* yearItem = new QTreeWidgetItem(years_, { FromStd(year.text) });
        for (const quilvar::OfficialDayStatus& day : year.days)
            new QTreeWidgetItem(yearItem, { FromStd(day.text) });
    }
    // A file that is there but cannot be read would be written over with what it lacks
    // least of all: nothing is imported into it.
    const bool readable = check.problem == quilvar::HolidayFileProblem::None;
    // Import is enabled only for a readable file with something to add; a readable file that lacks
    // no days off and no working days leaves it disabled.
    importCommand_->setEnabled(readable && (!plan.daysOffToAdd.empty() || !plan.workingDaysToAdd.empty()));
    if (!readable)
        summary_->setText(FromStd(check.summary));

    checkSummary_->setText(FromStd(check.summary));
    std::vector<std::string> lines;
    for (const quilvar::SkippedEntry& entry : check.skipped)
        lines.push_back(entry.text);
    SetLines(skipped_, lines);
    // The memo is hidden when the reading skipped nothing, so the layout gives its space to the
    // other rows.
    skipped_->setVisible(!lines.empty());
    // Repair depends only on the check's repair list, not on whether the file is readable.
    repairCommand_->setEnabled(!check.repairs.empty());
    return check;
}

// Only SettingsWriteError is caught and turned into a message naming the file's path; any other
// exception goes on to the caller.
bool HolidayDialog::Write(const std::function<void()>& write)
{
    try {
        write();
        return true;
    } catch (const quilvar::SettingsWriteError&) {
        platform_.ShowMessage(
            this, FromStd(quilvar::HolidayFileWriteFailedText(quilvar::PathText(holidayFile_.Path()))));
        return false;
    }
}

void HolidayDialog::Import()
{
    // Cleared first, so a failed write never leaves the previous success text showing.
    status_->clear();
    quilvar::HolidayImportPlan plan;
    // plan is assigned inside the lambda, so its doneText is shown only when the import returned
    // normally.
    if (Write([&] { plan = quilvar::ImportOfficialHolidays(holidayFile_); }))
        status_->setText(FromStd(plan.doneText));
    // The view is refreshed whether or not the write succeeded, so it always follows the file.
    Refresh();
}

void HolidayDialog::Repair()
{
    status_->clear();
    quilvar::HolidayFileCheck before;
    // before holds the check that RepairHolidayFile returns; its skipped entries are later
    // compared with the fresh check's.
    const bool written = Write([&] { before = quilvar::RepairHolidayFile(holidayFile_); });
    // What the file reads now, checked afresh, not what the repair meant to do.
    const quilvar::HolidayFileCheck after = Refresh();
    if (written)
        status_->setText(FromStd(quilvar::RepairDoneText(before.skipped, after.skipped)));
}

void HolidayDialog::Open()
{
    EnsureBuilt();
    // Cleared on every opening, so a status from an earlier opening does not carry over.
    status_->clear();
    Refresh();
    exec();
}
