// SPDX-License-Identifier: Apache-2.0
// The pages of the window's tab control.
//
// Each page is a widget of its own that owns the controls it builds on itself, and it is
// built when first shown, so that starting the program costs no more than the page it
// shows. A page asks the window for what lies outside it (the clipboard, the sheet
// preview, the dialogs) through its signals.
//
// A calculator page recalculates from the amount and its own inputs in one call to core.
// The window calls Recalculate when the amount changes or the page is shown; the page's
// own inputs call it too, and so does its recalculation command: a button that is never
// visible and that acceptance drivers click by its objectName.
#pragma once

#include "core/sheets/sheet.h"

#include <QDate>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>

class AmountBand;
class Platform;
class QPushButton;
class QToolButton;
class ResultSlot;

class TabPage : public QWidget {
    Q_OBJECT
public:
    explicit TabPage(const char* objectName, QWidget* parent = nullptr);

    void EnsureBuilt();
    // Every time the page is shown, after it is built.
    virtual void Shown() { }

signals:
    // A result to put on the clipboard, as a click on a result slot asks.
    void copyRequested(const QString& text);
    // A calculation sheet to preview, or why there is none.
    void sheetRequested(const quilvar::SheetOutcome& outcome);

protected:
    virtual void Build() = 0;

    // A result slot beside its row's name, a fee tab's 336 x 34 at its row's top; a click
    // copies the result shown.
    ResultSlot* AddResultSlot(QWidget* panel, const char* name, QWidget* rowName, int top);
    ResultSlot* AddResultSlot(QWidget* panel, const char* name, QWidget* rowName, QRect geometry);
    // The command "计算书" (objectName "SheetButton" + the page's objectName): makes the sheet
    // from what the page shows.
    QToolButton* AddSheetCommand(
        QWidget* panel, QRect geometry, std::function<quilvar::SheetOutcome()> makeSheet);

private:
    bool built_ = false;
};

class CalculatorTab : public TabPage {
    Q_OBJECT
public:
    // The amount is read from the band at every run; the page never changes it.
    CalculatorTab(const char* objectName, const char* commandName, const QString& commandCaption,
        const AmountBand& amount, QWidget* parent = nullptr);

    // Builds the page when needed, reads the page's inputs, calls core once with them and the
    // amount as typed, and shows what it returns.
    void Recalculate(const std::string& amountText);
    // The same with the amount the entry holds: the page's own inputs and its command run it.
    void Recalculate();

signals:
    // The amount in capital numerals beside the entry; empty clears it.
    void amountEchoed(const QString& capitalText);
    // A fee tab cannot use the amount: it is dropped from the entry without a word.
    void amountRefused();
    // A fee tab keeps the keyboard focus in the amount entry.
    void amountFocusWanted();

protected:
    // One run; the page is built.
    virtual void Run(const std::string& amountText) = 0;
    std::string AmountText() const;
    // For the focus chain only.
    QWidget* AmountEntry() const;

private:
    const AmountBand& amount_;
    QPushButton* command_;
};

// The small command under a fee tab's rows that opens "其他收费标准".
QToolButton* AddOtherFeesCommand(QWidget* panel, const char* name);

// The application's error box for a number that could not be read: the run that met it
// ends there, and the box shows the message with a full stop.
void ShowConversionError(Platform& platform, QWidget* parent, const std::string& message);
