// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/ResultSlot.h"

#include "ui/widgets/Fonts.h"

ResultSlot::ResultSlot(QWidget* rowLabel, QWidget* parent)
    : QToolButton(parent)
    , rowLabel_(rowLabel)
{
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("点击此处，自动复制计算结果"));
    setFont(SongFont(16));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAccessibleDescription(QStringLiteral("点击此处，自动复制计算结果"));
}

void ResultSlot::ShowResult(const QString& text)
{
    setText(text);
    setAccessibleName(rowLabel_->property("text").toString() + QStringLiteral("：") + text);
}

void ResultSlot::enterEvent(QEnterEvent* event)
{
    QToolButton::enterEvent(event);
    SetTextColor(rowLabel_, Qt::red);
}

void ResultSlot::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    SetTextColor(rowLabel_, Qt::black);
}
