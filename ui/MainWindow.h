// SPDX-License-Identifier: Apache-2.0
// The main window: a banner, the amount band, the tab control and a status band.
//
// The window is a shell. Each tab is a widget of its own (ui/tabs/) that builds its
// controls, reads them, calls core and shows what core returns. The window calls the
// showing tab at every change of the amount and every tab switch, so results follow each
// keystroke, and answers what the tabs ask through their signals: the amount's echo, the
// clipboard, the sheet preview and the dialogs. It also owns what the tabs share: the
// settings files, the program's state file and the dialogs.
#pragma once

#include "core/sheets/sheet.h"
#include "settings/settings_file.h"

#include <QDate>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <filesystem>

class AcceptanceFeeTab;
class AmountBand;
class CalculatorTab;
class ClickableLabel;
class FeeAllocationDialog;
class FeeBaseDialog;
class HolidayDialog;
class SheetPreviewDialog;
class TabPage;
class TextViewerDialog;
class OtherFeesDialog;
class Platform;
class QFrame;
class QLineEdit;
class QTabWidget;

// What the real program takes from its surroundings; tests pin each of them.
struct WindowEnvironment {
    QDate today;
    std::filesystem::path settingsDirectory; // empty: each file where the system keeps it
    QString dataDirectory; // where decree481.txt is looked for
};

// Where the window opens: at (293, 55) when the whole window, frame included, fits the
// screen's available area there; otherwise within that area, centred (its top left kept on
// the screen when it is larger).
QPoint OpeningPosition(QSize frameSize, QRect available);

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the window and its dialogs, which stay hidden until their commands.
    MainWindow(Platform& platform, WindowEnvironment environment, QWidget* parent = nullptr);
    ~MainWindow() override;

protected:
    bool event(QEvent* event) override;

private:
    void BuildBanner();
    void BuildPages();
    void BuildStatusBand();
    void AddPage(TabPage* page, const QString& caption);
    void AddCalculator(CalculatorTab* tab, const QString& caption);
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDown, Ctrl+PgUp and Alt+1 ... Alt+9, wherever the
    // focus is in the window.
    void AddTabShortcuts();
    void ShowPageAt(int index);

    // Every time the window becomes active: the banner picture, the focus in the amount
    // entry, and the fee bases read afresh onto the acceptance fee tab.
    void Activate();
    void PageShown(int index);
    void AmountChanged(const QString& text);
    void RecalculateShowingTab();
    void EditFeeBases();
    void AllocateFee(double fee, const QString& caseName);
    void ShowSheet(const quilvar::SheetOutcome& outcome);
    void OpenOtherFees();
    void ShowNotices();
    void CopyText(const QString& text);

    Platform& platform_;
    WindowEnvironment environment_;
    quilvar::IniFile holidayFile_;
    quilvar::IniFile feeBaseFile_;
    quilvar::IniFile lprFile_;
    quilvar::IniFile stateFile_;

    QWidget* content_ = nullptr; // everything the window shows, at its full size
    QFrame* banner_ = nullptr;
    QFrame* browserPanel_ = nullptr;
    QLineEdit* clipboardEdit_ = nullptr;
    QFrame* pictureFrame_ = nullptr;
    ClickableLabel* picture_ = nullptr;
    AmountBand* amountBand_ = nullptr;
    QTabWidget* pages_ = nullptr;
    AcceptanceFeeTab* acceptanceFeeTab_ = nullptr;
    QFrame* statusBand_ = nullptr;
    QFrame* statusFrame_ = nullptr;
    FeeBaseDialog* feeBaseDialog_ = nullptr;
    FeeAllocationDialog* feeAllocationDialog_ = nullptr;
    OtherFeesDialog* otherFeesDialog_ = nullptr;
    HolidayDialog* holidayDialog_ = nullptr;
    TextViewerDialog* textViewer_ = nullptr;
    SheetPreviewDialog* sheetPreview_ = nullptr;
};
