// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/ResultSlot.h"

#include "ui/widgets/Fonts.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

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

QString ResultSlot::ShownText() const
{
    const QString caption = text();
    // Most figures are far narrower than the slot: no need to ask the size hint.
    const int advance = fontMetrics().horizontalAdvance(caption);
    if (caption.isEmpty() || advance + 2 * fontMetrics().height() < width())
        return caption;
    // What the button adds round its caption, as its size hint counts it: the caption is
    // elided exactly when the hint is wider than the slot.
    const int chrome = sizeHint().width() - advance;
    return fontMetrics().elidedText(caption, Qt::ElideMiddle, width() - chrome);
}

void ResultSlot::paintEvent(QPaintEvent*)
{
    // QToolButton's own painting, with the caption as ShownText gives it.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = ShownText();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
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
