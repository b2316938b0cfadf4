/*
 * Edits the two fee bases, for divorce cases and personality-rights infringement, that the main
 * window reads from its second settings file. Open builds the controls on first use, fills both
 * edits from the stored bases and runs the dialog modally. "确定修改" passes the two texts to core's
 * check: a blank pair does nothing, a rejected pair shows core's message, and an accepted pair is
 * written and closes the dialog. "返回" closes it without writing.
 */
#include "ui/Unit2.h"

#include "core/fees.h"
#include "ui/Platform.h"
#include "ui/Unit1.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The dialog places every control by absolute position, so each helper sets an object name and a
// fixed geometry and adds no layout.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    return edit;
}

QToolButton* AddSpeedButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    // With no focus, clicking a command leaves the caret in the edit being typed in.
    button->setFocusPolicy(Qt::NoFocus);
    button->setGeometry(geometry);
    return button;
}

} // namespace

TForm2::TForm2(TForm1& form1)
    : QDialog(&form1)
    , form1_(form1)
    , runner_([this](const QString& message) { form1_.platform().ShowError(this, message); })
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("起算基数设定"));
    setFont(SongFont(15));
    // The size is fixed to fit the absolute geometries below.
    setFixedSize(318, 219);
    setModal(true);
}

// The controls are made at the first opening: most sessions never open the dialog, and
// every start would pay for them.
void TForm2::EnsureBuilt()
{
    // GroupBox1 is made first, so a non-null pointer means the controls are already built.
    if (GroupBox1 != nullptr)
        return;
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(16, 12, 286, 134);

    Label1 = AddLabel(GroupBox1, "Label1", QStringLiteral("离婚案件"), QRect(14, 28, 92, 26));
    Edit1 = AddEdit(GroupBox1, "Edit1", QStringLiteral("50"), QRect(112, 26, 78, 28));
    Label3 = AddLabel(GroupBox1, "Label3", QStringLiteral("(50-300)"), QRect(198, 28, 82, 26));
    Label2 = AddLabel(GroupBox1, "Label2", QStringLiteral("人格权侵权"), QRect(14, 82, 92, 26));
    Edit2 = AddEdit(GroupBox1, "Edit2", QStringLiteral("100"), QRect(112, 80, 78, 28));
    Label4 = AddLabel(GroupBox1, "Label4", QStringLiteral("(100-500)"), QRect(198, 82, 82, 26));
    // Tab goes from the personality edit to the divorce edit, following Open, which focuses the
    // personality edit first.
    setTabOrder(Edit2, Edit1);

    SpeedButton1 = AddSpeedButton(this, "SpeedButton1", QStringLiteral("确定修改"), QRect(40, 164, 104, 34));
    SpeedButton2 = AddSpeedButton(this, "SpeedButton2", QStringLiteral("返回"), QRect(174, 164, 104, 34));
    // Each click runs through runner_, so a failure in a handler reaches the constructor's
    // callback and is shown in an error box over this dialog.
    connect(
        SpeedButton1, &QToolButton::clicked, this, [this] { runner_.Run([this] { SpeedButton1Click(); }); });
    connect(
        SpeedButton2, &QToolButton::clicked, this, [this] { runner_.Run([this] { SpeedButton2Click(); }); });
}

int TForm2::Open(const quilvar::FeeBases& stored)
{
    EnsureBuilt();
    // The controls outlive each opening, so this refills them: whatever was typed and not saved
    // last time is replaced by the stored values.
    Edit1->setText(QString::number(stored.divorce));
    Edit2->setText(QString::number(stored.personality));
    Edit2->setFocus();
    return exec();
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // The commands are given with the mouse: Enter and Escape mean nothing here, and only
    // "返回" or the close box leave without saving.
    QWidget::keyPressEvent(event);
}

void TForm2::SpeedButton1Click()
{
    const quilvar::FeeBaseCheck check
        = quilvar::CheckFeeBases(Edit1->text().toStdString(), Edit2->text().toStdString());
    // A blank pair leaves the dialog open and shows no message.
    if (check.verdict == quilvar::FeeBaseVerdict::Blank)
        return;
    if (check.verdict != quilvar::FeeBaseVerdict::Accepted) {
        const std::string_view message = quilvar::FeeBaseMessage(check.verdict);
        form1_.platform().ShowMessage(
            this, QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
        return;
    }
    // A failed write ends the click here, with the dialog still open and the edits as typed.
    const quilvar::IniFile& settings = form1_.Settings2();
    // The main window rereads this file at each use, so writing both keys is all it takes for the
    // new bases to apply.
    settings.WriteInteger(quilvar::kFeeBaseSection, quilvar::kDivorceBaseKey, check.divorce);
    settings.WriteInteger(quilvar::kFeeBaseSection, quilvar::kPersonalityBaseKey, check.personality);
    accept();
}

void TForm2::SpeedButton2Click()
{
    reject();
}
