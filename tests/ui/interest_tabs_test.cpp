// SPDX-License-Identifier: Apache-2.0
#include "tests/ui/UiTestSupport.h"
#include "ui/widgets/DatePicker.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// The user picks dates, end first so that the start never lies after the end on the way.
void PickDates(QWidget* window, const char* startPicker, const char* endPicker, QDate start, QDate end)
{
    auto* startEdit = Find<QDateEdit>(window, startPicker);
    auto* endEdit = Find<QDateEdit>(window, endPicker);
    // When the new end lies before the current start, the start is set first; otherwise the end
    // goes first. For example, with the start at 2015-07-01 and a target of 2014-08-01 to
    // 2015-01-01, setting the end first would leave 2015-01-01 before 2015-07-01 for a moment.
    // Setting the start first avoids that.
    if (end < startEdit->date()) {
        startEdit->setDate(start);
        endEdit->setDate(end);
    } else {
        endEdit->setDate(end);
        startEdit->setDate(start);
    }
}

} // namespace

class InterestTabsTest : public QObject {
    Q_OBJECT
private slots:
    void delayedInterestStartsWithItsExplanation()
    {
        WindowUnderTest fixture;
        // On the first showing, with no amount, the memo holds the 15-line explanation.
        ShowTab(fixture.window.get(), "TabSheet4");
        const QStringList memo = MemoLines(fixture.window.get(), "Memo3");
        QCOMPARE(memo.size(), 15);
        QCOMPARE(memo.value(1),
            QStringLiteral(
                " 《最高人民法院关于执行程序中计算迟延履行期间的债务利息适用法律若干问题的解释》"));
        QCOMPARE(memo.value(10),
            QStringLiteral("定的除一般债务利息之外的金钱债务×日万分之一点七五×迟延履行期间。"));
        // Showing the tab again, still with no amount, keeps the same 15 lines and a zero
        // interval.
        ShowTab(fixture.window.get(), "TabSheet4");
        QCOMPARE(LabelText(fixture.window.get(), "Label3"), QStringLiteral("间隔： 0年0个月0天"));
        QCOMPARE(MemoLines(fixture.window.get(), "Memo3").size(), 15); // no amount yet: the memo stays
    }

    void delayedInterest_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("interest");
        // 2014-08-01 to 2015-07-01 is 334 days: 153 to the year's end and 181 after it. 100000 ×
        // 0.000175 × 334 = 5845, which is printed without decimals.
        QTest::newRow("100000") << "100000" << QDate(2014, 8, 1) << QDate(2015, 7, 1) << "间隔： 0年11个月0天"
                                << " 迟延履行期间的实际天数： 334天  "
                                << "  5845";
        // 12345.67 × 0.000175 × 334 = 721.6044115, so the interest is shown unrounded.
        QTest::newRow("12345.67") << "12345.67" << QDate(2014, 8, 1) << QDate(2015, 7, 1)
                                  << "间隔： 0年11个月0天"
                                  << " 迟延履行期间的实际天数： 334天  "
                                  << "  721.6044115";
        // From January 1 to December 31 the count is 364 days, and the interval reads 11 months 30
        // days rather than one year.
        QTest::newRow("a whole year")
            << "50000" << QDate(2015, 1, 1) << QDate(2015, 12, 31) << "间隔： 0年11个月30天"
            << " 迟延履行期间的实际天数： 364天  "
            << "  3185";
        QTest::newRow("one yuan, one day")
            << "1" << QDate(2015, 1, 1) << QDate(2015, 1, 2) << "间隔： 0年0个月1天"
            << " 迟延履行期间的实际天数： 1天  "
            << "  0.000175";
        // 0.01 × 0.000175 = 0.00000175, which the memo writes in exponent form.
        QTest::newRow("one fen, one day")
            << "0.01" << QDate(2015, 1, 1) << QDate(2015, 1, 2) << "间隔： 0年0个月1天"
            << " 迟延履行期间的实际天数： 1天  "
            << "  1.75E-6";
        // Equal dates give zero days and an interest of 0.
        QTest::newRow("same day") << "100" << QDate(2015, 7, 1) << QDate(2015, 7, 1) << "间隔： 0年0个月0天"
                                  << " 迟延履行期间的实际天数： 0天  "
                                  << "  0";
    }

    void delayedInterest()
    {
        QFETCH(QString, amount);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, interval);
        QFETCH(QString, days);
        QFETCH(QString, interest);
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        ShowTab(form, "TabSheet4");
        TypeAmount(form, amount);
        PickDates(form, "DateTimePickerstart", "DateTimePickerend", start, end);
        QCOMPARE(LabelText(form, "Label3"), interval);
        const QStringList memo = MemoLines(form, "Memo3");
        // With an amount and both dates set, the explanation gives way to six result lines.
        QCOMPARE(memo.size(), 6);
        QCOMPARE(memo.value(0), " 债务金额(元):" + amount);
        QCOMPARE(
            memo.value(1), " 迟延履行期间:" + start.toString(Qt::ISODate) + "至" + end.toString(Qt::ISODate));
        QCOMPARE(memo.value(2), days);
        QCOMPARE(memo.value(5), interest);
        QVERIFY(fixture.platform.errors.isEmpty());
    }

    void delayedInterestsWorkedExampleInFull()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        ShowTab(form, "TabSheet4");
        TypeAmount(form, QStringLiteral("100000"));
        PickDates(form, "DateTimePickerstart", "DateTimePickerend", QDate(2014, 8, 1), QDate(2015, 7, 1));
        // 334 days x 1.75 per ten thousand x 100000
        QCOMPARE(MemoLines(form, "Memo3"),
            (QStringList { " 债务金额(元):100000", " 迟延履行期间:2014-08-01至2015-07-01",
                " 迟延履行期间的实际天数： 334天  ", " 利率:日万分之一点七五",
                " 加倍部分债务利息（不含一般债务利息）：", "  5845" }));
    }

    void delayedInterestStops()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        ShowTab(form, "TabSheet4");
        TypeAmount(form, QStringLiteral("100000"));
        PickDates(form, "DateTimePickerstart", "DateTimePickerend", QDate(2014, 8, 1), QDate(2015, 7, 1));
        const QStringList result = MemoLines(form, "Memo3");
        // Label24 carries the amount in words.
        QCOMPARE(LabelText(form, "Label24"), QStringLiteral("一十万元"));

        // Emptying the amount keeps the result.
        TypeAmount(form, QString());
        // Label24 follows the field to empty, while Memo3 keeps the last result.
        QCOMPARE(LabelText(form, "Label24"), QString());
        QCOMPARE(MemoLines(form, "Memo3"), result);

        // A start after the end, set through a picker, leaves the memo empty.
        TypeAmount(form, QStringLiteral("100000"));
        // Only the start moves, to one day past the end. The interval label reports the date error
        // and the memo is emptied, while the amount in words stays.
        Find<QDateEdit>(form, "DateTimePickerstart")->setDate(QDate(2015, 7, 2));
        QCOMPARE(LabelText(form, "Label3"), QStringLiteral("日期选择有误"));
        QCOMPARE(Find<QPlainTextEdit>(form, "Memo3")->toPlainText(), QString());
        QCOMPARE(LabelText(form, "Label24"), QStringLiteral("一十万元"));
        // Leaving the tab and coming back does not refill the memo, unlike the first showing in
        // delayedInterestStartsWithItsExplanation.
        ShowTab(form, "TabSheet1");
        ShowTab(form, "TabSheet4");
        QCOMPARE(Find<QPlainTextEdit>(form, "Memo3")->toPlainText(), QString());
        QVERIFY(fixture.platform.errors.isEmpty());
    }

    void aNonNumberAmountEndsTheEventInTheErrorBox()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        ShowTab(form, "TabSheet4");
        TypeAmount(form, QStringLiteral("100"));
        // The x is appended to 100 key by key, so the field reads 100x. The error box records the
        // failed conversion of that text, the memo stays empty, and the words label keeps 100.
        QTest::keyClicks(Find<QLineEdit>(form, "edtBd"), QStringLiteral("x"));
        QCOMPARE(fixture.platform.errors,
            QStringList { QStringLiteral("'100x' is not a valid floating point value.") });
        QCOMPARE(Find<QLineEdit>(form, "edtBd")->text(), QStringLiteral("100x"));
        QCOMPARE(Find<QPlainTextEdit>(form, "Memo3")->toPlainText(), QString());
        QCOMPARE(LabelText(form, "Label24"), QStringLiteral("一百元"));
        // No dates were picked in this test, so the interval is still zero.
        QCOMPARE(LabelText(form, "Label3"), QStringLiteral("间隔： 0年0个月0天"));
    }

    void agreedRateDamages_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QStringList>("memo");
        const QString heading = QStringLiteral(" -----------------------------------");
        // 2015-01-01 to 2015-03-01 is 59 days, and 100000 × 0.05 % × 59 = 2950.00.
        QTest::newRow("per day") << "RadioButton1"
                                 << "0.05" << QDate(2015, 1, 1) << QDate(2015, 3, 1)
                                 << QStringList { " 金额(元):100000", "", " 逾期： 59天  ",
                                        " 约定利率：日利率 0.05%", "", heading,
                                        " 【计算结果】逾期违约金(元)：2950.00" };
        // 2014-11-22 to 2015-03-01 is 3 months 9 days. At 2 % a month that is 2000 × 3 plus 2000 /
        // 30 × 9, so 6000 + 600 = 6600.00.
        QTest::newRow("per month") << "RadioButton2"
                                   << "2" << QDate(2014, 11, 22) << QDate(2015, 3, 1)
                                   << QStringList { " 金额(元):100000", "", " 逾期： 0年  3个月 9天",
                                          " 约定利率：月利率 2%", "", heading,
                                          " 【计算结果】逾期违约金(元)：6600.00" };
        // 24 % a year gives the same 6600.00: 24000 / 12 × 3 = 6000, plus 24000 / 360 × 9 = 600.
        QTest::newRow("per year") << "RadioButton3"
                                  << "24" << QDate(2014, 11, 22) << QDate(2015, 3, 1)
                                  << QStringList { " 金额(元):100000", "", " 逾期： 0年  3个月 9天",
                                         " 约定利率：年利率 24%", "", heading,
                                         " 【计算结果】逾期违约金(元)：6600.00" };
        // A daily 1.01 % over zero days adds the warning line before a result of 0.00.
        QTest::newRow("per day, too high")
            << "RadioButton1"
            << "1.01" << QDate(2015, 1, 1) << QDate(2015, 1, 1)
            << QStringList { " 金额(元):100000", "", " 逾期： 0天  ", " 约定利率：日利率 1.01%", "", heading,
                   " 利率过高，填写可能有误", " 【计算结果】逾期违约金(元)：0.00" };
    }

    void agreedRateDamages()
    {
        QFETCH(QString, option);
        QFETCH(QString, rate);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QStringList, memo);
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        ShowTab(form, "TabSheet6");
        // The data row names the option as text, and it is converted to Latin-1 for Find's char*
        // name.
        QTest::mouseClick(Find<QRadioButton>(form, option.toLatin1().constData()), Qt::LeftButton);
        PickDates(form, "DateTimePicker2", "DateTimePicker3", start, end);
        TypeAmount(form, QStringLiteral("100000"));
        QCOMPARE(MemoLines(form, "Memo4"), QStringList { QString() }); // no rate yet: the memo stays empty
        TypeInto(Find<QLineEdit>(form, "Edit4"), rate);
        QCOMPARE(MemoLines(form, "Memo4"), memo);
        QVERIFY(fixture.platform.errors.isEmpty());
    }

    void aRateThatIsNotYetANumberShowsTheErrorBox()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        ShowTab(form, "TabSheet6");
        QCOMPARE(LabelText(form, "jiange"), QStringLiteral("间隔： 0年0个月0天"));
        // Before any input, the memo already holds nine lines and the interval is zero.
        QCOMPARE(MemoLines(form, "Memo4").size(), 9);
        TypeAmount(form, QStringLiteral("500"));
        // A lone minus sign is refused at once with the error box, and the memo is emptied.
        TypeInto(Find<QLineEdit>(form, "Edit4"), QStringLiteral("-"));
        QCOMPARE(fixture.platform.errors,
            QStringList { QStringLiteral("'-' is not a valid floating point value.") });
        QCOMPARE(Find<QPlainTextEdit>(form, "Memo4")->toPlainText(), QString());
        QCOMPARE(LabelText(form, "Label24"), QStringLiteral("五百元"));
    }

    void benchmarkInterestSegmentBySegment()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        ShowTab(form, "TabSheet6");
        auto* rate = Find<QLineEdit>(form, "Edit4");
        TypeInto(rate, QStringLiteral("3"));
        // RadioButton6 switches to the benchmark rates. The rate field is disabled but keeps the 3
        // typed before.
        QTest::mouseClick(Find<QRadioButton>(form, "RadioButton6"), Qt::LeftButton);
        QVERIFY(!rate->isEnabled());
        PickDates(form, "DateTimePicker2", "DateTimePicker3", QDate(2014, 1, 1), QDate(2015, 12, 31));
        TypeAmount(form, QStringLiteral("100000"));
        QCOMPARE(LabelText(form, "jiange"), QStringLiteral("间隔： 1年11个月30天"));
        QCOMPARE(MemoLines(form, "Memo4").value(6), QStringLiteral(" 计算结果：11519.17"));
        // 2016 at the rate of 2015-10-24; a period into the LPR's days says where that part is computed.
        PickDates(form, "DateTimePicker2", "DateTimePicker3", QDate(2016, 1, 1), QDate(2017, 1, 1));
        // 2016 lies wholly after the 2015-10-24 adjustment, so there is one segment: 100000 × 4.35
        // % = 4350.00.
        QCOMPARE(MemoLines(form, "Memo4").value(6), QStringLiteral(" 计算结果：4350.00"));
        // For 2019, the last memo line points to the LPR tab for the part from 2019-08-20 on.
        PickDates(form, "DateTimePicker2", "DateTimePicker3", QDate(2019, 1, 1), QDate(2020, 1, 1));
        QCOMPARE(MemoLines(form, "Memo4").last(),
            QStringLiteral(" 自2019年8月20日起，人民法院以贷款市场报价利率（LPR）作为同期贷款利率，该部分可在"
                           "“LPR利息”页计算。"));

        // An only segment is written with a blank more on either side of its dates.
        PickDates(form, "DateTimePicker2", "DateTimePicker3", QDate(2015, 7, 1), QDate(2015, 8, 1));
        // 2015-07-01 to 2015-08-01 at 4.85 % gives 100000 × 4.85 % / 12 = 404.17.
        QCOMPARE(MemoLines(form, "Memo4").value(9),
            QStringLiteral("     基准利率4.85计算期间 20150701至20150801共0年1个月0天  金额404.17"));
        // An end on an adjustment date leaves a last segment of no days.
        PickDates(form, "DateTimePicker2", "DateTimePicker3", QDate(2015, 1, 1), QDate(2015, 3, 1));
        // At 5.60 % for two months, 100000 × 5.60 % × 2 / 12 = 933.33. The end, 2015-03-01, is
        // itself an adjustment date, so a second segment at 5.35 runs from that day to the same
        // day and adds 0.00.
        QCOMPARE(MemoLines(form, "Memo4"),
            (QStringList { " 债务金额(元):100000", " 期间： 0年  2个月 0天",
                " 所属利率档： 六个月以内（含六个月）", " 最新基准利率调整日期：2015年10月24日",
                " 单倍，按人民银行同期贷款利率（按基准利率）,分段累加计算", "", " 计算结果：933.33",
                "     分段明细：", "", "     基准利率5.60计算期间20150101至20150301共0年2个月0天 金额933.33",
                "", "     基准利率5.35计算期间20150301至20150301共0年0个月0天 金额0.00", "" }));

        // Back on the agreed rate, the field is enabled again and its 3 is used at once, as the
        // memo's rate line shows.
        QTest::mouseClick(Find<QRadioButton>(form, "RadioButton1"), Qt::LeftButton);
        QVERIFY(rate->isEnabled());
        QCOMPARE(rate->text(), QStringLiteral("3"));
        QCOMPARE(MemoLines(form, "Memo4").value(3), QStringLiteral(" 约定利率：日利率 3%"));
        QVERIFY(fixture.platform.errors.isEmpty() && fixture.platform.messages.isEmpty());
    }

    void aStartBefore1991IsRefusedAtEveryRun()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        ShowTab(form, "TabSheet6");
        QTest::mouseClick(Find<QRadioButton>(form, "RadioButton6"), Qt::LeftButton);
        // 1991-04-21 is accepted as a start; run from that day to itself, the result is 0.00.
        PickDates(form, "DateTimePicker2", "DateTimePicker3", QDate(1991, 4, 21), QDate(1991, 4, 21));
        TypeAmount(form, QStringLiteral("1"));
        QCOMPARE(MemoLines(form, "Memo4").value(6), QStringLiteral(" 计算结果：0.00"));
        const QStringList before = MemoLines(form, "Memo4");
        // Setting the start one day earlier refuses the run. So does the next run, set off by
        // typing into the amount: one message each, two in all. The memo keeps the last good
        // result, and the words label stays as for the amount 1.
        Find<QDateEdit>(form, "DateTimePicker2")->setDate(QDate(1991, 4, 20));
        QTest::keyClicks(Find<QLineEdit>(form, "edtBd"), QStringLiteral("0"));
        const QString message = QStringLiteral("起始日期不能早于1991年4月21日");
        QCOMPARE(fixture.platform.messages, (QStringList { message, message }));
        QCOMPARE(MemoLines(form, "Memo4"), before);
        QCOMPARE(LabelText(form, "Label24"), QStringLiteral("一元"));
    }
};

QTEST_MAIN(InterestTabsTest)
#include "interest_tabs_test.moc"
