// SPDX-License-Identifier: Apache-2.0
#include "tests/ui/UiTestSupport.h"
#include "ui/tabs/AcceptanceFeeTab.h"

#include <QClipboard>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Caption order per page; on the acceptance page the slots hold the property, divorce and
// personality fees, matching FeesShown's fields in the halving test, and SpeedButton4 holds the
// execution figure that applicationFees reads.
const std::initializer_list<const char*> kAcceptanceSlots
    = { "SpeedButton3", "SpeedButton5", "SpeedButton6" };
const std::initializer_list<const char*> kApplicationSlots
    = { "SpeedButton4", "SpeedButton7", "SpeedButton8" };

} // namespace

class FeeTabsTest : public QObject {
    Q_OBJECT
private slots:
    // Rows pair an amount and the half/full and digits/capital choices with the three acceptance
    // captions and the amount echoed in Label24.
    void acceptanceFees_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("half");
        QTest::addColumn<bool>("capital");
        QTest::addColumn<QStringList>("fees");
        QTest::addColumn<QString>("echo");
        const QString echo12345 = QStringLiteral("一万二千三百四十五元六角七分");
        QTest::newRow("12345.67 full digits")
            << "12345.67" << false << false << QStringList { "108.64", "50.00", "100.00" } << echo12345;
        // At 12345.67 the divorce and personality fees stay at their bases 50 and 100; at 250000
        // they have grown to 300.00 and 1350.00.
        QTest::newRow("250000 full digits")
            << "250000" << false << false << QStringList { "5050.00", "300.00", "1350.00" } << "二十五万元";
        QTest::newRow("30000000 full digits")
            << "30000000" << false << false << QStringList { "191800.00", "149050.00", "150100.00" }
            << "三千万元";
        // Half mode halves every fee: the full figures for 100000 are 2300.00, 50.00 and 600.00,
        // giving 1150.00, 25.00 and 300.00.
        QTest::newRow("100000 half digits")
            << "100000" << true << false << QStringList { "1150.00", "25.00", "300.00" } << "一十万元";
        QTest::newRow("100000 full capital")
            << "100000" << false << true << QStringList { "二千三百元", "五十元", "六百元" } << "一十万元";
        QTest::newRow("100000 half capital")
            << "100000" << true << true << QStringList { "一千一百五十元", "二十五元", "三百元" }
            << "一十万元";
        QTest::newRow("12345.67 full capital")
            << "12345.67" << false << true << QStringList { "一百零八元六角四分", "五十元", "一百元" }
            << echo12345;
    }

    // Radio buttons are chosen before typing so the first computation already uses them; Label26
    // shows only in half mode and focus must end in the amount edit.
    void acceptanceFees()
    {
        QFETCH(QString, amount);
        QFETCH(bool, half);
        QFETCH(bool, capital);
        QFETCH(QStringList, fees);
        QFETCH(QString, echo);
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        Click(form, half ? "RBhalf" : "RBall");
        Click(form, capital ? "RBda" : "RBxiao");
        TypeAmount(form, amount);
        QCOMPARE(Captions(form, kAcceptanceSlots), fees);
        QCOMPARE(Find<QLabel>(form, "Label26")->isVisible(), half);
        QCOMPARE(LabelText(form, "Label24"), echo);
        QVERIFY(Find<QLineEdit>(form, "edtBd")->hasFocus());
    }

    // Clicking RBhalf twice per round and looping three times would expose halving of already
    // halved figures: 2300.00 must become 1150.00, not 575.00, both in the captions and in the
    // numbers FeesShown keeps.
    void halvingNeverCompounds()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        TypeAmount(form, "100000");
        for (int i = 0; i < 3; ++i) {
            Click(form, "RBhalf");
            Click(form, "RBhalf");
            QCOMPARE(Captions(form, kAcceptanceSlots), (QStringList { "1150.00", "25.00", "300.00" }));
            const quilvar::AcceptanceFees& kept = Find<AcceptanceFeeTab>(form, "TabSheet1")->FeesShown();
            QCOMPARE(kept.property, 1150.0);
            QCOMPARE(kept.divorce, 25.0);
            QCOMPARE(kept.personality, 300.0);
            Click(form, "RBall");
            QCOMPARE(Captions(form, kAcceptanceSlots), (QStringList { "2300.00", "50.00", "600.00" }));
            QVERIFY(!Find<QLabel>(form, "Label26")->isVisible());
        }
    }

    // Each unusable text is tried on both pages after 5000 was computed there; the fees column
    // holds what 5000 left: 50.00, 50.00, 100.00 on acceptance and 50.00, 70.00, 16.67 on
    // application.
    void unusableAmountsAreDroppedSilently_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("resultSlots");
        QTest::addColumn<QStringList>("fees"); // as left from 5000
        QTest::addColumn<double>("keptPropertyFee");
        const QStringList acceptance = { "SpeedButton3", "SpeedButton5", "SpeedButton6" };
        const QStringList application = { "SpeedButton4", "SpeedButton7", "SpeedButton8" };
        const std::pair<const char*, const char*> texts[] = { { "letter", "a" }, { "zero", "0" },
            { "lone minus", "-" }, { "pasted negative", "-5" }, { "pasted full-width digits", "１２" },
            { "pasted unit", "12元" }, { "pasted blanks", "   " } };
        for (const auto& [name, text] : texts) {
            QTest::addRow("%s on 受理费", name) << QString::fromUtf8(text) << "TabSheet1" << acceptance
                                                << QStringList { "50.00", "50.00", "100.00" } << 50.0;
            // The acceptance tab's kept property fee is 0 here because the amount was typed on the
            // application page and that tab computed nothing.
            QTest::addRow("%s on 申请费", name) << QString::fromUtf8(text) << "TabSheet5" << application
                                                << QStringList { "50.00", "70.00", "16.67" } << 0.0;
        }
    }

    // Computes 5000, then inserts the bad text as one change; the whole edit empties, not just the
    // bad characters, the echo clears, the captions keep the 5000 results and nothing is reported.
    void unusableAmountsAreDroppedSilently()
    {
        QFETCH(QString, typed);
        QFETCH(QString, page);
        QFETCH(QStringList, resultSlots);
        QFETCH(QStringList, fees);
        QFETCH(double, keptPropertyFee);
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        ShowTab(form, page.toLatin1().constData());
        TypeAmount(form, "5000");
        auto* edit = Find<QLineEdit>(form, "edtBd");
        QTest::keyClick(edit, Qt::Key_Return);
        edit->insert(typed); // typed or pasted: one change of the text
        QCOMPARE(edit->text(), QString());
        QCOMPARE(LabelText(form, "Label24"), QString());
        QCOMPARE(Captions(form, resultSlots), fees);
        QVERIFY(fixture.platform.messages.isEmpty());
        QVERIFY(fixture.platform.errors.isEmpty());
        QCOMPARE(Find<AcceptanceFeeTab>(form, "TabSheet1")->FeesShown().property, keptPropertyFee);
    }

    // The clipboard gets the caption string exactly as shown: digits, the capital form after RBda,
    // and 766.67 from the application page's last slot for 100000.
    void aSlotClickCopiesExactlyItsCaption()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        TypeAmount(form, "100000");
        Click(form, "SpeedButton3");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2300.00"));
        Click(form, "RBda");
        Click(form, "SpeedButton5");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("五十元"));
        // Switching to index 1 computes the application fees for the amount already typed, so
        // SpeedButton8 has a caption to copy.
        Find<QTabWidget>(form, "PageControl1")->setCurrentIndex(1);
        Click(form, "SpeedButton8");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("766.67"));
    }

    // Enter and leave events go straight to each slot, so no mouse or visible page is needed; each
    // pair names a slot and the row widget that turns red while hovered and black after.
    void hoveringASlotPaintsItsRowName()
    {
        WindowUnderTest fixture;
        Find<QTabWidget>(fixture.window.get(), "PageControl1")->setCurrentIndex(1);
        const auto colorOf = [&](const char* name) {
            return Find<QWidget>(fixture.window.get(), name)->palette().color(QPalette::WindowText);
        };
        for (const auto& [slot, row] : { std::pair { "SpeedButton3", "SpeedButton11" },
                 std::pair { "SpeedButton6", "SpeedButton13" }, std::pair { "SpeedButton7", "Label20" } }) {
            QWidget* slotWidget = Find<QWidget>(fixture.window.get(), slot);
            // Local, scene and global positions are all (5, 5), a point inside the slot.
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QApplication::sendEvent(slotWidget, &enter);
            QCOMPARE(colorOf(row), QColor(Qt::red));
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(slotWidget, &leave);
            QCOMPARE(colorOf(row), QColor(Qt::black));
        }
        QCOMPARE(Find<QToolButton>(fixture.window.get(), "SpeedButton3")->toolTip(),
            QStringLiteral("点击此处，自动复制计算结果"));
    }

    // Starting from the amount edit, which has focus after typing, eleven Tab presses record each
    // widget that receives focus.
    void theKeyboardReachesEveryRowNameAndFigure()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        TypeAmount(form, "100000");
        QStringList visited;
        for (int i = 0; i < 11; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        // In reading order: the two commands under the rows from left to right.
        QCOMPARE(visited,
            (QStringList { "RBall", "RBxiao", "SpeedButtonjishu", "SpeedButton11", "SpeedButton3",
                "SpeedButton12", "SpeedButton5", "SpeedButton13", "SpeedButton6", "SheetButtonTabSheet1",
                "OtherFeesTabSheet1" }));
        // Accessible names join the row name and the current caption, so for 100000 the property
        // slot reads 财产案件：2300.00.
        QCOMPARE(Find<QWidget>(form, "SpeedButton3")->accessibleName(), QStringLiteral("财产案件：2300.00"));
        QCOMPARE(Find<QWidget>(form, "edtBd")->accessibleName(), QStringLiteral("标的金额"));
    }

    // The file is written before any amount is typed; for 1000 the divorce and personality fees
    // equal the stored bases 300 and 500, as the defaults 50 and 100 show for small amounts.
    void theFeeBasesComeFromTheSettingsFile()
    {
        WindowUnderTest fixture;
        QVERIFY(WriteFile(fixture.SettingsPath("set2"), "[qdv]\nlihun=300\nrenge=500\n"));
        TypeAmount(fixture.window.get(), "1000");
        QCOMPARE(
            Captions(fixture.window.get(), kAcceptanceSlots), (QStringList { "50.00", "300.00", "500.00" }));
        QCOMPARE(Caption(fixture.window.get(), "SpeedButtonjishu"), QStringLiteral("离婚300元 人格权500元"));
    }

    // The context-menu signal is emitted directly instead of simulating a right click; its only
    // effect is an ok message, with RBall still checked.
    void rightClickOnHalfSaysOkAndChangesNothing()
    {
        WindowUnderTest fixture;
        auto* half = Find<QRadioButton>(fixture.window.get(), "RBhalf");
        emit half->customContextMenuRequested(QPoint(2, 2));
        QCOMPARE(fixture.platform.messages, QStringList { "ok" });
        QVERIFY(!half->isChecked());
        QVERIFY(Find<QRadioButton>(fixture.window.get(), "RBall")->isChecked());
    }

    void applicationFees_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("capital");
        QTest::addColumn<QStringList>("fees");
        QTest::addColumn<QString>("executionInDigits"); // after switching back to 小写
        // Small amounts keep the first figure at 50.00; 896000 and 20000000 show the middle figure
        // held at 5000.00.
        QTest::newRow("1001") << "1001" << false << QStringList { "50.00", "30.01", "16.67" } << "50.00";
        QTest::newRow("12345.67") << "12345.67" << false << QStringList { "85.19", "143.46", "36.21" }
                                  << "85.19";
        QTest::newRow("896000") << "896000" << false << QStringList { "11360.00", "5000.00", "4253.33" }
                                << "11360.00";
        QTest::newRow("20000000") << "20000000" << false << QStringList { "87400.00", "5000.00", "47266.67" }
                                  << "87400.00";
        QTest::newRow("5000 capital")
            << "5000" << true << QStringList { "五十元", "七十元", "一十六元六角七分" } << "50.00";
        QTest::newRow("12345.67 capital")
            << "12345.67" << true
            << QStringList { "八十五元一角九分", "一百四十三元四角六分", "三十六元二角一分" } << "85.19";
    }

    // Switches page by a real mouse click at the centre of the second tab; clicking RadioButton4
    // afterwards must re-render the existing figure in digits without retyping.
    void applicationFees()
    {
        QFETCH(QString, amount);
        QFETCH(bool, capital);
        QFETCH(QStringList, fees);
        QFETCH(QString, executionInDigits);
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        QTest::mouseClick(Find<QTabWidget>(form, "PageControl1")->tabBar(), Qt::LeftButton, {},
            Find<QTabWidget>(form, "PageControl1")->tabBar()->tabRect(1).center());
        Click(form, capital ? "RadioButton5" : "RadioButton4");
        TypeAmount(form, amount);
        QCOMPARE(Captions(form, kApplicationSlots), fees);
        QVERIFY(Find<QWidget>(form, "SpeedButton4")->isVisible());
        QVERIFY(!Find<QWidget>(form, "Button2")->isVisible());
        Click(form, "RadioButton4");
        QCOMPARE(Caption(form, "SpeedButton4"), executionInDigits);
    }

    // An amount typed while TabSheet2 is shown leaves the acceptance captions and echo empty; each
    // fee page computes the amount only when it is switched to.
    void theAmountTypedOnAnotherTabShowsOnTheSwitchBack()
    {
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        auto* pages = Find<QTabWidget>(form, "PageControl1");
        ShowTab(form, "TabSheet2");
        TypeAmount(form, "100000");
        QCOMPARE(Find<QLabel>(form, "Label24")->text(), QString());
        QCOMPARE(Caption(form, "SpeedButton3"), QString());
        pages->setCurrentIndex(1);
        QCOMPARE(Caption(form, "SpeedButton4"), QStringLiteral("1400.00"));
        pages->setCurrentIndex(0);
        QCOMPARE(Caption(form, "SpeedButton3"), QStringLiteral("2300.00"));
        QCOMPARE(Find<QLabel>(form, "Label24")->text(), QStringLiteral("一十万元"));
    }
};

QTEST_MAIN(FeeTabsTest)
#include "fee_tabs_test.moc"
