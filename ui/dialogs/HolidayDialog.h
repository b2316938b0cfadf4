// SPDX-License-Identifier: Apache-2.0
// The dialog "导入法定节假日": year by year, which of the official days off and make-up
// working days the holiday file already lists and which it lacks; the import of the
// missing ones; and the entries of the file that its reading skips, with the repair of
// those that need no guess.
//
// The plan, the check and the writes are the settings layer's; the dialog shows their
// texts and plans again after every write.
#pragma once

#include <QDialog>
#include <functional>

namespace quilvar {
class IniFile;
struct HolidayFileCheck;
} // namespace quilvar

class Platform;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class HolidayDialog : public QDialog {
    Q_OBJECT
public:
    HolidayDialog(Platform& platform, const quilvar::IniFile& holidayFile, QWidget* parent);

    // Shows the file as it is now, modally until the dialog closes.
    void Open();

private:
    void EnsureBuilt();
    // Shows the file as it is now; the check it made.
    quilvar::HolidayFileCheck Refresh();
    // Runs a write of the file, saying in a message box when it cannot write.
    bool Write(const std::function<void()>& write);
    void Import();
    void Repair();

    Platform& platform_;
    const quilvar::IniFile& holidayFile_;

    QLabel* source_ = nullptr;
    QLabel* summary_ = nullptr;
    QTreeWidget* years_ = nullptr;
    QLabel* checkSummary_ = nullptr;
    QPlainTextEdit* skipped_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* repairCommand_ = nullptr;
    QPushButton* importCommand_ = nullptr;
    QPushButton* closeCommand_ = nullptr;
};
