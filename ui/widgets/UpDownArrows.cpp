// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

// The position starts at the minimum.
UpDownArrows::UpDownArrows(int minimum, int maximum, QWidget* parent)
    : QWidget(parent)
    , minimum_(minimum)
    , maximum_(maximum)
    , position_(minimum)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Each arrow repeats while it is held down, and it takes no focus, so the focus stays in the
    // edit beside it.
    const auto arrow = [this, layout](Qt::ArrowType type, const char* name, int steps) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(type);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, steps] { StepBy(steps); });
    };
    arrow(Qt::UpArrow, "up", 1);
    arrow(Qt::DownArrow, "down", -1);
}

// Values out of range are clamped without any signal.
void UpDownArrows::setPosition(int position)
{
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDownArrows::StepBy(int steps)
{
    // At a bound a click changes nothing and emits nothing. Example: with range 0..10 at 10, up
    // gives clamp(11) = 10, so stepped is not emitted.
    const int next = std::clamp(position_ + steps, minimum_, maximum_);
    if (next == position_)
        return;
    position_ = next;
    emit stepped(position_);
}
