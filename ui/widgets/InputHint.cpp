// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/InputHint.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <algorithm>

// The entry is the parent, so Qt deletes the hint with the entry; until Show is first called, the
// hint holds no widgets and watches no events.
InputHint::InputHint(QWidget* entry)
    : QObject(entry)
    , entry_(entry)
{
}

// Only the frame needs to follow a resize, because it covers the entry's whole rectangle. The line
// is placed again on each Show. The base call returns false, so the entry still gets its resize.
bool InputHint::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == entry_ && event->type() == QEvent::Resize && frame_ != nullptr)
        frame_->setGeometry(entry_->rect());
    return QObject::eventFilter(watched, event);
}

void InputHint::Show(const QString& text)
{
    // The filter is installed here, together with the frame, so resize events reach this object
    // only once there is a frame to fit.
    if (frame_ == nullptr) {
        frame_ = new QFrame(entry_);
        frame_->setStyleSheet(QStringLiteral("border: 2px solid #d00000; background: transparent;"));
        // The frame lies over the entry, so clicks must pass through to the entry beneath it.
        frame_->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame_->setGeometry(entry_->rect());
        entry_->installEventFilter(this);
    }
    frame_->show();
    frame_->raise();
    QWidget* window = entry_->window();
    // The line is a child of the window, not of the entry, so it can lie outside the entry's
    // bounds.
    if (line_ == nullptr) {
        line_ = new QLabel(window);
        line_->setObjectName(entry_->objectName() + QStringLiteral("Hint"));
        line_->setStyleSheet(QStringLiteral(
            "color: #b00000; background: #fff4f4; border: 1px solid #d00000; padding: 1px 4px;"));
        line_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    line_->setText(text);
    line_->adjustSize();
    // Under the entry, kept inside the window; above it when there is no room below.
    QPoint place = entry_->mapTo(window, QPoint(0, entry_->height() + 1));
    place.setX(std::max(0, std::min(place.x(), window->width() - line_->width())));
    // If the line would run past the window's bottom, it goes 1 pixel above the entry's top
    // instead.
    if (place.y() + line_->height() > window->height())
        place.setY(entry_->mapTo(window, QPoint(0, 0)).y() - line_->height() - 1);
    line_->move(place);
    line_->show();
    line_->raise();
}

void InputHint::Hide()
{
    // Calling Hide before Show does nothing; once made, both widgets are kept and reused.
    if (frame_ != nullptr)
        frame_->hide();
    if (line_ != nullptr)
        line_->hide();
}
