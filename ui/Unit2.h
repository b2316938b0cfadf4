// The fee base dialog "起算基数设定": the divorce and personality-right case bases.
#pragma once

#include "settings/settings_file.h"

#include <QDialog>

class TForm1;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(TForm1& form1);

    // Puts the stored bases into the edits and shows the dialog modally until it closes.
    int Open(const quilvar::FeeBases& stored);

private:
    TForm1& form1_;
};
