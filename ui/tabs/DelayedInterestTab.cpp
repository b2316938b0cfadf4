#include "ui/tabs/DelayedInterestTab.h"

#include "core/interest.h"
#include "ui/AmountBand.h"
#include "ui/platform/EventRunner.h"
#include "ui/tabs/InterestTabView.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/DatePicker.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

DelayedInterestTab::DelayedInterestTab(QWidget* page, TabContext& context)
    : CalculatorTab(page, context.runner, "Button4", QStringLiteral("Button4"))
    , context_(context)
{
}

void DelayedInterestTab::Build()
{
    panel_ = AddTabPanel(Page(), "Panel8");
    startCaption_ = AddLabel(panel_, "Label1", QStringLiteral("起算日"), QRect(12, 12, 48, 22));
    startPicker_ = MakeDatePicker(panel_, "DateTimePickerstart", context_.today);
    startPicker_->setGeometry(62, 8, 136, 28);
    startPicker_->setAccessibleName(QStringLiteral("起算日"));
    endCaption_ = AddLabel(panel_, "Label10", QStringLiteral("截止日"), QRect(214, 12, 48, 22));
    endPicker_ = MakeDatePicker(panel_, "DateTimePickerend", context_.today);
    endPicker_->setGeometry(264, 8, 136, 28);
    endPicker_->setAccessibleName(QStringLiteral("截止日"));
    interval_ = AddLabel(panel_, "Label3", QString(), QRect(414, 12, 188, 22));
    memo_ = AddMemo(panel_, "Memo3", QRect(6, 44, 595, 234), 15);
    SetLines(memo_, quilvar::DelayedInterestExplanationLines());

    for (QDateEdit* picker : { startPicker_, endPicker_ })
        runner_.Connect(picker, &QDateEdit::dateChanged, this, &DelayedInterestTab::DateChanged);
}

void DelayedInterestTab::Recalculate()
{
    const auto view = quilvar::DelayedInterestTabView(
        context_.amount.Text(), ToCoreDate(startPicker_->date()), ToCoreDate(endPicker_->date()));
    ShowInterestTabView(view, interval_, memo_, context_);
}

void DelayedInterestTab::DateChanged()
{
    memo_->clear();
    Recalculate();
}
