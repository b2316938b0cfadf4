// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/DatePicker.h"

#include "core/date_text.h"
#include "core/deadline.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/InputHint.h"
#include "ui/widgets/Text.h"

#include <QClipboard>
#include <QDateEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace {

constexpr qint64 kJulianDayOf1970 = 2440588;

// A whole date typed or pasted into a date field. A section of the date is still typed and
// stepped as the field does it; but what is typed while the whole text is selected (or the
// field is empty), and anything pasted, is read as one date when it is complete (Enter,
// Tab, leaving the field): in the forms of ReadDateText, or refused with a red frame and a
// one-line hint under the field, the date unchanged. Without this, typed digits went into
// the field's sections one by one and left a mix of the old date and the new.
class TypedDateInput : public QObject {
public:
    explicit TypedDateInput(QDateEdit* picker)
        : QObject(picker)
        , picker_(picker)
        , edit_(picker->findChild<QLineEdit*>())
        , hint_(new InputHint(picker))
    {
        picker_->installEventFilter(this);
        // A date set any other way (the arrows, the calendar, the program) clears the hint.
        connect(picker_, &QDateEdit::dateChanged, this, [this] { ShowRefusal(QString()); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != picker_)
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::KeyPress:
            return KeyPressed(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod: {
            auto* input = static_cast<QInputMethodEvent*>(event);
            if (input->commitString().isEmpty() || !(typing_ || WholeTextSelected()))
                return false;
            Type(input->commitString());
            return true;
        }
        case QEvent::FocusOut:
            if (typing_)
                Finish();
            return false;
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection on X11.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
                && QGuiApplication::clipboard()->supportsSelection()) {
                Paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    bool WholeTextSelected() const
    {
        return edit_->text().isEmpty() || edit_->selectedText() == edit_->text();
    }

    bool KeyPressed(QKeyEvent* key)
    {
        if (key->matches(QKeySequence::Paste)) {
            Paste(QGuiApplication::clipboard()->text());
            return true;
        }
        if (!typing_) {
            const QString text = key->text();
            if (text.isEmpty() || !text.at(0).isPrint() || !WholeTextSelected()
                || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                return false;
            Type(text);
            return true;
        }
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Finish();
            return true;
        case Qt::Key_Escape:
            typing_ = false;
            ShowDate();
            return true;
        case Qt::Key_Backspace:
            typed_.chop(1);
            edit_->setText(typed_);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            Finish();
            return false;
        default:
            break;
        }
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            Type(text);
            return true;
        }
        // Any other key (the arrows, Home, End) goes back to the date as it was.
        typing_ = false;
        ShowDate();
        return false;
    }

    void Type(const QString& text)
    {
        if (!typing_) {
            typing_ = true;
            typed_.clear();
            ShowRefusal(QString());
        }
        typed_ += text;
        edit_->setText(typed_);
    }

    void Paste(const QString& text)
    {
        typing_ = false;
        Take(text);
    }

    void Finish()
    {
        typing_ = false;
        Take(typed_);
    }

    // A whole date replaces the field's; anything else leaves it as it was, and says why.
    void Take(const QString& text)
    {
        const std::optional<quilvar::Date> date = quilvar::ReadDateText(ToStd(text));
        if (!date || ToQDate(*date) < picker_->minimumDate() || ToQDate(*date) > picker_->maximumDate()) {
            ShowDate();
            ShowRefusal(FromStd(quilvar::NotADateText(ToStd(text))));
            return;
        }
        ShowRefusal(QString());
        if (ToQDate(*date) == picker_->date())
            ShowDate();
        else
            picker_->setDate(ToQDate(*date));
    }

    // The field's own text of its date, all selected, as after Ctrl+A.
    void ShowDate()
    {
        edit_->setText(picker_->date().toString(picker_->displayFormat()));
        edit_->selectAll();
    }

    void ShowRefusal(const QString& text)
    {
        if (text.isEmpty())
            hint_->Hide();
        else
            hint_->Show(text);
    }

    QDateEdit* picker_;
    QLineEdit* edit_;
    InputHint* hint_;
    bool typing_ = false;
    QString typed_;
};

} // namespace

quilvar::Date ToCoreDate(const QDate& date)
{
    const auto days = std::chrono::days { date.toJulianDay() - kJulianDayOf1970 };
    return quilvar::Date { std::chrono::sys_days { days } };
}

QDate ToQDate(const quilvar::Date& date)
{
    return QDate::fromJulianDay(std::chrono::sys_days { date }.time_since_epoch().count() + kJulianDayOf1970);
}

QDateEdit* MakeDatePicker(QWidget* parent, const char* name, const QDate& date)
{
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    picker->setCalendarPopup(true);
    // A date being typed applies when it is complete (Enter, leaving the field, the arrows,
    // the wheel or the calendar), not at every digit of it.
    picker->setKeyboardTracking(false);
    picker->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    picker->setDateRange(ToQDate(quilvar::kEarliestControlDate), ToQDate(quilvar::kLatestControlDate));
    picker->setDate(date);
    new TypedDateInput(picker);
    return picker;
}

void SetDateQuietly(QDateEdit* picker, const QDate& date)
{
    const QSignalBlocker blocker(picker);
    picker->setDate(date);
}

PeriodPickers AddPeriodPickers(QWidget* panel, const PeriodPickerNames& names, int top, const QDate& date)
{
    PeriodPickers pickers {};
    pickers.startCaption
        = AddLabel(panel, names.startCaption, QStringLiteral("起算日"), QRect(12, top + 4, 48, 22));
    pickers.start = MakeDatePicker(panel, names.start, date);
    pickers.start->setGeometry(62, top, 136, 28);
    pickers.start->setAccessibleName(QStringLiteral("起算日"));
    pickers.endCaption
        = AddLabel(panel, names.endCaption, QStringLiteral("截止日"), QRect(214, top + 4, 48, 22));
    pickers.end = MakeDatePicker(panel, names.end, date);
    pickers.end->setGeometry(264, top, 136, 28);
    pickers.end->setAccessibleName(QStringLiteral("截止日"));
    return pickers;
}
