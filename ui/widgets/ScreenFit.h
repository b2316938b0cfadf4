// SPDX-License-Identifier: Apache-2.0
// Windows that open within the screen's available area at any scale: a window or dialog
// larger than the screen (at 2x on a laptop, say) is made as large as fits, frame included.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// The title bar and borders round a window, not known before it is shown: room is kept.
inline constexpr QSize kFrameAllowance(16, 40);

// A window's client size on a screen: its own where that fits the available area, frame
// included; else as much as fits.
QSize ClientSizeWithin(QSize client, QRect available);

// Resizes a resizable window to its preferred size, within the available area of the
// screen it opens on, and centres it there.
void FitOnScreen(QWidget* window, QSize preferred);
