// SPDX-License-Identifier: Apache-2.0
// Whole dates typed or pasted into the real date fields: read in the forms people write
// them, or refused with a red frame and a hint, never a mix of the old date and the new.

#include "tests/ui/UiTestSupport.h"

#include <QClipboard>
#include <QDateEdit>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// Four ways a whole date reaches a field: typed over a fully selected date, typed after the field
// is emptied, pasted over a fully selected date, or pasted with the cursor at the end of the text
// and nothing selected.
enum class Entry { TypedOverAll, TypedIntoEmpty, PastedOverAll, PastedIntoTheDay };

// Drives the field with real key events so that the date edit's own handling runs. Each case ends
// with the step that commits the entry: Return, Tab moving focus away, or the paste itself. The
// inner QLineEdit is used only to place the cursor for PastedIntoTheDay.
void Enter(QDateEdit* field, Entry entry, const QString& text)
{
    field->setFocus();
    auto* edit = field->findChild<QLineEdit*>();
    switch (entry) {
    case Entry::TypedOverAll:
        // Ctrl+A selects the whole text, so the typed characters replace every section at once
        // rather than only the current one.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
        break;
    case Entry::TypedIntoEmpty:
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
        // Tab, not Return, so this case commits through focus leaving the field.
        QTest::keyClick(field, Qt::Key_Tab);
        break;
    case Entry::PastedOverAll:
        // The clipboard is filled before the keys are sent, so Ctrl+V pastes exactly this text.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Entry::PastedIntoTheDay:
        QGuiApplication::clipboard()->setText(text);
        // With no selection and the cursor after the last character, the paste lands in the day
        // section of the yyyy-MM-dd text, as it would after a click on the day.
        edit->deselect();
        edit->setCursorPosition(edit->text().size());
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    }
}

// A refusal is recognised by a visible label whose name is the field's name plus Hint, searched
// anywhere in the field's window; if no such label exists, the entry counts as not refused.
bool Refused(QDateEdit* field)
{
    const auto* hint = field->window()->findChild<QLabel*>(field->objectName() + QStringLiteral("Hint"));
    return hint != nullptr && hint->isVisible();
}

} // namespace

class TypedDatesTest : public QObject {
    Q_OBJECT
private slots:
    void aWholeDateReplacesTheFieldsDate_data()
    {
        QTest::addColumn<QDate>("before");
        // The Entry value travels as an int and is cast back in the test function.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("after");
        // Rows start from this today unless they give another date; a row whose after equals its
        // before expects the entry to be refused.
        const QDate today(2026, 12, 15);
        const auto row = [&](const char* name, QDate before, Entry entry, const char* text, QDate after) {
            QTest::newRow(name) << before << int(entry) << QString::fromUtf8(text) << after;
        };
        row("typed over the whole date", today, Entry::TypedOverAll, "2020-01-15", QDate(2020, 1, 15));
        row("typed, eight digits", today, Entry::TypedOverAll, "20200115", QDate(2020, 1, 15));
        row("typed with slashes", today, Entry::TypedOverAll, "2020/1/15", QDate(2020, 1, 15));
        row("typed into an emptied field", today, Entry::TypedIntoEmpty, "2020.1.15", QDate(2020, 1, 15));
        row("an earlier year typed over", QDate(2019, 9, 1), Entry::TypedOverAll, "2018-09-01",
            QDate(2018, 9, 1));
        row("pasted in Chinese", today, Entry::PastedOverAll, "2020年1月15日", QDate(2020, 1, 15));
        row("pasted with blanks and a line break", today, Entry::PastedOverAll, " 2020-01-15\n",
            QDate(2020, 1, 15));
        // The field holds 2019-09-15 and the paste happens at the day, yet the whole pasted date
        // replaces the old one instead of merging into it.
        row("pasted after a click on the day", QDate(2019, 9, 15), Entry::PastedIntoTheDay, "2019-09-01",
            QDate(2019, 9, 1));
        // Month 13 and day 45 are out of range, and 2020-01 has no day, so both rows leave
        // 2026-12-15 in place.
        row("typed, not a date", today, Entry::TypedOverAll, "2020-13-45", today);
        row("typed, half a date", today, Entry::TypedOverAll, "2020-01", today);
        row("pasted, not a date", today, Entry::PastedOverAll, "甲方", today);
        // A lone day is refused even though 15 matches the current day, so a fragment never passes
        // for a whole date.
        row("pasted into the day, not a date", today, Entry::PastedIntoTheDay, "15", today);
    }

    void aWholeDateReplacesTheFieldsDate()
    {
        QFETCH(QDate, before);
        QFETCH(int, entry);
        QFETCH(QString, text);
        QFETCH(QDate, after);
        // The fixture is built for 2026-12-15, the same today the data rows use.
        WindowUnderTest fixture(QDate(2026, 12, 15));
        ShowTab(fixture.window.get(), "TabSheetLpr");
        auto* end = Find<QDateEdit>(fixture.window.get(), "LprEnd");
        end->setDate(before);
        Enter(end, static_cast<Entry>(entry), text);
        QCOMPARE(end->date(), after);
        // The shown text must agree with the date in yyyy-MM-dd form, so a refused entry cannot
        // leave typed digits beside the kept date.
        QCOMPARE(end->findChild<QLineEdit*>()->text(), after.toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(Refused(end), after == before); // every row that is read changes the date
    }

    void theTypedDateReachesTheCalculation()
    {
        WindowUnderTest fixture(QDate(2026, 12, 15));
        MainWindow* window = fixture.window.get();
        ShowTab(window, "TabSheetLpr");
        // An amount is typed first, so the interval label is computed once both dates are in.
        TypeAmount(window, QStringLiteral("100000"));
        Enter(Find<QDateEdit>(window, "LprStart"), Entry::TypedOverAll, QStringLiteral("2019-08-01"));
        Enter(Find<QDateEdit>(window, "LprEnd"), Entry::TypedOverAll, QStringLiteral("2020-01-15"));
        // From 2019-08-01 to 2020-01-15 is five whole months to 2020-01-01 plus 14 days. Counted
        // in days, August to December give 31+30+31+30+31 = 153, and adding 14 makes 167.
        QCOMPARE(LabelText(window, "LprInterval"), QStringLiteral("间隔：0年5个月14天，计息167天"));
    }

    void aRefusalSaysWhyAndGoesWithTheNextDate()
    {
        WindowUnderTest fixture(QDate(2026, 12, 15));
        ShowTab(fixture.window.get(), "TabSheet2");
        auto* start = Find<QDateEdit>(fixture.window.get(), "fromCalendar");
        // February 2020 has 29 days, so day 30 is refused, while the later entry 2020-02-29 is a
        // valid leap day.
        Enter(start, Entry::TypedOverAll, QStringLiteral("2020-02-30"));
        auto* hint = Find<QLabel>(fixture.window.get(), "fromCalendarHint");
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(),
            QStringLiteral("“2020-02-30”不是日期，请输入如2021-01-01、2021/1/1、20210101或2021年1月1日"));
        QVERIFY(start->findChild<QFrame*>()->isVisible()); // the red frame
        // The hint must lie inside the window's rectangle, so it is never cut off at an edge.
        QVERIFY(fixture.window->rect().contains(hint->geometry()));
        // The refused entry leaves the date at the fixture's 2026-12-15.
        QCOMPARE(start->date(), QDate(2026, 12, 15));

        Enter(start, Entry::TypedOverAll, QStringLiteral("2020-02-29"));
        QCOMPARE(start->date(), QDate(2020, 2, 29));
        // An accepted date hides both the hint and the frame left by the earlier refusal.
        QVERIFY(!hint->isVisible());
        QVERIFY(!start->findChild<QFrame*>()->isVisible());
        // The refusal is shown only in place: nothing is recorded in the platform's messages or
        // errors.
        QVERIFY(fixture.platform.messages.isEmpty() && fixture.platform.errors.isEmpty());
    }

    void theSectionsStillStepAndEscapeKeepsTheDate()
    {
        WindowUnderTest fixture(QDate(2026, 12, 15));
        ShowTab(fixture.window.get(), "TabSheet4");
        auto* start = Find<QDateEdit>(fixture.window.get(), "DateTimePickerstart");
        start->setFocus();
        // Arrow keys still step one section at a time: Up on the day moves 15 to 16, and Down on
        // the year moves 2026 to 2025.
        start->setCurrentSection(QDateTimeEdit::DaySection);
        QTest::keyClick(start, Qt::Key_Up);
        QCOMPARE(start->date(), QDate(2026, 12, 16));
        start->setCurrentSection(QDateTimeEdit::YearSection);
        QTest::keyClick(start, Qt::Key_Down);
        QCOMPARE(start->date(), QDate(2025, 12, 16));

        QTest::keyClick(start, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(start, QStringLiteral("2020"));
        // Escape abandons the half-typed 2020 and restores both the date and its shown text to
        // 2025-12-16.
        QTest::keyClick(start, Qt::Key_Escape);
        QCOMPARE(start->date(), QDate(2025, 12, 16));
        QCOMPARE(start->findChild<QLineEdit*>()->text(), QStringLiteral("2025-12-16"));
    }
};

QTEST_MAIN(TypedDatesTest)
#include "typed_dates_test.moc"
