// SPDX-License-Identifier: Apache-2.0
// The dialog "其他收费标准": every other kind of case and of application that the fee
// regulation sets, with its article, its standard and, where the fee follows the amount,
// the fee for the amount in the amount entry; then the rules that change a fee.
//
// Everything shown comes from one core call with the amount as typed; a click on a fee
// copies it, as on the fee tabs.
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QScrollArea;
class ResultSlot;

class OtherFeesDialog : public QDialog {
    Q_OBJECT
public:
    explicit OtherFeesDialog(QWidget* parent);

    // Lists the fees for the amount as typed and shows the dialog modally until it closes.
    void Open(const std::string& amountText);

signals:
    // A fee to put on the clipboard, as a click on a result slot asks.
    void copyRequested(const QString& text);

private:
    void EnsureBuilt();
    void Show(const std::string& amountText);

    QLabel* amountNote_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QGridLayout* rows_ = nullptr;
    std::vector<ResultSlot*> fees_;
    QLabel* rangeNote_ = nullptr;
    QLabel* rules_ = nullptr;
};
