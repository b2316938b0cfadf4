// SPDX-License-Identifier: Apache-2.0
// The amount band under the banner: the amount entry edtBd, its echo in capital numerals
// (Label24) and the calculator icon.
//
// Every calculator reads the amount afresh from here. A change of the text, typed or set
// from code, is announced by changed() at once, so a calculator that empties the entry
// runs the showing tab again inside its own run, as the window's dispatch expects. Enter
// empties the entry.
//
// Full-width digits and points become ASCII as they are typed; a pasted amount also loses
// thousands separators, the yen marks, a trailing 元 and the blanks at its ends, before
// the entry's length limit applies. Typed ASCII reaches the entry untouched.
#pragma once

#include <QObject>
#include <QRect>
#include <optional>
#include <string>

class ClickableLabel;
class EventRunner;
class Platform;
class PlainFocusLineEdit;
class QFrame;
class QLabel;
class QWidget;

class AmountBand : public QObject {
    Q_OBJECT
public:
    // Builds the band along the top of the window, below the banner.
    AmountBand(QWidget* window, QRect geometry, EventRunner& runner, Platform& platform);

    QWidget* Entry() const;
    std::string Text() const; // as typed

    void Focus();
    // Empties the entry; the change runs the showing tab again, and an error it ends with
    // is raised here.
    void Clear();

    void ShowEcho(const std::string& capitalText);
    void EchoAmount(double amount);
    void ClearEcho();

    // The amount for the fee tabs: echoed and returned when it is a positive number;
    // otherwise the entry is emptied without a word (an empty entry only clears the echo).
    std::optional<double> ReadFeeAmount();

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Inserts a pasted text, cleaned, in place of the selection.
    void Paste(const QString& text);

    EventRunner& runner_;
    Platform& platform_;
    QFrame* band_ = nullptr;
    QLabel* caption_ = nullptr;
    PlainFocusLineEdit* entry_ = nullptr;
    QLabel* unit_ = nullptr;
    QLabel* echo_ = nullptr;
    ClickableLabel* calculatorIcon_ = nullptr;
};
