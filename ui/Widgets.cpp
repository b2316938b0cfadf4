#include "ui/Widgets.h"

#include <QMouseEvent>
#include <QPalette>

namespace {

QFont CjkFont(const QStringList& families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

constexpr qint64 kJulianDayOf1970 = 2440588;

} // namespace

QFont SongFont(int pixelSize, bool bold)
{
    return CjkFont({ QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC"),
                       QStringLiteral("Noto Sans CJK SC") },
        pixelSize, bold);
}

QFont HeiFont(int pixelSize, bool bold)
{
    return CjkFont({ QStringLiteral("SimHei"), QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC") },
        pixelSize, bold);
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

quilvar::Date ToCoreDate(const QDate& date)
{
    const auto days = std::chrono::days { date.toJulianDay() - kJulianDayOf1970 };
    return quilvar::Date { std::chrono::sys_days { days } };
}

QDate ToQDate(const quilvar::Date& date)
{
    return QDate::fromJulianDay(std::chrono::sys_days { date }.time_since_epoch().count() + kJulianDayOf1970);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PlainFocusLineEdit::focusInEvent(QFocusEvent* event)
{
    const int cursor = cursorPosition();
    QLineEdit::focusInEvent(event);
    if (hasSelectedText()) {
        deselect();
        setCursorPosition(cursor);
    }
}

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
