// The fee allocation dialog "诉讼费负担": one acceptance fee split among up to four
// portions of the amount.
#pragma once

#include <QDialog>

class TForm1;

class Tfrmfen : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmfen(TForm1& form1);

    // Shows the fee (two-decimal text) and the amount (as typed), then the dialog,
    // modally until it closes.
    void Open(const QString& feeText, const QString& amountText);

private:
    TForm1& form1_;
};
