// The fee allocation dialog "诉讼费负担": one acceptance fee split among up to four
// portions of the amount.
#pragma once

#include <QDialog>

class TForm1;

class Tfrmfen : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmfen(TForm1& form1);

private:
    TForm1& form1_;
};
