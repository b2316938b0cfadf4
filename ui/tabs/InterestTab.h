// SPDX-License-Identifier: Apache-2.0
// What the two interest tabs share: one run shows what core computed, in the order the
// run writes it, and a number that could not be read ends the run in the error box.
#pragma once

#include "core/interest.h"
#include "ui/tabs/TabPage.h"

class QLabel;
class QPlainTextEdit;

class InterestTab : public CalculatorTab {
    Q_OBJECT
public:
    InterestTab(const char* objectName, const char* commandName, const AmountBand& amount, Platform& platform,
        QDate today, QWidget* parent = nullptr);

protected:
    // False when the run ended with a conversion error, which the error box then shows.
    bool Show(const quilvar::InterestTabView& view, QLabel* interval, QPlainTextEdit* memo);

    Platform& platform_;
    QDate today_;
};
