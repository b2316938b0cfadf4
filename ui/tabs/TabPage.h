// SPDX-License-Identifier: Apache-2.0
// The pages of the window's tab control.
//
// A page object lives on its page widget and owns the controls it builds there. Pages
// are built when first shown, so that starting the program costs no more than the page
// it shows. A calculator page also has its recalculation command: a button that is never
// visible, whose click the window's dispatch runs whenever the amount changes or the page
// is shown, and which the page's own inputs run as well.
#pragma once

#include <QDate>
#include <QObject>
#include <QRect>
#include <QString>
#include <functional>

namespace quilvar {
struct SheetOutcome;
}

class AmountBand;
class EventRunner;
class Platform;
class QPushButton;
class QToolButton;
class ResultSlot;
class QWidget;

// What the window lends to its calculator pages.
struct TabContext {
    Platform& platform;
    EventRunner& runner;
    AmountBand& amount;
    QDate today;
    // Puts a result on the clipboard, as a click on a result slot does.
    std::function<void(const QString&)> copyText;
    // Shows a calculation sheet, or why there is none.
    std::function<void(const quilvar::SheetOutcome&)> showSheet;
};

class TabPage : public QObject {
    Q_OBJECT
public:
    // The page widget becomes the owner of this object.
    explicit TabPage(QWidget* page);

    QWidget* Page() const;
    void EnsureBuilt();
    // Every time the page is shown, after it is built.
    virtual void Shown() { }

protected:
    virtual void Build() = 0;

private:
    bool built_ = false;
};

class CalculatorTab : public TabPage {
    Q_OBJECT
public:
    CalculatorTab(QWidget* page, EventRunner& runner, const char* commandName, const QString& commandCaption);

    // The dispatch: clicks the command and raises the error that its run ended with.
    void RunCommand();

protected:
    // Reads the page's inputs and the amount, calls core once and shows what it returns.
    virtual void Recalculate() = 0;

    EventRunner& runner_;

private:
    QPushButton* command_;
};

// A result slot beside its row's name, a fee tab's 336 x 34 at its row's top; a click copies the
// result shown.
ResultSlot* AddResultSlot(QWidget* panel, const char* name, QWidget* rowName, int top, TabContext& context);
ResultSlot* AddResultSlot(
    QWidget* panel, const char* name, QWidget* rowName, QRect geometry, TabContext& context);

// The small command under a fee tab's rows that opens "其他收费标准".
QToolButton* AddOtherFeesCommand(
    QWidget* panel, const char* name, TabContext& context, QObject* receiver, std::function<void()> open);

// The command "计算书" of a tab (objectName "SheetButton" + the page's objectName): makes
// the sheet from what the tab shows and has the window show it.
QToolButton* AddSheetCommand(QWidget* panel, QRect geometry, TabContext& context, QObject* receiver,
    std::function<quilvar::SheetOutcome()> makeSheet);
