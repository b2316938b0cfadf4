// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QSize ClientSizeWithin(QSize client, QRect available)
{
    // Example: a 1400×900 client on a 1366×728 area becomes 1350×688. It is never smaller than
    // 160×120, even on a tiny area.
    return client.boundedTo(available.size() - kFrameAllowance).expandedTo(QSize(160, 120));
}

void FitOnScreen(QWidget* window, QSize preferred)
{
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        window->resize(preferred);
        return;
    }
    const QRect available = screen->availableGeometry();
    window->resize(ClientSizeWithin(preferred, available));
    // Centring counts the frame allowance. The max(0, …) keeps the frame's top-left inside the
    // area when the frame is larger than the area.
    const QSize frame = window->size() + kFrameAllowance;
    window->move(available.left() + std::max(0, (available.width() - frame.width()) / 2),
        available.top() + std::max(0, (available.height() - frame.height()) / 2));
}
