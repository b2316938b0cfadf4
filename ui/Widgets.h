// Small pieces shared by the forms: fonts, colours, the clickable picture and the
// conversion between QDate and the core's dates.
#pragma once

#include "core/calendar.h"

#include <QDate>
#include <QDateEdit>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

// 宋体 and 黑体 where they exist (Windows), Noto CJK elsewhere.
QFont SongFont(int pixelSize, bool bold = false);
QFont HeiFont(int pixelSize, bool bold = false);

void SetTextColor(QWidget* widget, const QColor& color);

quilvar::Date ToCoreDate(const QDate& date);
QDate ToQDate(const quilvar::Date& date);

// A picture with a click event and the hand-point cursor.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A single-line edit that keeps its cursor where it is when it gets the focus, instead
// of selecting all its text.
class PlainFocusLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A flat button that shows one result: a click copies its caption, and while the
// pointer is over it the name of its row turns red.
class ResultSlot : public QToolButton {
    Q_OBJECT
public:
    ResultSlot(QWidget* rowLabel, QWidget* parent);

    // Shows a result; a screen reader then says the row's name and the figure.
    void ShowResult(const QString& text);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QWidget* rowLabel_;
};

// Up and down arrows beside an edit, with a position of their own. Only a click on an
// arrow emits stepped(); setting the position from code emits nothing.
class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    UpDownArrows(int minimum, int maximum, QWidget* parent);

    int position() const { return position_; }
    void setPosition(int position);
    void stepBy(int steps); // as a click on an arrow

signals:
    void stepped(int position);

private:
    int minimum_;
    int maximum_;
    int position_;
};

// A date picker as the program's date controls are: "yyyy-MM-dd", a calendar pop-up and
// the supported range of dates.
QDateEdit* MakeDatePicker(QWidget* parent, const char* name, const QDate& date);

// Sets a date from code without running the change handler that a user's change runs.
void SetDateQuietly(QDateEdit* picker, const QDate& date);

// A tab control whose tabs all have one fixed size.
class FixedTabWidget : public QTabWidget {
    Q_OBJECT
public:
    FixedTabWidget(QSize tabSize, QWidget* parent);
};
