// SPDX-License-Identifier: Apache-2.0
#include "ui/dialogs/FeeBaseDialog.h"

#include "core/fees.h"
#include "ui/platform/Platform.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Text.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

QToolButton* AddCommand(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    return button;
}

} // namespace

// Builds no controls; the runner's error callback reports through platform_.ShowError with this
// dialog as the parent window.
FeeBaseDialog::FeeBaseDialog(Platform& platform, const quilvar::IniFile& feeBaseFile, QWidget* parent)
    : QDialog(parent)
    , platform_(platform)
    , feeBaseFile_(feeBaseFile)
    , runner_([this](const QString& message) { platform_.ShowError(this, message); })
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("起算基数设定"));
    setFont(SongFont(15));
    // The size is fixed because EnsureBuilt places every control at an absolute position rather
    // than in a layout.
    setFixedSize(318, 219);
    setModal(true);
}

// The controls are made at the first opening: most sessions never open the dialog, and
// every start would pay for them.
void FeeBaseDialog::EnsureBuilt()
{
    // All controls are made together in this one call, so checking basesBox_ alone tells whether
    // they exist.
    if (basesBox_ != nullptr)
        return;
    basesBox_ = new QGroupBox(this);
    basesBox_->setObjectName(QStringLiteral("GroupBox1"));
    basesBox_->setGeometry(16, 12, 286, 134);

    AddLabel(basesBox_, "Label1", QStringLiteral("离婚案件"), QRect(14, 28, 92, 26));
    // The default texts 50 and 100 are replaced by Open every time it runs; the bracketed range
    // labels beside the edits are display only.
    divorceEdit_ = AddEdit(basesBox_, "Edit1", QStringLiteral("50"), QRect(112, 26, 78, 28));
    AddLabel(basesBox_, "Label3", QStringLiteral("(50-300)"), QRect(198, 28, 82, 26));
    AddLabel(basesBox_, "Label2", QStringLiteral("人格权侵权"), QRect(14, 82, 92, 26));
    personalityEdit_ = AddEdit(basesBox_, "Edit2", QStringLiteral("100"), QRect(112, 80, 78, 28));
    AddLabel(basesBox_, "Label4", QStringLiteral("(100-500)"), QRect(198, 82, 82, 26));
    // Tab moves from the personality edit to the divorce edit, the edit Open gives focus to.
    setTabOrder(personalityEdit_, divorceEdit_);

    // AddCommand sets Qt::NoFocus on both buttons, so they are reached only with the mouse.
    saveCommand_ = AddCommand(this, "SpeedButton1", QStringLiteral("确定修改"), QRect(40, 164, 104, 34));
    backCommand_ = AddCommand(this, "SpeedButton2", QStringLiteral("返回"), QRect(174, 164, 104, 34));
    // Both commands are connected through runner_ rather than plain connect, so they use the
    // runner built in the constructor.
    runner_.Connect(saveCommand_, &QToolButton::clicked, this, &FeeBaseDialog::Save);
    runner_.Connect(backCommand_, &QToolButton::clicked, this, &QDialog::reject);
}

// Returns exec's result: QDialog::Accepted only after Save has written both bases, Rejected for
// the back command or the close box.
int FeeBaseDialog::Open(const quilvar::FeeBases& stored)
{
    EnsureBuilt();
    divorceEdit_->setText(QString::number(stored.divorce));
    personalityEdit_->setText(QString::number(stored.personality));
    personalityEdit_->setFocus();
    return exec();
}

void FeeBaseDialog::keyPressEvent(QKeyEvent* event)
{
    // The commands are given with the mouse: Enter and Escape mean nothing here, and only
    // "返回" or the close box leave without saving.
    QWidget::keyPressEvent(event);
}

void FeeBaseDialog::Save()
{
    // The raw texts of both edits go to CheckFeeBases together, and its verdict decides everything
    // below.
    const quilvar::FeeBaseCheck check
        = quilvar::CheckFeeBases(ToStd(divorceEdit_->text()), ToStd(personalityEdit_->text()));
    // A Blank verdict leaves silently: no message, the dialog stays open and the edits keep what
    // was typed.
    if (check.verdict == quilvar::FeeBaseVerdict::Blank)
        return;
    // Any other verdict that is not Accepted is shown in a message box, and the dialog stays open
    // for correction.
    if (check.verdict != quilvar::FeeBaseVerdict::Accepted) {
        platform_.ShowMessage(this, FromStd(quilvar::FeeBaseMessage(check.verdict)));
        return;
    }
    // A failed write ends the click here, with the dialog still open and the edits as typed.
    feeBaseFile_.WriteInteger(quilvar::kFeeBaseSection, quilvar::kDivorceBaseKey, check.divorce);
    feeBaseFile_.WriteInteger(quilvar::kFeeBaseSection, quilvar::kPersonalityBaseKey, check.personality);
    // accept is reached only after both writes return, which makes Open return QDialog::Accepted.
    accept();
}
