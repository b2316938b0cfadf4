/*
 * Helpers shared by the forms: font family lists that put the platform's CJK fonts first, a colour
 * setter across the text palette roles, conversion between QDate and the core's day-based dates,
 * and small widgets. ClickableLabel emits clicked only for a release inside it, ResultSlot colours
 * its row label while hovered, UpDownArrows keeps a clamped position and signals only on steps,
 * and FixedTabWidget gives every tab one size.
 */
#include "ui/Widgets.h"

#include "core/deadline.h"

#include <QMouseEvent>
#include <QPalette>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QFont CjkFont(const QStringList& families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Julian day number of 1970-01-01, the epoch of std::chrono::sys_days, so the conversions below
// are a single subtraction or addition.
constexpr qint64 kJulianDayOf1970 = 2440588;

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

} // namespace

// The static list is built once, on the first call; HeiFont instead rebuilds its list each call
// and keeps the Windows families first on every platform.
QFont SongFont(int pixelSize, bool bold)
{
    static const QStringList families = PreferInstalled(
        { QStringLiteral("SimSun"), QStringLiteral("宋体") }, { QStringLiteral("Noto Serif CJK SC") });
    return CjkFont(families, pixelSize, bold);
}

QFont HeiFont(int pixelSize, bool bold)
{
    return CjkFont({ QStringLiteral("SimHei"), QStringLiteral("黑体"), QStringLiteral("Noto Sans CJK SC") },
        pixelSize, bold);
}

// Setting the window, button and plain text roles together colours labels, buttons and edits
// alike.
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
    // Example: QDate 1970-01-02 has Julian day 2440589, giving 1 day after the epoch.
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
    // A release outside the label, after the press was dragged away, emits nothing, so a click can
    // be cancelled.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void PlainFocusLineEdit::focusInEvent(QFocusEvent* event)
{
    // The position is saved before the base handler, which may select the whole text, and then
    // restored.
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

void ResultSlot::ShowResult(const QString& text)
{
    setText(text);
    // The row label is read through its "text" property, so any widget with that property can be
    // the row label.
    setAccessibleName(rowLabel_->property("text").toString() + QStringLiteral("：") + text);
}

void ResultSlot::enterEvent(QEnterEvent* event)
{
    QToolButton::enterEvent(event);
    SetTextColor(rowLabel_, Qt::red);
}

void ResultSlot::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    // Leaving sets black rather than restoring the label's earlier colour.
    SetTextColor(rowLabel_, Qt::black);
}

UpDownArrows::UpDownArrows(int minimum, int maximum, QWidget* parent)
    : QWidget(parent)
    , minimum_(minimum)
    , maximum_(maximum)
    , position_(minimum)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto arrow = [this, layout](Qt::ArrowType type, const char* name, int steps) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->setArrowType(type);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
        // Auto-repeat makes a held arrow emit clicked repeatedly, each one a single step.
        connect(button, &QToolButton::clicked, this, [this, steps] { stepBy(steps); });
    };
    arrow(Qt::UpArrow, "up", 1);
    arrow(Qt::DownArrow, "down", -1);
}

void UpDownArrows::setPosition(int position)
{
    // Clamped and silent: no stepped signal, unlike stepBy.
    position_ = std::clamp(position, minimum_, maximum_);
}

void UpDownArrows::stepBy(int steps)
{
    // Example: range 0 to 10 at position 10, stepBy(1) clamps to 10, equal to the position, so
    // nothing is emitted.
    const int next = std::clamp(position_ + steps, minimum_, maximum_);
    if (next == position_)
        return;
    position_ = next;
    emit stepped(position_);
}

QDateEdit* MakeDatePicker(QWidget* parent, const char* name, const QDate& date)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    picker->setCalendarPopup(true);
    picker->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    // The range comes from the core's control dates, so the picker cannot hold a date the core
    // does not support.
    picker->setDateRange(ToQDate(quilvar::kEarliestControlDate), ToQDate(quilvar::kLatestControlDate));
    picker->setDate(date);
    return picker;
}

void SetDateQuietly(QDateEdit* picker, const QDate& date)
{
    // The blocker mutes the picker's signals only until it leaves scope at the end of this
    // function.
    const QSignalBlocker blocker(picker);
    picker->setDate(date);
}

namespace {

class FixedTabBar : public QTabBar {
public:
    FixedTabBar(QSize tabSize, QWidget* parent)
        : QTabBar(parent)
        , tabSize_(tabSize)
    {
    }

protected:
    // Every index gets the same size, whatever its caption's length.
    QSize tabSizeHint(int) const override { return tabSize_; }
    QSize minimumTabSizeHint(int) const override { return tabSize_; }

private:
    QSize tabSize_;
};

} // namespace

FixedTabWidget::FixedTabWidget(QSize tabSize, QWidget* parent)
    : QTabWidget(parent)
{
    // The custom bar is set in the constructor, before any tab is added.
    setTabBar(new FixedTabBar(tabSize, this));
}
