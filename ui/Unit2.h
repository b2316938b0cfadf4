// The fee base dialog "起算基数设定": the divorce and personality-right case bases.
#pragma once

#include <QDialog>

class TForm1;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(TForm1& form1);

private:
    TForm1& form1_;
};
