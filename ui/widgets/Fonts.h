// SPDX-License-Identifier: Apache-2.0
// The program's fonts and text colours.
#pragma once

#include <QFont>

class QColor;
class QWidget;

// 宋体 and 黑体 where they exist (Windows), Noto CJK elsewhere.
QFont SongFont(int pixelSize, bool bold = false);
QFont HeiFont(int pixelSize, bool bold = false);
// The calculation sheet's Song face, in points. On Linux AR PL UMing comes before Noto:
// Noto shares its glyphs between the CJK radicals and the ideographs, so a PDF made with
// it gives back radicals (⽤ for 用) when its text is copied.
QFont SheetFont(qreal pointSize);
// Tahoma where it exists; the CJK captions fall back to Noto on Linux.
QFont TahomaFont(int pixelSize);

void SetTextColor(QWidget* widget, const QColor& color);
