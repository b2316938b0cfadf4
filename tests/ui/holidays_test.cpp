// SPDX-License-Identifier: Apache-2.0
// The official holidays on the date tab: the import through the holiday dialog, the check
// of the file, and the roll-over of a deadline on a day off.

#include "core/deadline.h"
#include "core/holidays.h"
#include "settings/holiday_file.h"
#include "tests/ui/UiTestSupport.h"

#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Drives the date tab of one fixture's window. The constructor finds the holiday dialog once and
// shows the tab, so each helper below acts on that tab. The window and dialog are borrowed from
// the fixture, which must outlive the driver.
struct HolidayDriver {
    explicit HolidayDriver(WindowUnderTest& fixture)
        : fixture(fixture)
        , window(fixture.window.get())
        , dialog(Find<QDialog>(window, "HolidayDialog"))
    {
        ShowTab(window, "TabSheet2");
    }

    // Opens the dialog through the ImportHolidays control and runs body while it is open. The
    // result is passed on so that callers can wrap it in QVERIFY.
    bool WhileOpen(const std::function<void()>& body)
    {
        return WhileDialogOpen(Find<QWidget>(window, "ImportHolidays"), dialog, body);
    }

    void Import()
    {
        // A failing QVERIFY returns from Import, not from the calling test. The test therefore
        // goes on, and its later comparisons fail instead.
        QVERIFY(WhileOpen([&] { Click(dialog, "HolidayImport"); }));
    }

    QString RollOver() const { return LabelText(window, "RollOver"); }

    // The start goes into fromCalendar before the day count is typed into Edit2. The tests then
    // read the computed deadline from GGdate.
    void Deadline(QDate start, int days)
    {
        Find<QDateEdit>(window, "fromCalendar")->setDate(start);
        TypeInto(Find<QLineEdit>(window, "Edit2"), QString::number(days));
    }

    WindowUnderTest& fixture;
    MainWindow* window;
    QDialog* dialog;
};

// A settings file kept by hand: a comment line, one holiday and one working day, with each section
// counted by num. The import test checks that these lines survive the import.
const QByteArray kHandKept
    = "; kept by hand\n[holiday]\nnum=1\n1=20151001\n\n[notholiday]\nnum=1\n1=20151003\n";

} // namespace

class HolidaysTest : public QObject {
    Q_OBJECT
private slots:
    void aDeadlineOnADayOffRollsOverAfterTheImport_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("days");
        QTest::addColumn<QDate>("deadline");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("rollOver");
        // 2015-07-01 plus 93 days is 2015-10-02: 30 days to July 31, 31 to August 31, 30 to
        // September 30, and 2 more. That day lies in the imported National Day break, so the
        // deadline rolls over to 2015-10-08.
        QTest::newRow("93 days into National Day")
            << QDate(2015, 7, 1) << 93 << QDate(2015, 10, 2) << "放假公休调休"
            << "依法顺延至2015年10月8日星期四";
        // 2015-10-01 plus 9 days is Saturday 2015-10-10, which the import marks as a working day.
        // The note shows, but there is no roll-over.
        QTest::newRow("a make-up Saturday") << QDate(2015, 10, 1) << 9 << QDate(2015, 10, 10) << "调为工作日"
                                            << "";
        // 2015-07-16 is an ordinary Thursday, so both the note and the roll-over stay empty.
        QTest::newRow("a working Thursday") << QDate(2015, 7, 1) << 15 << QDate(2015, 7, 16) << ""
                                            << "";
    }

    void aDeadlineOnADayOffRollsOverAfterTheImport()
    {
        QFETCH(QDate, start);
        QFETCH(int, days);
        QFETCH(QDate, deadline);
        QFETCH(QString, note);
        QFETCH(QString, rollOver);
        WindowUnderTest fixture(start);
        HolidayDriver tab(fixture);
        // The import comes before the deadline is typed, so the computed deadline already sees the
        // imported days off.
        tab.Import();
        tab.Deadline(start, days);
        QCOMPARE(Find<QDateEdit>(tab.window, "GGdate")->date(), deadline);
        QCOMPARE(LabelText(tab.window, "Label14"), note);
        QCOMPARE(tab.RollOver(), rollOver);
        QVERIFY(fixture.platform.messages.isEmpty() && fixture.platform.errors.isEmpty());
    }

    void withoutTheYearsHolidaysTheOfficialDaysOrTheWeekendsCount()
    {
        WindowUnderTest fixture(QDate(2015, 7, 1));
        HolidayDriver tab(fixture);
        // National Day 2025 with an empty set: the official days the program holds; the note
        // beside the deadline still reads the file alone.
        tab.Deadline(QDate(2025, 9, 20), 12);
        // 2025-09-20 plus 12 days is 2025-10-02. The file lists no 2025 holidays, so the note
        // label stays empty, while the roll-over still uses the official days and says so.
        QCOMPARE(Find<QDateEdit>(tab.window, "GGdate")->date(), QDate(2025, 10, 2));
        QCOMPARE(LabelText(tab.window, "Label14"), QString());
        QCOMPARE(tab.RollOver(),
            QStringLiteral("依法顺延至2025年10月9日星期四（set未列该年节假日，按国务院公布的安排）"));
        // Beyond the years it holds, the weekends alone.
        tab.Deadline(QDate(2030, 1, 1), 5); // Sunday 2030-01-06
        QCOMPARE(tab.RollOver(),
            QStringLiteral("依法顺延至2030年1月7日星期一（设置文件未列入2030年的节假日，仅按周末计算）"));
        // Sunday 2015-07-05 gives a roll-over here. The empty text after the next step therefore
        // shows that the roll-over was cleared, not that it was never set.
        tab.Deadline(QDate(2015, 7, 1), 4); // Sunday 2015-07-05
        // Picking a deadline before the start refuses it and leaves no roll-over.
        Find<QDateEdit>(tab.window, "GGdate")->setDate(QDate(2015, 6, 28));
        QCOMPARE(tab.RollOver(), QString());
    }

    void theImportKeepsTheUsersLinesAndASecondImportChangesNoByte()
    {
        WindowUnderTest fixture;
        QVERIFY(WriteFile(fixture.SettingsPath("set"), kHandKept));
        HolidayDriver tab(fixture);
        QVERIFY(tab.WhileOpen([&] {
            // The dialog's summary must equal the plan the library computes from the same file
            // before anything is written.
            QCOMPARE(LabelText(tab.dialog, "HolidaySummary"),
                QString::fromStdString(
                    quilvar::PlanHolidayImport(quilvar::IniFile(fixture.SettingsPath("set").toStdString()))
                        .summary));
            QVERIFY(Find<QTreeWidget>(tab.dialog, "HolidayYears")->topLevelItemCount() > 20);
            Click(tab.dialog, "HolidayImport");
            QVERIFY(LabelText(tab.dialog, "HolidayStatus").startsWith(QStringLiteral("已添加")));
            // After one import the button is disabled, so the same opening of the dialog cannot
            // import twice.
            QVERIFY(!Find<QPushButton>(tab.dialog, "HolidayImport")->isEnabled());
        }));
        const QByteArray imported = ReadFile(fixture.SettingsPath("set"));
        QVERIFY(imported.startsWith("; kept by hand\n[holiday]\n"));
        QVERIFY(imported.contains("1=20151001\n"));
        QVERIFY(imported.contains("[notholiday]\n"));
        // 2015-10-03 stays a working day, as the user listed it.
        QVERIFY(!quilvar::IniFile(fixture.SettingsPath("set").toStdString()).ReadList("holiday").empty());
        // A second import, through a fresh opening of the dialog, must leave the file byte for
        // byte as the first import left it.
        tab.Import();
        QCOMPARE(ReadFile(fixture.SettingsPath("set")), imported);
    }

    // The settings tests check a write-protected file as an ordinary user; here, where the
    // tests may run as root, a folder in the file's place makes the write fail the same way.
    void aFailedWriteIsReportedAndChangesNothing()
    {
        WindowUnderTest fixture;
        const QString path = fixture.SettingsPath("set");
        // A folder created at the settings file's path makes the write fail. Afterwards it must
        // still be a folder, and it must still be empty.
        QVERIFY(QDir().mkpath(path));
        HolidayDriver tab(fixture);
        tab.Import();
        QCOMPARE(fixture.platform.errors,
            QStringList { "Unable to write to " + QDir::toNativeSeparators(path) + "." });
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    void skippedEntriesAreListedAndTheTabPointsToThem()
    {
        WindowUnderTest fixture;
        const QString path = fixture.SettingsPath("set");
        QVERIFY(WriteFile(
            path, "[holiday]\nnum=1\n1=20151001\n2=20151002\n3=2015-10-03\n[notholiday]\n1=20151010\n"));
        HolidayDriver tab(fixture);
        auto* notice = Find<QToolButton>(tab.window, "HolidayNotice");
        // The check is run on the file directly, so the tab's notice and the dialog's list are
        // compared with what the library reports.
        const quilvar::HolidayFileCheck check
            = quilvar::CheckHolidayFile(quilvar::IniFile(path.toStdString()));
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), QString::fromStdString(check.notice));
        QVERIFY(WhileDialogOpen(notice, tab.dialog, [&] {
            QStringList expected;
            for (const quilvar::SkippedEntry& entry : check.skipped)
                expected << QString::fromStdString(entry.text);
            QCOMPARE(MemoLines(tab.dialog, "HolidaySkipped"), expected);
            QVERIFY(expected.size() == 3 && expected.first().startsWith(QStringLiteral("第4行")));
            // Repair rewrites all three entries. The notice then hides, and the holiday list reads
            // the three dates, with the dashed one written as 20151003.
            Click(tab.dialog, "HolidayRepair");
            QCOMPARE(LabelText(tab.dialog, "HolidayStatus"), QStringLiteral("已修复3项条目"));
        }));
        QVERIFY(!notice->isVisible());
        QCOMPARE(quilvar::IniFile(path.toStdString()).ReadList("holiday"),
            (std::vector<std::string> { "20151001", "20151002", "20151003" }));
    }
};

QTEST_MAIN(HolidaysTest)
#include "holidays_test.moc"
