// SPDX-License-Identifier: Apache-2.0
// The program's fonts and text colours.
#pragma once

#include <QFont>

class QColor;
class QWidget;

// 宋体 and 黑体 where they exist (Windows), Noto CJK elsewhere.
QFont SongFont(int pixelSize, bool bold = false);
QFont HeiFont(int pixelSize, bool bold = false);
// Tahoma where it exists; the CJK captions fall back to Noto on Linux.
QFont TahomaFont(int pixelSize);

void SetTextColor(QWidget* widget, const QColor& color);
