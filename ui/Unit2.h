// The fee base dialog "起算基数设定": the divorce and personality-right case bases.
//
// It checks both bases against the ranges the fee measures allow and writes them to the
// fee base file through the main window's settings object; the main window recalculates
// the acceptance fees after it closes, whichever way it was closed.
#pragma once

#include "settings/settings_file.h"
#include "ui/EventRunner.h"

#include <QDialog>

class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;
class TForm1;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(TForm1& form1);

    // Puts the stored bases into the edits and shows the dialog modally until it closes.
    int Open(const quilvar::FeeBases& stored);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void EnsureBuilt();
    void SpeedButton1Click();
    void SpeedButton2Click();

    TForm1& form1_;
    EventRunner runner_;

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
};
