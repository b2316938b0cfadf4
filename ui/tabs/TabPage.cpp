// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/TabPage.h"

#include "core/sheets/sheet.h"
#include "ui/platform/EventRunner.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ResultSlot.h"

#include <QPushButton>
#include <QWidget>

TabPage::TabPage(QWidget* page)
    : QObject(page)
{
}

QWidget* TabPage::Page() const
{
    return static_cast<QWidget*>(parent());
}

void TabPage::EnsureBuilt()
{
    if (built_)
        return;
    built_ = true;
    Build();
    // Children added to a page that is already showing stay hidden until shown.
    if (!Page()->isVisible())
        return;
    for (QWidget* child : Page()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    }
}

CalculatorTab::CalculatorTab(
    QWidget* page, EventRunner& runner, const char* commandName, const QString& commandCaption)
    : TabPage(page)
    , runner_(runner)
    , command_(new QPushButton(commandCaption, page))
{
    command_->setObjectName(QString::fromLatin1(commandName));
    command_->setVisible(false);
    runner_.Connect(command_, &QPushButton::clicked, this, [this] {
        EnsureBuilt();
        Recalculate();
    });
}

void CalculatorTab::RunCommand()
{
    command_->click();
    runner_.RaisePending();
}

ResultSlot* AddResultSlot(QWidget* panel, const char* name, QWidget* rowName, int top, TabContext& context)
{
    return AddResultSlot(panel, name, rowName, QRect(236, top, 336, 34), context);
}

ResultSlot* AddResultSlot(
    QWidget* panel, const char* name, QWidget* rowName, QRect geometry, TabContext& context)
{
    auto* slot = new ResultSlot(rowName, panel);
    slot->setObjectName(QString::fromLatin1(name));
    slot->setGeometry(geometry);
    slot->setAccessibleName(rowName->property("text").toString());
    context.runner.Connect(
        slot, &QToolButton::clicked, slot, [&context, slot] { context.copyText(slot->text()); });
    return slot;
}

QToolButton* AddOtherFeesCommand(
    QWidget* panel, const char* name, TabContext& context, QObject* receiver, std::function<void()> open)
{
    auto* command = new QToolButton(panel);
    command->setObjectName(QString::fromLatin1(name));
    command->setText(QStringLiteral("其他收费标准"));
    command->setAutoRaise(true);
    command->setCursor(Qt::PointingHandCursor);
    command->setToolTip(QStringLiteral("诉讼费用交纳办法规定的其他案件受理费和申请费"));
    SetTextColor(command, Qt::darkBlue);
    command->setGeometry(476, 238, 120, 26);
    context.runner.Connect(command, &QToolButton::clicked, receiver, [open = std::move(open)] { open(); });
    return command;
}

QToolButton* AddSheetCommand(QWidget* panel, QRect geometry, TabContext& context, QObject* receiver,
    std::function<quilvar::SheetOutcome()> makeSheet)
{
    auto* command = new QToolButton(panel);
    QWidget* page = panel->parentWidget();
    command->setObjectName(QStringLiteral("SheetButton") + page->objectName());
    command->setText(QStringLiteral("计算书"));
    command->setCursor(Qt::PointingHandCursor);
    command->setToolTip(QStringLiteral("预览、打印计算书，另存为PDF或复制为文本"));
    command->setGeometry(geometry);
    context.runner.Connect(command, &QToolButton::clicked, receiver,
        [&context, makeSheet = std::move(makeSheet)] { context.showSheet(makeSheet()); });
    return command;
}
