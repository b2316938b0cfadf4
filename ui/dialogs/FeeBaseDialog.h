// SPDX-License-Identifier: Apache-2.0
// The fee base dialog "起算基数设定": the divorce and personality-right case bases.
//
// It checks both bases against the ranges the fee measures allow and writes them to the
// fee base file; the acceptance fee tab recalculates after it closes, whichever way it
// was closed.
#pragma once

#include "settings/settings_file.h"
#include "ui/platform/EventRunner.h"

#include <QDialog>

class Platform;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QToolButton;

class FeeBaseDialog : public QDialog {
    Q_OBJECT
public:
    FeeBaseDialog(Platform& platform, const quilvar::IniFile& feeBaseFile, QWidget* parent);

    // Puts the stored bases into the edits and shows the dialog modally until it closes.
    int Open(const quilvar::FeeBases& stored);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void EnsureBuilt();
    void Save();

    Platform& platform_;
    const quilvar::IniFile& feeBaseFile_;
    EventRunner runner_;

    QGroupBox* basesBox_ = nullptr;
    QLineEdit* divorceEdit_ = nullptr;
    QLineEdit* personalityEdit_ = nullptr;
    QToolButton* saveCommand_ = nullptr;
    QToolButton* backCommand_ = nullptr;
};
