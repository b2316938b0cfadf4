// SPDX-License-Identifier: Apache-2.0
// The program's fonts and text colours.
#pragma once

#include <QFont>

class QColor;
class QWidget;

// 宋体 where it exists (Windows), Noto Serif CJK elsewhere.
QFont SongFont(int pixelSize, bool bold = false);
// For fixed captions: the same Song face, or 黑体 (Noto Sans CJK off Windows), drawn without
// OpenType shaping, whose large tables in the CJK fonts are costly to load at start. The
// captions come out the same either way; Latin letters in running text would lose their
// kerning.
QFont SongCaptionFont(int pixelSize, bool bold = false);
QFont HeiCaptionFont(int pixelSize, bool bold = false);
// The main window's font, which its bands and first tab show.
QFont WindowFont();
// The calculation sheet's Song face, in points. On Linux AR PL UMing comes before Noto:
// Noto shares its glyphs between the CJK radicals and the ideographs, so a PDF made with
// it gives back radicals (⽤ for 用) when its text is copied.
QFont SheetFont(qreal pointSize);
// Tahoma where it exists; the CJK captions fall back to Noto on Linux.
QFont TahomaFont(int pixelSize);

void SetTextColor(QWidget* widget, const QColor& color);
