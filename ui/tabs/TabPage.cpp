// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/TabPage.h"

#include "ui/AmountBand.h"
#include "ui/platform/Platform.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ResultSlot.h"
#include "ui/widgets/Text.h"

#include <QPushButton>
#include <QToolButton>

TabPage::TabPage(const char* objectName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QString::fromLatin1(objectName));
}

void TabPage::EnsureBuilt()
{
    // built_ is set before Build runs, so a call back into EnsureBuilt from inside Build returns
    // at once instead of building the page twice.
    if (built_)
        return;
    built_ = true;
    Build();
    // Children added to a page that is already showing stay hidden until shown.
    if (!isVisible())
        return;
    // Only direct children that were never explicitly hidden are shown; grandchildren follow their
    // parent. A child hidden with setVisible(false), such as the calculator command, keeps that
    // flag and stays hidden.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    }
}

ResultSlot* TabPage::AddResultSlot(QWidget* panel, const char* name, QWidget* rowName, int top)
{
    // This overload fixes the left edge at 236 and the size at 336 x 34, so callers give only the
    // row's top.
    return AddResultSlot(panel, name, rowName, QRect(236, top, 336, 34));
}

ResultSlot* TabPage::AddResultSlot(QWidget* panel, const char* name, QWidget* rowName, QRect geometry)
{
    auto* slot = new ResultSlot(rowName, panel);
    slot->setObjectName(QString::fromLatin1(name));
    slot->setGeometry(geometry);
    // The accessible name is read from rowName's "text" property once, at creation; a widget
    // without that property gives an empty name.
    slot->setAccessibleName(rowName->property("text").toString());
    // The text is read at click time, so the copy is whatever the slot shows then.
    connect(slot, &QToolButton::clicked, this, [this, slot] { emit copyRequested(slot->text()); });
    return slot;
}

QToolButton* TabPage::AddSheetCommand(
    QWidget* panel, QRect geometry, std::function<quilvar::SheetOutcome()> makeSheet)
{
    auto* command = new QToolButton(panel);
    // For a page named "TabSheet5" the command is named "SheetButtonTabSheet5", so each page's
    // command has its own name.
    command->setObjectName(QStringLiteral("SheetButton") + objectName());
    command->setText(QStringLiteral("计算书"));
    command->setCursor(Qt::PointingHandCursor);
    command->setToolTip(QStringLiteral("预览、打印计算书，另存为PDF或复制为文本"));
    command->setGeometry(geometry);
    connect(command, &QToolButton::clicked, this,
        [this, makeSheet = std::move(makeSheet)] { emit sheetRequested(makeSheet()); });
    return command;
}

CalculatorTab::CalculatorTab(const char* objectName, const char* commandName, const QString& commandCaption,
    const AmountBand& amount, QWidget* parent)
    : TabPage(objectName, parent)
    , amount_(amount)
    , command_(new QPushButton(commandCaption, this))
{
    command_->setObjectName(QString::fromLatin1(commandName));
    command_->setVisible(false);
    // qOverload<> selects the overload without parameters; clicked's checked argument is dropped.
    connect(command_, &QPushButton::clicked, this, qOverload<>(&CalculatorTab::Recalculate));
}

void CalculatorTab::Recalculate(const std::string& amountText)
{
    // The amount can change before the page has ever been shown, so the page is built first and
    // Run can rely on its controls.
    EnsureBuilt();
    Run(amountText);
}

void CalculatorTab::Recalculate()
{
    Recalculate(AmountText());
}

std::string CalculatorTab::AmountText() const
{
    return amount_.Text();
}

QWidget* CalculatorTab::AmountEntry() const
{
    return amount_.Entry();
}

QToolButton* AddOtherFeesCommand(QWidget* panel, const char* name)
{
    auto* command = new QToolButton(panel);
    command->setObjectName(QString::fromLatin1(name));
    command->setText(QStringLiteral("其他收费标准"));
    command->setAutoRaise(true);
    command->setCursor(Qt::PointingHandCursor);
    command->setToolTip(QStringLiteral("诉讼费用交纳办法规定的其他案件受理费和申请费"));
    SetTextColor(command, Qt::darkBlue);
    command->setGeometry(476, 238, 120, 26);
    return command;
}

void ShowConversionError(Platform& platform, QWidget* parent, const std::string& message)
{
    QString text = FromStd(message);
    // Adds a full stop only when one is missing: "bad number" becomes "bad number.", while "bad
    // number." stays as it is.
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    platform.ShowError(parent, text);
}
