// The fee allocation dialog "诉讼费负担": one acceptance fee split among up to four
// portions of the amount.
//
// The user types the first portion; each row's handler writes the rest of the amount into
// the next row, whose own handler runs at once, so the rows cascade and always add up to
// the amount. The arithmetic and every text shown come from core/allocation; this form
// only moves texts between its controls and decides which rows are open for editing.
#pragma once

#include "ui/EventRunner.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QToolButton;
class TForm1;

class Tfrmfen : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmfen(TForm1& form1);

    // Shows the fee (two-decimal text) and the amount (as typed), then the dialog,
    // modally until it closes.
    void Open(const QString& feeText, const QString& amountText);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void EnsureBuilt();
    void BuildRows();

    void FormActivate();
    void BitBtn1Click();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void L1Click();
    void L2Click();
    void L3Click();
    void L4Click();

    void RowChange(int row);
    void ResetRow(QLineEdit* row);
    void CopyShare(QToolButton* share);

    TForm1& form1_;
    EventRunner runner_;
    double fee_ = 0;
    double amount_ = 0;

    QLabel* Label3 = nullptr;
    QLabel* LBD = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* LQDV = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QToolButton* L1 = nullptr;
    QToolButton* L2 = nullptr;
    QToolButton* L3 = nullptr;
    QToolButton* L4 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLineEdit* Edit = nullptr;

    std::array<QLineEdit*, 4> rows_ {};
    std::array<QToolButton*, 4> shares_ {};
};
