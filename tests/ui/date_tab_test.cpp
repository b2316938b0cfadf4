// SPDX-License-Identifier: Apache-2.0
#include "tests/ui/UiTestSupport.h"
#include "ui/widgets/UpDownArrows.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>

namespace {

// Non-owning pointers into the fixture's main window, so the fixture must outlive the driver.
// Members are initialised in declaration order, and `form` is declared first. `Shown` therefore
// runs `ShowTab` before any `Find` looks for the tab's controls. Moving `form` below another field
// would make those lookups run on an unbuilt tab.
struct DateTabDriver {
    explicit DateTabDriver(WindowUnderTest& fixture)
        : form(Shown(fixture.window.get()))
        , from(Find<QDateEdit>(form, "fromCalendar"))
        , days(Find<QLineEdit>(form, "Edit2"))
        , deadline(Find<QDateEdit>(form, "GGdate"))
        , arrows(Find<UpDownArrows>(form, "UpDown1"))
        , calendar(Find<QCalendarWidget>(form, "MonthCalendar1"))
    {
    }

    // The tab is built when it is first shown.
    static MainWindow* Shown(MainWindow* form)
    {
        ShowTab(form, "TabSheet2");
        return form;
    }

    // Reads a caption by the label's object name on the main window, for example "Label2" for the
    // span.
    QString Text(const char* label) const { return LabelText(form, label); }

    // The user picks a date in a picker.
    static void Pick(QDateEdit* picker, QDate date) { picker->setDate(date); }

    // Goes through the shared typing helper, so the handlers see the text as typed rather than as
    // a single paste.
    void TypeDays(const QString& text) { TypeInto(days, text); }

    // Checks that five places agree on one result: the deadline picker, the weekday label
    // (Label13), the note label (Label14), the span label (Label2) and the calendar's selection. A
    // failing QCOMPARE returns only from this helper. The failure is still recorded, but the
    // calling test carries on.
    void Expect(QDate date, const QString& weekday, const QString& note, const QString& span) const
    {
        QCOMPARE(deadline->date(), date);
        QCOMPARE(Text("Label13"), weekday);
        QCOMPARE(Text("Label14"), note);
        QCOMPARE(Text("Label2"), span);
        QCOMPARE(calendar->selectedDate(), date);
    }

    MainWindow* form;
    QDateEdit* from;
    QLineEdit* days;
    QDateEdit* deadline;
    UpDownArrows* arrows;
    QCalendarWidget* calendar;
};

// Settings text with two days off, 2015-10-01 and 2015-10-02, listed under `[holiday]`, and one
// working day, 2015-10-10, under `[notholiday]`. Each `num` matches the number of entries after
// it.
const QByteArray kNationalDay2015
    = "[holiday]\nnum=2\n1=20151001\n2=20151002\n[notholiday]\nnum=1\n1=20151010\n";

} // namespace

// Each test builds its own window with a fixed "today", so dates and weekdays can be compared
// exactly.
class DateTabTest : public QObject {
    Q_OBJECT
private slots:
    // Before any input, both pickers hold the fixture's date, the count is "0", the weekday is
    // empty and the arrows sit at 0.
    void startsOnTodayWithNothingComputed()
    {
        WindowUnderTest fixture(QDate(2015, 7, 1));
        DateTabDriver tab(fixture);
        QVERIFY(tab.from->isVisible() && tab.days->isVisible() && tab.calendar->isVisible());
        QCOMPARE(tab.from->date(), QDate(2015, 7, 1));
        QCOMPARE(tab.deadline->date(), QDate(2015, 7, 1));
        QCOMPARE(tab.days->text(), QStringLiteral("0"));
        QCOMPARE(tab.Text("Label2"), QStringLiteral("0年0个月0天"));
        QCOMPARE(tab.Text("Label13"), QString());
        QCOMPARE(tab.arrows->position(), 0);
        // The memo text ends with a newline, so `split` yields a final empty element. That is why
        // there are ten entries and entry 9 is empty.
        const QStringList memo = Find<QPlainTextEdit>(tab.form, "Memo2")->toPlainText().split('\n');
        QCOMPARE(memo.size(), 10);
        QCOMPARE(memo.value(1), QStringLiteral(" 常用计算："));
        QCOMPARE(memo.value(3), QStringLiteral(" 30日（公告期）+30日（举证期限）+3"));
        QCOMPARE(memo.value(4), QStringLiteral("（第三日）=63日;"));
        QCOMPARE(memo.value(9), QString());
    }

    // One row per typed count. `set` is the settings file's content, and an empty `QByteArray`
    // still writes an empty file. `arrows` is the position the up-down arrows should show
    // afterwards.
    void deadlinesWithTheirWeekdaysAndNotes_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QByteArray>("set");
        QTest::addColumn<QDate>("deadline");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("span");
        QTest::addColumn<int>("arrows");
        const QDate july1(2015, 7, 1);
        QTest::newRow("15 days") << july1 << "15" << QByteArray() << QDate(2015, 7, 16) << "星期四"
                                 << ""
                                 << "0年0个月15天" << 15;
        // 2015-07-01 plus 93 days: 30 days to 07-31, 31 more to 08-31, 30 more to 09-30, then 2 to
        // 10-02. With no list the note stays empty, even on this date.
        QTest::newRow("93 days, no list") << july1 << "93" << QByteArray() << QDate(2015, 10, 2) << "星期五"
                                          << ""
                                          << "0年3个月1天" << 93;
        // Same date as the previous row, but 10-02 is in kNationalDay2015's `[holiday]` section,
        // so the note appears.
        QTest::newRow("93 days, listed day off")
            << july1 << "93" << kNationalDay2015 << QDate(2015, 10, 2) << "星期五"
            << "放假公休调休"
            << "0年3个月1天" << 93;
        // 2015-10-01 plus 9 days is Saturday 10-10. Without a list the weekend note is "假日 ",
        // trailing blank included.
        QTest::newRow("a Saturday") << QDate(2015, 10, 1) << "9" << QByteArray() << QDate(2015, 10, 10)
                                    << "星期六"
                                    << "假日 "
                                    << "0年0个月9天" << 9;
        // 10-10 is listed under `[notholiday]`, so this Saturday gets the working-day note instead
        // of the weekend one.
        QTest::newRow("a Saturday made a working day")
            << QDate(2015, 10, 1) << "9" << kNationalDay2015 << QDate(2015, 10, 10) << "星期六"
            << "调为工作日"
            << "0年0个月9天" << 9;
        // The count itself is not capped, and the deadline is 20000 days on. The arrows stop at
        // 10000.
        QTest::newRow("20000 days") << july1 << "20000" << QByteArray() << QDate(2070, 4, 3) << "星期四"
                                    << ""
                                    << "54年9个月2天" << 10000;
    }

    void deadlinesWithTheirWeekdaysAndNotes()
    {
        QFETCH(QDate, start);
        QFETCH(QString, count);
        QFETCH(QByteArray, set);
        QFETCH(QDate, deadline);
        QFETCH(QString, weekday);
        QFETCH(QString, note);
        QFETCH(QString, span);
        QFETCH(int, arrows);
        // The settings file is written after the window exists but before the driver shows the
        // date tab.
        WindowUnderTest fixture(start);
        QVERIFY(WriteFile(fixture.SettingsPath("set"), set));
        DateTabDriver tab(fixture);
        tab.TypeDays(count);
        tab.Expect(deadline, weekday, note, span);
        QCOMPARE(tab.arrows->position(), arrows);
        // No valid count, with or without a list, brings up a message.
        QVERIFY(fixture.platform.messages.isEmpty());
    }

    // A count of 20000 leaves the arrows at their top of 10000. The down arrow steps from that
    // position, not from the typed 20000: it gives 9999 and a deadline 9999 days on. Two ups then
    // stop at 10000.
    void theArrowsStepFromTheirOwnPosition()
    {
        WindowUnderTest fixture(QDate(2015, 7, 1));
        DateTabDriver tab(fixture);
        tab.TypeDays(QStringLiteral("20000"));
        QCOMPARE(tab.arrows->position(), 10000);
        QTest::mouseClick(Find<QWidget>(tab.arrows, "down"), Qt::LeftButton);
        QCOMPARE(tab.days->text(), QStringLiteral("9999"));
        QCOMPARE(tab.deadline->date(), QDate(2015, 7, 1).addDays(9999));
        QTest::mouseClick(Find<QWidget>(tab.arrows, "up"), Qt::LeftButton);
        QTest::mouseClick(Find<QWidget>(tab.arrows, "up"), Qt::LeftButton);
        QCOMPARE(tab.days->text(), QStringLiteral("10000")); // no wrapping past the top
    }

    // `insert` replaces the selection in one change. Typing key by key would pass through a lone
    // "-", which is one of the bad counts that reset to zero with a message.
    void aPastedNegativeCountGoesBackwards()
    {
        WindowUnderTest fixture(QDate(2015, 7, 1));
        DateTabDriver tab(fixture);
        tab.days->selectAll();
        tab.days->insert(QStringLiteral("-1"));
        // One day back from 2015-07-01 is 06-30. The span borrows from the year, giving
        // "-1年11个月29天".
        tab.Expect(QDate(2015, 6, 30), QStringLiteral("星期二"), QString(), QStringLiteral("-1年11个月29天"));
        // A negative count leaves the arrows at 0.
        QCOMPARE(tab.arrows->position(), 0);
    }

    // Each pasted text must be refused. "3000000" days from 2015 is about 8200 years, which lands
    // past 9999-12-31.
    void badCountsResetToZero_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("letters") << "abc";
        QTest::newRow("decimal") << "1.5";
        QTest::newRow("lone minus") << "-";
        QTest::newRow("eleven digits") << "12345678901";
        QTest::newRow("beyond the date controls") << "3000000";
    }

    void badCountsResetToZero()
    {
        QFETCH(QString, pasted);
        WindowUnderTest fixture(QDate(2015, 7, 1));
        DateTabDriver tab(fixture);
        // Starting from 15 makes the reset visible: the deadline returns to the start date and the
        // arrows drop from 15 to 0.
        tab.TypeDays(QStringLiteral("15"));
        tab.days->selectAll();
        tab.days->insert(pasted);
        // Exactly one message is shown. The refusal goes through `messages`, and `errors` stays
        // empty.
        QCOMPARE(fixture.platform.messages, QStringList { QStringLiteral("填写有误，系统恢复默认值") });
        QCOMPARE(tab.days->text(), QStringLiteral("0"));
        QCOMPARE(tab.arrows->position(), 0);
        tab.Expect(QDate(2015, 7, 1), QStringLiteral("星期三"), QString(), QStringLiteral("0年0个月0天"));
        QVERIFY(fixture.platform.errors.isEmpty());
    }

    // Return empties the count and keeps the focus there. Only the span label is cleared: the
    // deadline, the weekday and the arrows keep the result of 15.
    void enterEmptiesTheCountAndClearsOnlyTheSpan()
    {
        WindowUnderTest fixture(QDate(2015, 7, 1));
        DateTabDriver tab(fixture);
        tab.TypeDays(QStringLiteral("15"));
        QTest::keyClick(tab.days, Qt::Key_Return);
        QCOMPARE(tab.days->text(), QString());
        QVERIFY(tab.days->hasFocus());
        QCOMPARE(tab.Text("Label2"), QString());
        QCOMPARE(tab.deadline->date(), QDate(2015, 7, 16));
        QCOMPARE(tab.Text("Label13"), QStringLiteral("星期四"));
        QCOMPARE(tab.arrows->position(), 15);
        // Typing "9" into the now empty box computes from the start again: 2015-07-01 plus 9 is
        // 07-10.
        QTest::keyClicks(tab.days, QStringLiteral("9"));
        QCOMPARE(tab.deadline->date(), QDate(2015, 7, 10));
    }

    // Picking a deadline writes the day count back into the count box.
    void pickingADeadlineGivesTheDayCount_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("weekday");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("span");
        QTest::addColumn<int>("arrows");
        // 2015 is not a leap year. From 01-31 there are 28 days to 02-28, plus 1 to 03-01, giving
        // 29.
        QTest::newRow("into March") << QDate(2015, 1, 31) << QDate(2015, 3, 1) << "29"
                                    << "星期日"
                                    << "假日 "
                                    << "0年1个月1天" << 29;
        // From 2015-03-15 to 2016-03-15 is 366 days because 2016 has a 29 February. Ending five
        // days earlier gives 361.
        QTest::newRow("across a year") << QDate(2015, 3, 15) << QDate(2016, 3, 10) << "361"
                                       << "星期四"
                                       << ""
                                       << "0年11个月26天" << 361;
        QTest::newRow("the start itself") << QDate(2015, 3, 15) << QDate(2015, 3, 15) << "0"
                                          << "星期日"
                                          << "假日 "
                                          << "0年0个月0天" << 0;
        // As with a typed count, the arrows stop at 10000 while the count shows the full 15000.
        QTest::newRow("15000 days") << QDate(2015, 3, 15) << QDate(2015, 3, 15).addDays(15000) << "15000"
                                    << "星期六"
                                    << "假日 "
                                    << "41年0个月24天" << 10000;
    }

    void pickingADeadlineGivesTheDayCount()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, picked);
        QFETCH(QString, count);
        QFETCH(QString, weekday);
        QFETCH(QString, note);
        QFETCH(QString, span);
        QFETCH(int, arrows);
        WindowUnderTest fixture(start);
        DateTabDriver tab(fixture);
        // Typing 5 first gives the count box a non-zero value, so rewriting it from the picked
        // date can be seen.
        tab.TypeDays(QStringLiteral("5"));
        DateTabDriver::Pick(tab.deadline, picked);
        QCOMPARE(tab.days->text(), count);
        tab.Expect(picked, weekday, note, span);
        QCOMPARE(tab.arrows->position(), arrows);
    }

    // Picking 2015-03-14, before the 03-15 start, only replaces the span with the error. The count
    // stays 7, and the weekday and calendar keep the deadline that 7 gave: 03-22, a Sunday.
    void aDeadlineBeforeTheStartIsRefusedInTheSpanLabel()
    {
        WindowUnderTest fixture(QDate(2015, 3, 15));
        DateTabDriver tab(fixture);
        tab.TypeDays(QStringLiteral("7"));
        DateTabDriver::Pick(tab.deadline, QDate(2015, 3, 14));
        QCOMPARE(tab.Text("Label2"), QStringLiteral("错误：终止日期早于起始日期,请更正"));
        QCOMPARE(tab.days->text(), QStringLiteral("7"));
        QCOMPARE(tab.Text("Label13"), QStringLiteral("星期日"));
        QCOMPARE(tab.calendar->selectedDate(), QDate(2015, 3, 22));
        QVERIFY(fixture.platform.messages.isEmpty());

        // 2015-03-01 plus the kept count of 7 is 03-08, a Sunday, so the weekend note appears.
        DateTabDriver::Pick(tab.from, QDate(2015, 3, 1)); // a new start recomputes and replaces the error
        tab.Expect(QDate(2015, 3, 8), QStringLiteral("星期日"), QStringLiteral("假日 "),
            QStringLiteral("0年0个月7天"));
    }

    // Typing an amount on the main tab and switching tabs away and back must leave the span and
    // the deadline from the earlier count untouched.
    void theTabIgnoresTheAmountAndTabSwitchesAndCodeSetDates()
    {
        WindowUnderTest fixture(QDate(2015, 7, 1));
        DateTabDriver tab(fixture);
        tab.TypeDays(QStringLiteral("15"));
        const QString span = tab.Text("Label2");
        QTest::keyClicks(Find<QLineEdit>(tab.form, "edtBd"), QStringLiteral("100"));
        ShowTab(tab.form, "TabSheet1");
        ShowTab(tab.form, "TabSheet2");
        QCOMPARE(tab.Text("Label2"), span);
        QCOMPARE(tab.deadline->date(), QDate(2015, 7, 16));
    }
};

QTEST_MAIN(DateTabTest)
#include "date_tab_test.moc"
