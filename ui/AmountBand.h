// SPDX-License-Identifier: Apache-2.0
// The amount band under the banner: the amount entry edtBd, its echo in capital numerals
// (Label24) and the calculator icon.
//
// Every calculator reads the amount afresh from here. A change of the text, typed or set
// from code, is announced by changed() at once, and the window recalculates the showing
// tab. Enter empties the entry. An amount that a fee tab cannot use is dropped without a
// word and without announcing the change: the tab that refused it has already shown the
// empty amount.
//
// Full-width digits and points become ASCII as they are typed; a pasted amount is cleaned
// as CleanPastedAmount says (separators, marks, 元, 万 and 亿) before the entry's length
// limit applies, and one that would go in negative or cut short is refused with a hint
// under the entry instead. Typed ASCII reaches the entry untouched.
#pragma once

#include <QRect>
#include <QWidget>
#include <string>

class ClickableLabel;
class InputHint;
class PlainFocusLineEdit;
class QFrame;
class QLabel;

// The band's frame Panel6 fills the widget; the widget itself has no name of its own.
class AmountBand : public QWidget {
    Q_OBJECT
public:
    // Builds the band along the top of the window, below the banner.
    AmountBand(QRect geometry, QWidget* window);

    QWidget* Entry() const;
    std::string Text() const; // as typed

    void Focus();
    // Empties the entry; the change is announced as any other.
    void Clear();
    // Empties the entry without announcing the change.
    void DropAmount();
    // The amount in capital numerals beside the entry; empty clears it.
    void ShowEcho(const QString& capitalText);

signals:
    void changed(const QString& text);
    // A click on the calculator icon.
    void calculatorRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Inserts a pasted text, cleaned, in place of the selection.
    void Paste(const QString& text);

    bool dropping_ = false;
    InputHint* hint_ = nullptr;
    QFrame* band_ = nullptr;
    QLabel* caption_ = nullptr;
    PlainFocusLineEdit* entry_ = nullptr;
    QLabel* unit_ = nullptr;
    QLabel* echo_ = nullptr;
    ClickableLabel* calculatorIcon_ = nullptr;
};
