// SPDX-License-Identifier: Apache-2.0
#include "core/lpr_tab.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/widgets/DatePicker.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

namespace {

// The LPR tab of a window, shown, with its period picked end first.
struct LprTabDriver {
    // Shows the LPR tab once at construction, so each test starts with that page current and its
    // controls in place.
    explicit LprTabDriver(WindowUnderTest& fixture)
        : window(fixture.window.get())
    {
        ShowTab(window, "TabSheetLpr");
    }

    // Takes the start and end of the interest period; the end is written first and the start last,
    // the same order the bad-input test uses by hand.
    void Period(QDate start, QDate end)
    {
        Find<QDateEdit>(window, "LprEnd")->setDate(end);
        Find<QDateEdit>(window, "LprStart")->setDate(start);
    }

    // Reads the total through Caption; an empty string means no result, as the bad-input rows
    // expect.
    QString Total() const { return Caption(window, "LprTotal"); }
    // Returns the memo split into lines; a cleared memo reads back as one empty line, not an empty
    // list.
    QStringList Memo() const { return MemoLines(window, "LprMemo"); }

    // Taken from the fixture's smart pointer, so the driver must not outlive the fixture that owns
    // the window.
    MainWindow* window;
};

} // namespace

class LprTabTest : public QObject {
    Q_OBJECT
private slots:
    // Runs the full one-year example through the real controls: 100000 over 365 days, split where
    // the rate changes into segments of 231, 31, 61 and 42 days, each priced separately and summed
    // to 4293.42.
    void theWorkedExampleThroughTheRealControls()
    {
        WindowUnderTest fixture;
        LprTabDriver tab(fixture);
        tab.Period(QDate(2019, 1, 1), QDate(2020, 1, 1));
        TypeAmount(tab.window, QStringLiteral("100000"));
        QCOMPARE(tab.Total(), QStringLiteral("4293.42"));
        // The interval label counts the period as 1 year, 0 months and 0 days, with 365 interest
        // days because the start is counted and the end is not.
        QCOMPARE(LabelText(tab.window, "LprInterval"), QStringLiteral("间隔：1年0个月0天，计息365天"));
        // Label24 echoes the principal in Chinese capital numerals, the same label the main window
        // test checks after typing.
        QCOMPARE(LabelText(tab.window, "Label24"), QStringLiteral("一十万元"));
        // 100000 x 4.35% x 231 / 365 = 2753.01, and so on; the four add up to the total.
        QCOMPARE(tab.Memo(),
            (QStringList { "本金（元）：100000，大写：一十万元", "起止日期：2019年1月1日至2020年1月1日",
                "LPR期限：一年期", "倍数：1", "利率方式：浮动，逐日适用当日有效的利率",
                "基准利率档次：与LPR期限对应，即六个月至一年（含一年）", "一年天数：365天",
                "计息天数：算头不算尾，共365天",
                "计算方法：依中国人民银行2019年8月改革完善贷款市场报价利率形成机制的公告，2019年8月19日以前按"
                "中国人民银行同期贷款基准利率，自2019年8月20日起按全国银行间同业拆借中心每月公布的一年期贷款"
                "市场报价利率（LPR）；逐日适用当日有效的利率，利率相同的连续日期合为一段，利息=本金×年利率×1÷"
                "365×天数，各段相加。",
                "计算结果：4293.42",
                "2019年1月1日至2019年8月19日，231天，基准利率4.35%×1=4.35%，利息2753.01元",
                "2019年8月20日至2019年9月19日，31天，LPR 4.25%×1=4.25%，利息360.96元",
                "2019年9月20日至2019年11月19日，61天，LPR 4.2%×1=4.2%，利息701.92元",
                "2019年11月20日至2019年12月31日，42天，LPR 4.15%×1=4.15%，利息477.53元",
                "数据说明：LPR数据截至2026年11月20日公布的一期（程序内置）。" }));

        // Clicking the total copies its text to the system clipboard.
        Click(tab.window, "LprTotal");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("4293.42"));
        // The whole run sends no message and no error through the fixture's platform.
        QVERIFY(fixture.platform.messages.isEmpty() && fixture.platform.errors.isEmpty());
    }

    // Each row changes one control away from the worked example and gives the total that follows;
    // counting both end days adds one day at 4.15, so the total is 1571.25 x 1000 / 365 = 4304.79.
    void theOptionsChangeTheResult_data()
    {
        QTest::addColumn<QString>("control"); // what the user changes
        QTest::addColumn<QString>("total");
        // 100000 from 2019-01-01 to 2020-01-01: 4293.42 as it stands, the sum of 231 days at
        // 4.35, 31 at 4.25, 61 at 4.20 and 42 at 4.15 (1567.1 per-cent days) over 365.
        QTest::newRow("both end days: one day more at 4.15") << "LprBothEnds"
                                                             << "4304.79";
        // The same 1567.1 per-cent days divided by 360 instead of 365: 1567.1 x 1000 / 360 =
        // 4353.06.
        QTest::newRow("360 days a year") << "LprYear360"
                                         << "4353.06";
        // 231 days at 4.90 (benchmark, over five years), 92 at 4.85, 42 at 4.80.
        QTest::newRow("over five years") << "LprTerm"
                                         << "4875.89";
    }

    // For the over-five-years term, 231 x 4.90 + 92 x 4.85 + 42 x 4.80 = 1779.7 per-cent days, and
    // 1779.7 x 1000 / 365 = 4875.89.
    void theOptionsChangeTheResult()
    {
        QFETCH(QString, control);
        QFETCH(QString, total);
        WindowUnderTest fixture;
        LprTabDriver tab(fixture);
        tab.Period(QDate(2019, 1, 1), QDate(2020, 1, 1));
        TypeAmount(tab.window, QStringLiteral("100000"));
        // The row names the control by object name; Find takes a C string, hence the Latin-1
        // conversion.
        QWidget* widget = Find<QWidget>(tab.window, control.toLatin1().constData());
        // A combo box is moved to its second entry; any other control is clicked 8 pixels from its
        // left edge at half its height.
        if (auto* list = qobject_cast<QComboBox*>(widget))
            list->setCurrentIndex(1);
        else
            QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
        QCOMPARE(tab.Total(), total);
    }

    // Private lending: at most four times the one-year LPR on the day the contract was made.
    void theFourTimesCapFixedAtTheContractDate()
    {
        WindowUnderTest fixture;
        LprTabDriver tab(fixture);
        auto* fixedAt = Find<QDateEdit>(tab.window, "LprFixedAt");
        // The fixed-date editor stays disabled until fixed-rate mode is chosen.
        QVERIFY(!fixedAt->isEnabled());
        QTest::mouseClick(Find<QRadioButton>(tab.window, "LprFixed"), Qt::LeftButton, {}, QPoint(8, 10));
        QVERIFY(fixedAt->isEnabled());
        fixedAt->setDate(QDate(2021, 1, 1));
        auto* multiplier = Find<QComboBox>(tab.window, "LprMultiplier");
        // The multiplier is an editable combo box, so the factor is typed into its line edit.
        TypeInto(multiplier->lineEdit(), QStringLiteral("4"));
        tab.Period(QDate(2021, 1, 1), QDate(2022, 1, 1));
        TypeAmount(tab.window, QStringLiteral("100000"));
        QCOMPARE(tab.Total(), QStringLiteral("15400.00")); // 3.85% x 4 for 365 days
        // The memo's result line repeats the total with two decimals.
        QVERIFY(tab.Memo().contains(QStringLiteral("计算结果：15400.00")));
    }

    // A sale: the one-year LPR of the breach day (the start), x 1.3 to 1.5; another multiplier
    // is no longer the situation.
    void aSalesContractsLossFromTheBreachDaysLpr()
    {
        WindowUnderTest fixture;
        LprTabDriver tab(fixture);
        tab.Period(QDate(2022, 1, 1), QDate(2024, 1, 1));
        TypeAmount(tab.window, QStringLiteral("100000"));
        auto* scenario = Find<QComboBox>(tab.window, "LprScenario");
        auto* multiplier = Find<QComboBox>(tab.window, "LprMultiplier");
        // Choosing the second situation presets the multiplier to 1.3, switches to fixed-rate mode
        // and fixes the rate at the start date.
        scenario->setCurrentIndex(1);
        QCOMPARE(multiplier->currentText(), QStringLiteral("1.3"));
        QVERIFY(Find<QRadioButton>(tab.window, "LprFixed")->isChecked());
        QCOMPARE(Find<QDateEdit>(tab.window, "LprFixedAt")->date(), QDate(2022, 1, 1));
        QCOMPARE(tab.Total(), QStringLiteral("9880.00")); // 3.8% x 1.3 for 730 days
        // 1.5 keeps the situation: 3.8% x 1.5 = 5.7% for two years on 100000 gives 11400.00.
        TypeInto(multiplier->lineEdit(), QStringLiteral("1.5"));
        // Return commits the typed multiplier.
        QTest::keyClick(multiplier->lineEdit(), Qt::Key_Return);
        QCOMPARE(scenario->currentIndex(), 1);
        QCOMPARE(tab.Total(), QStringLiteral("11400.00"));
        QVERIFY(tab.Memo().contains(QStringLiteral("适用情形：买卖合同逾期付款损失")));
        // The breach follows the start.
        Find<QDateEdit>(tab.window, "LprStart")->setDate(QDate(2023, 1, 1));
        // While this situation is chosen, the fixed date tracks the start.
        QCOMPARE(Find<QDateEdit>(tab.window, "LprFixedAt")->date(), QDate(2023, 1, 1));
        // A multiplier of 2 falls back to the first situation, and the situation line leaves the
        // memo.
        TypeInto(multiplier->lineEdit(), QStringLiteral("2"));
        QTest::keyClick(multiplier->lineEdit(), Qt::Key_Return);
        QCOMPARE(scenario->currentIndex(), 0);
        QVERIFY(!tab.Memo().join('\n').contains(QStringLiteral("适用情形")));
    }

    // Private lending: a contract before 2020-08-20, filed after: from 2020-08-20 four times
    // the one-year LPR of the filing day.
    void thePrivateLendingCeilingWithItsContractAndFilingDates()
    {
        WindowUnderTest fixture;
        LprTabDriver tab(fixture);
        tab.Period(QDate(2020, 8, 20), QDate(2021, 3, 1));
        TypeAmount(tab.window, QStringLiteral("100000"));
        // The contract-date editor is hidden until the third situation is chosen.
        auto* contract = Find<QDateEdit>(tab.window, "LprContractDate");
        QVERIFY(!contract->isVisible());
        Find<QComboBox>(tab.window, "LprScenario")->setCurrentIndex(2);
        QVERIFY(contract->isVisible());
        QCOMPARE(contract->date(), QDate(2020, 8, 20)); // the start, at first
        contract->setDate(QDate(2018, 6, 1));
        // The period runs 193 days (12, then 30, 31, 30, 31, 31 and 28); 15.4% x 193 / 365 on
        // 100000 gives 8143.01.
        Find<QDateEdit>(tab.window, "LprFilingDate")->setDate(QDate(2021, 3, 1));
        QCOMPARE(tab.Total(), QStringLiteral("8143.01")); // 3.85% x 4 for 193 days
        QVERIFY(tab.Memo().contains(QStringLiteral("起诉日：2021年3月1日")));
        // Another term is no longer the situation, and its dates go.
        Find<QComboBox>(tab.window, "LprTerm")->setCurrentIndex(1);
        // Changing the term resets the situation to the first entry and hides the contract date
        // again.
        QCOMPARE(Find<QComboBox>(tab.window, "LprScenario")->currentIndex(), 0);
        QVERIFY(!contract->isVisible());
        QVERIFY(fixture.platform.messages.isEmpty() && fixture.platform.errors.isEmpty());
    }

    // Each row breaks one input and gives the single memo line expected in place of a result.
    void badInputShowsOneLineAndNoMessageBox_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("multiplier");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("line");
        QTest::newRow("amount not a number") << "12a"
                                             << "1" << QDate(2019, 1, 1) << "本金应为大于0的数";
        QTest::newRow("multiplier zero") << "100"
                                         << "0" << QDate(2019, 1, 1) << "倍数应为大于0的数";
        QTest::newRow("start after end") << "100"
                                         << "1" << QDate(2020, 1, 2) << "起始日期不能晚于截止日期";
        // The start lies one day before the earliest accepted date.
        QTest::newRow("before 1991-04-21") << "100"
                                           << "1" << QDate(1991, 4, 20) << "起始日期不能早于1991年4月21日";
    }

    void badInputShowsOneLineAndNoMessageBox()
    {
        QFETCH(QString, amount);
        QFETCH(QString, multiplier);
        QFETCH(QDate, start);
        QFETCH(QString, line);
        WindowUnderTest fixture;
        LprTabDriver tab(fixture);
        // The end stays fixed and only the start varies, so the third row puts the start one day
        // after the end.
        Find<QDateEdit>(tab.window, "LprEnd")->setDate(QDate(2020, 1, 1));
        Find<QDateEdit>(tab.window, "LprStart")->setDate(start);
        TypeInto(Find<QComboBox>(tab.window, "LprMultiplier")->lineEdit(), multiplier);
        TypeAmount(tab.window, amount);
        // The error message replaces the whole memo, and the total stays empty.
        QCOMPARE(tab.Memo(), QStringList { line });
        QCOMPARE(tab.Total(), QString());
        QVERIFY(fixture.platform.messages.isEmpty() && fixture.platform.errors.isEmpty());
        // Emptying the amount clears the results.
        TypeAmount(tab.window, QString());
        // An emptied memo still reads back as a single empty line.
        QCOMPARE(tab.Memo(), QStringList { QString() });
        QCOMPARE(LabelText(tab.window, "Label24"), QString());
    }

    void aMonthFromTheUsersFileIsUsed()
    {
        WindowUnderTest fixture;
        // The file holds one valid month and one line whose key has month 13; it is written before
        // the LPR tab is shown on the next line.
        QVERIFY(WriteFile(fixture.SettingsPath("lpr"), "[lpr]\n20261221=3.00,3.50\n20261321=1,2\n"));
        LprTabDriver tab(fixture);
        tab.Period(QDate(2026, 12, 1), QDate(2027, 1, 1));
        // With 365000 as the principal, each day costs 10 times the rate in per cent: 365000 x r%
        // / 365 = 10r.
        TypeAmount(tab.window, QStringLiteral("365000"));
        // 20 days at the built-in 2026-11-20 publication, then 11 at the file's 3.00.
        const QStringList memo = tab.Memo();
        // The invalid key is named in exactly one memo line, and nothing goes to the platform's
        // errors.
        QVERIFY(memo.filter(QStringLiteral("20261321")).size() == 1);
        // The file's 3.00 is printed without trailing zeros as 3%, the way 4.2% appears in the
        // worked example.
        QVERIFY(memo.filter(QStringLiteral("3%")).size() >= 1);
        QVERIFY(fixture.platform.errors.isEmpty());
    }
};

// Generates a main() that runs every private slot of LprTabTest as a test case.
QTEST_MAIN(LprTabTest)
#include "lpr_tab_test.moc"
