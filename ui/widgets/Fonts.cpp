// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/Fonts.h"

#include <QColor>
#include <QFontDatabase>
#include <QPalette>
#include <QStringList>
#include <QWidget>

namespace {

// The strategy is set even where it is the default, so that a widget never takes it from the
// caption font of a parent.
QFont FontOf(const QStringList& families, int pixelSize, bool bold, QFont::StyleStrategy strategy)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(strategy);
    return font;
}

// The Windows family first where it is installed; elsewhere the Noto family first, so
// that the font matcher finds it at once instead of searching fallbacks for a family
// that is not there, which costs a noticeable part of every start.
QStringList PreferInstalled(const QStringList& windowsFamilies, const QStringList& notoFamilies)
{
#ifdef Q_OS_WIN
    return windowsFamilies + notoFamilies;
#else
    return notoFamilies + windowsFamilies;
#endif
}

// The first installed family alone. Given more than one family, Qt asks fontconfig for the
// fallbacks of every font it loads, size by size, even where the first family has every
// glyph; given one, only when a character is missing. With none installed, the whole list
// and the system's fallbacks. Windows keeps the list it has always asked for.
QStringList FirstInstalled(const QStringList& families)
{
#ifndef Q_OS_WIN
    for (const QString& family : families)
        if (!QFontDatabase::styles(family).isEmpty())
            return { family };
#endif
    return families;
}

const QStringList& SongFamilies()
{
    static const QStringList families = FirstInstalled(PreferInstalled(
        { QStringLiteral("SimSun"), QStringLiteral("宋体") }, { QStringLiteral("Noto Serif CJK SC") }));
    return families;
}

const QStringList& HeiFamilies()
{
    static const QStringList families = FirstInstalled(PreferInstalled(
        { QStringLiteral("SimHei"), QStringLiteral("黑体") }, { QStringLiteral("Noto Sans CJK SC") }));
    return families;
}

} // namespace

QFont SongFont(int pixelSize, bool bold)
{
    return FontOf(SongFamilies(), pixelSize, bold, QFont::PreferDefault);
}

QFont SongCaptionFont(int pixelSize, bool bold)
{
    return FontOf(SongFamilies(), pixelSize, bold, QFont::PreferNoShaping);
}

QFont HeiCaptionFont(int pixelSize, bool bold)
{
    return FontOf(HeiFamilies(), pixelSize, bold, QFont::PreferNoShaping);
}

QFont WindowFont()
{
    return SongCaptionFont(12);
}

QFont SheetFont(qreal pointSize)
{
    QFont font;
    font.setFamilies(PreferInstalled({ QStringLiteral("SimSun"), QStringLiteral("宋体") },
        { QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC") }));
    font.setPointSizeF(pointSize);
    return font;
}

QFont TahomaFont(int pixelSize)
{
    QFont font;
    font.setFamilies(
        { QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK SC") });
    font.setPixelSize(pixelSize);
    return font;
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}
