// SPDX-License-Identifier: Apache-2.0
#include "tests/ui/UiTestSupport.h"
#include "ui/tabs/AcceptanceFeeTab.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the window's state before any input.
    void startsOnTheFeeTabWithDefaultBasesAndNoResults()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        // The title keeps its trailing space.
        QCOMPARE(form->windowTitle(), QStringLiteral("QuilvarV16  计算结果仅供参考 "));
        QCOMPARE(form->size(), QSize(625, 449));
        // With no settings file written yet, the base-fee button shows 50 and 100.
        QCOMPARE(Find<QToolButton>(form, "SpeedButtonjishu")->text(), QStringLiteral("离婚50元 人格权100元"));
        auto* pages = Find<QTabWidget>(form, "PageControl1");
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
        QStringList captions;
        for (int i = 0; i < pages->count(); ++i)
            captions << pages->tabText(i);
        QCOMPARE(captions,
            (QStringList { "受理费", "申请费", "迟延利息", "违约金", "LPR利息", "还款冲抵", "日期计算",
                "交纳办法", "关于" }));
        // Nine tabs side by side within the window, none scrolled out of sight.
        QList<int> widths;
        // Eight tabs of 70 pixels and one of 65 add up to 625, the window's width, so the last tab
        // ends on the window's last pixel column.
        for (int i = 0; i < pages->count(); ++i)
            widths << pages->tabBar()->tabRect(i).width();
        QCOMPARE(widths, (QList<int> { 70, 70, 70, 70, 70, 65, 70, 70, 70 }));
        QCOMPARE(pages->tabBar()->tabRect(pages->count() - 1).right(), form->width() - 1);
        QCOMPARE(Find<QLabel>(form, "Label24")->text(), QString());
        QCOMPARE(Find<QLineEdit>(form, "edtBd")->text(), QString());
        // These command buttons exist but stay hidden; a later test clicks one of them directly.
        for (const char* button : { "Button1", "Button2", "Button3", "Button4", "ButtonLpr", "ButtonLedger" })
            QVERIFY(!Find<QPushButton>(form, button)->isVisible());
        // Both dialogs are created with the window but are not shown.
        QVERIFY(!form->findChild<QDialog*>(QStringLiteral("Form2"))->isVisible());
        QVERIFY(!form->findChild<QDialog*>(QStringLiteral("frmfen"))->isVisible());
        // Before any amount is typed, the fee tab reports a property fee of zero.
        QCOMPARE(Find<AcceptanceFeeTab>(form, "TabSheet1")->FeesShown().property, 0.0);
        QVERIFY(fixture.platform.messages.isEmpty() && fixture.platform.errors.isEmpty());
    }

    void everyKeyOfTheAmountShowsTheFeesOfTheAmountSoFar()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        auto* edtBd = Find<QLineEdit>(form, "edtBd");
        QStringList fees;
        // Keys are sent one at a time: 1, 10, 100, 1000 and 10000 each show 50.00, and only 100001
        // reaches 2300.02.
        for (const QChar key : QStringLiteral("100001")) {
            QTest::keyClicks(edtBd, QString(key));
            fees << Caption(form, "SpeedButton3");
        }
        QCOMPARE(fees, (QStringList { "50.00", "50.00", "50.00", "50.00", "50.00", "2300.02" }));
        QCOMPARE(LabelText(form, "Label24"), QStringLiteral("一十万零一元"));

        // Enter empties the entry and the echo; the fees stay as last shown.
        QTest::keyClick(edtBd, Qt::Key_Return);
        QCOMPARE(edtBd->text(), QString());
        QCOMPARE(LabelText(form, "Label24"), QString());
        QCOMPARE(Caption(form, "SpeedButton3"), QStringLiteral("2300.02"));
        // Focus stays in the entry, so the next amount can be typed at once.
        QVERIFY(edtBd->hasFocus());

        QTest::keyClicks(edtBd, QStringLiteral("123456789012"));
        // Only the first 11 digits are kept; the twelfth key is refused.
        QCOMPARE(edtBd->text(), QStringLiteral("12345678901"));
        QVERIFY(fixture.platform.messages.isEmpty() && fixture.platform.errors.isEmpty());
    }

    void theShowingTabFollowsTheAmountAndEverySwitch()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        auto* pages = Find<QTabWidget>(form, "PageControl1");
        TypeAmount(form, QStringLiteral("896000"));
        QCOMPARE(Caption(form, "SpeedButton3"), QStringLiteral("12760.00"));

        // Clicks the second tab at its centre, so the switch goes through the tab bar the way a
        // user's click would.
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
        QCOMPARE(pages->currentIndex(), 1);
        // The same 896000 gives 11360.00 on the second calculator's own button.
        QCOMPARE(Caption(form, "SpeedButton4"), QStringLiteral("11360.00"));

        // Typing where nothing computes changes nothing, not even the echo; the next
        // calculator shown computes from the new amount.
        const QString echo = LabelText(form, "Label24");
        // These three pages compute nothing, so typing 10000 on them leaves the echo as it was.
        for (const char* page : { "TabSheet2", "TabSheet8", "TabSheet3" }) {
            ShowTab(form, page);
            TypeAmount(form, QStringLiteral("10000"));
            QCOMPARE(LabelText(form, "Label24"), echo);
        }
        // Showing a calculator page recomputes from the last typed amount, 10000, and updates the
        // echo.
        ShowTab(form, "TabSheet5");
        QCOMPARE(Caption(form, "SpeedButton4"), QStringLiteral("50.00"));
        QCOMPARE(LabelText(form, "Label24"), QStringLiteral("一万元"));

        // A switch recomputes even when the amount did not change: the fee tab shows the
        // new amount's fee although it was built before.
        ShowTab(form, "TabSheet1");
        QCOMPARE(Caption(form, "SpeedButton3"), QStringLiteral("50.00"));

        ShowTab(form, "TabSheetLpr");
        // The LPR tab opens with its start and end on the same day, so its interval is zero.
        QCOMPARE(LabelText(form, "LprInterval"), QStringLiteral("间隔：0年0个月0天，计息0天"));
        QVERIFY(fixture.platform.messages.isEmpty() && fixture.platform.errors.isEmpty());
    }

    void aHiddenCommandRecalculatesItsTabEvenBeforeTheTabWasShown()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        TypeAmount(form, QStringLiteral("896000"));
        // The pages other than the first are built when first shown; their command builds
        // them when it comes first.
        QTest::mouseClick(Find<QPushButton>(form, "Button2"), Qt::LeftButton);
        // The result appears even though the first page is still the current one.
        QCOMPARE(Caption(form, "SpeedButton4"), QStringLiteral("11360.00"));
        QCOMPARE(Find<QTabWidget>(form, "PageControl1")->currentIndex(), 0);
        QVERIFY(fixture.platform.errors.isEmpty());
    }

    void activationReadsTheFeeBasesAfreshAndClosingWritesNothing()
    {
        WindowUnderTest fixture;
        // The file is written after the window is built, so the button keeps the defaults until
        // activation.
        QVERIFY(WriteFile(fixture.SettingsPath("set2"), "[QDV]\nlihun=80\nRenge=200\n"));
        QCOMPARE(Find<QToolButton>(fixture.window.get(), "SpeedButtonjishu")->text(),
            QStringLiteral("离婚50元 人格权100元"));
        Activate(fixture.window.get());
        QCOMPARE(Find<QToolButton>(fixture.window.get(), "SpeedButtonjishu")->text(),
            QStringLiteral("离婚80元 人格权200元"));

        fixture.window->close();
        // Closing leaves only the file written here, byte for byte unchanged.
        QCOMPARE(QDir(fixture.settings.path()).entryList(QDir::Files), QStringList { "set2" });
        QCOMPARE(ReadFile(fixture.SettingsPath("set2")), QByteArray("[QDV]\nlihun=80\nRenge=200\n"));
    }

    void theDecreeTabShowsTheWholeText()
    {
        // Skipped when the shared reference text is absent from the source tree.
        if (!QFile::exists(QStringLiteral(QUILVAR_SHARED_REFERENCE_DIR "/decree481.txt")))
            QSKIP("the decree text is not beside the project (../shared/reference/decree481.txt)");
        WindowUnderTest fixture;
        auto* pages = Find<QTabWidget>(fixture.window.get(), "PageControl1");
        pages->setCurrentWidget(Find<QWidget>(fixture.window.get(), "TabSheet8"));
        auto* richEdit = Find<QPlainTextEdit>(fixture.window.get(), "RichEdit1");
        QVERIFY(richEdit->isReadOnly());
        const QString text = richEdit->toPlainText();
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("            诉讼费用交纳办法"));
        QCOMPARE(lines.value(1), QStringLiteral("           (国务院令第481号)"));

        static const QString numerals[] = { "一", "二", "三", "四", "五", "六", "七", "八", "九" };
        // Builds the heading numeral for 1 to 99: 7 gives 七, 10 gives 十, 12 gives 十二, 20 gives 二十
        // and 56 gives 五十六.
        const auto chineseNumber = [&](int n) {
            QString out;
            if (n >= 20)
                out += numerals[n / 10 - 1];
            if (n >= 10)
                out += QStringLiteral("十");
            if (n % 10 != 0)
                out += numerals[n % 10 - 1];
            return out;
        };
        qsizetype position = 0;
        // Each article heading must occur after the one before it, so all 56 appear in order.
        for (int article = 1; article <= 56; ++article) {
            const QString heading = QStringLiteral("　　第%1条　").arg(chineseNumber(article));
            const qsizetype found = text.indexOf(heading, position);
            // Article 1 only has to be found; a later heading found at or before the previous
            // position fails and is named in the message.
            QVERIFY2(found > position || (article == 1 && found >= 0), qPrintable(heading));
            position = found;
        }
        // Counting headings at line starts catches any extra or repeated article beyond the 56.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("^　　第[一二三四五六七八九十]+条　"),
                     QRegularExpression::MultilineOption)),
            56);
    }

    void aMissingDecreeFileIsNamedOnItsTab()
    {
        QTemporaryDir empty;
        // The reference directory is an empty temporary folder, so the decree file cannot be
        // found.
        WindowUnderTest fixture(QDate(2015, 7, 1), empty.path());
        ShowTab(fixture.window.get(), "TabSheet8");
        const QStringList lines
            = Find<QPlainTextEdit>(fixture.window.get(), "RichEdit1")->toPlainText().split('\n');
        QCOMPARE(lines.value(0), QStringLiteral("            诉讼费用交纳办法"));
        QCOMPARE(lines.value(1), QStringLiteral("           (国务院令第481号)"));
        // The fourth line names the missing file; value() returns an empty string for an absent
        // line, so a short text fails the check instead of crashing.
        QVERIFY(lines.value(3).contains(QStringLiteral("decree481.txt")));
        QVERIFY(fixture.platform.errors.isEmpty());
    }

    void theAboutTabShowsTheVersionHistory()
    {
        WindowUnderTest fixture;
        ShowTab(fixture.window.get(), "TabSheet3");
        QVERIFY(Find<QPlainTextEdit>(fixture.window.get(), "Memo6")
                    ->toPlainText()
                    .startsWith(QStringLiteral("V16")));
        QCOMPARE(Find<QLabel>(fixture.window.get(), "Label36")->text(), QStringLiteral("版本更新历史"));
    }

    void theAboutTabOpensTheThirdPartyNotices()
    {
        WindowUnderTest fixture;
        ShowTab(fixture.window.get(), "TabSheet3");
        // The viewer dialog already exists before the link is used.
        auto* viewer = Find<QDialog>(fixture.window.get(), "TextViewer");
        // The build tree holds the notices where an installation does.
        QVERIFY(WhileDialogOpen(Find<QWidget>(fixture.window.get(), "NoticesLink"), viewer, [&] {
            QCOMPARE(viewer->windowTitle(), QStringLiteral("第三方组件说明"));
            QVERIFY(
                Find<QPlainTextEdit>(viewer, "TextViewerText")->toPlainText().contains(QStringLiteral("Qt")));
        }));
        QVERIFY(fixture.platform.messages.isEmpty());
    }

    void theBannerAndTheCalculatorIconOpenTheirPrograms()
    {
        WindowUnderTest fixture;
        auto* banner = Find<QLabel>(fixture.window.get(), "Image3");
        QVERIFY(!banner->pixmap().isNull());
        // The banner image is loaded at 457 by 57 pixels.
        QCOMPARE(banner->pixmap().size(), QSize(457, 57));
        QTest::mouseClick(banner, Qt::LeftButton);
        // The fixture's platform records opened pages and calculator starts, so the test can count
        // each click's effect.
        QCOMPARE(fixture.platform.openedPages.size(), 1);
        QCOMPARE(fixture.platform.openedPages.first().scheme(), QStringLiteral("https"));
        QTest::mouseClick(Find<QLabel>(fixture.window.get(), "Image4"), Qt::LeftButton);
        QCOMPARE(fixture.platform.calculatorStarts, 1);
    }
};

// Generates a main() that runs every private slot of MainWindowTest as a test case.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
