/*
 * Drives the main fee form through FormsUnderTest and checks what a user sees and what each action
 * triggers. Every change to the amount field edtBd runs the hidden command button of the tab that
 * is showing, and switching to a calculating tab runs that tab's button. Activating the form
 * rereads the fee bases from the set2 settings file, and closing it writes nothing back. Further
 * tests read the decree and about tabs, and check that the banner and the calculator icon act
 * through forms.platform.
 */
#include "tests/ui/UiTestSupport.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

class Unit1Test : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheFeeTabWithDefaultBasesAndNoResults()
    {
        FormsUnderTest forms;
        TForm1* form = forms.form1.get();
        QCOMPARE(form->windowTitle(), QStringLiteral("QuilvarV16  计算结果仅供参考 "));
        QCOMPARE(form->size(), QSize(625, 449));
        // The caption shows the default bases, divorce 50 and personality right 100, before any
        // settings are read.
        QCOMPARE(Find<QToolButton>(form, "SpeedButtonjishu")->text(), QStringLiteral("离婚50元 人格权100元"));
        auto* pages = Find<QTabWidget>(form, "PageControl1");
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
        QStringList captions;
        for (int i = 0; i < pages->count(); ++i)
            captions << pages->tabText(i);
        QCOMPARE(captions,
            (QStringList { "受理费", "申请费", "迟延利息", "违约金", "日期计算", "交纳办法", "关于" }));
        QCOMPARE(Find<QLabel>(form, "Label24")->text(), QString());
        QCOMPARE(Find<QLineEdit>(form, "edtBd")->text(), QString());
        // The four per-tab command buttons are only clicked from code and stay hidden.
        for (const char* button : { "Button1", "Button2", "Button3", "Button4" })
            QVERIFY(!Find<QPushButton>(form, button)->isVisible());
        QVERIFY(!form->findChild<QDialog*>(QStringLiteral("Form2"))->isVisible());
        QVERIFY(!form->findChild<QDialog*>(QStringLiteral("frmfen"))->isVisible());
        // No fee has been computed at start.
        QCOMPARE(form->PropertyFee, 0.0);
        QVERIFY(forms.platform.messages.isEmpty() && forms.platform.errors.isEmpty());
    }

    void everyChangeOfTheAmountRunsTheShowingTabOnce()
    {
        FormsUnderTest forms;
        auto* edtBd = Find<QLineEdit>(forms.form1.get(), "edtBd");
        QSignalSpy button1(Find<QPushButton>(forms.form1.get(), "Button1"), &QPushButton::clicked);
        QTest::keyClicks(edtBd, QStringLiteral("12345"));
        // Each of the five key clicks changes the text once, and each change runs Button1, the
        // button of the showing fee tab, once.
        QCOMPARE(button1.count(), 5);

        button1.clear();
        // Return empties the field and keeps focus there; the emptying is itself a change, so it
        // runs Button1 once.
        QTest::keyClick(edtBd, Qt::Key_Return);
        QCOMPARE(edtBd->text(), QString());
        QCOMPARE(button1.count(), 1);
        QVERIFY(edtBd->hasFocus());
        QTest::keyClick(edtBd, Qt::Key_Enter);
        QCOMPARE(button1.count(), 1); // already empty: no change, nothing runs

        QTest::keyClicks(edtBd, QStringLiteral("123456789012"));
        // The twelfth digit is dropped, so the field holds at most eleven characters.
        QCOMPARE(edtBd->text(), QStringLiteral("12345678901"));
    }

    void theDispatchFollowsTheShowingTab()
    {
        FormsUnderTest forms;
        TForm1* form = forms.form1.get();
        auto* pages = Find<QTabWidget>(form, "PageControl1");
        auto* edtBd = Find<QLineEdit>(form, "edtBd");
        QSignalSpy b1(Find<QPushButton>(form, "Button1"), &QPushButton::clicked);
        QSignalSpy b2(Find<QPushButton>(form, "Button2"), &QPushButton::clicked);
        QSignalSpy b3(Find<QPushButton>(form, "Button3"), &QPushButton::clicked);
        QSignalSpy b4(Find<QPushButton>(form, "Button4"), &QPushButton::clicked);
        // Listed in tab order rather than button order. Tab 0 runs Button1, tab 1 Button2, tab 2
        // Button4 and tab 3 Button3, so each switch below adds one to the next entry.
        const auto counts = [&] {
            return QList<qsizetype> { b1.count(), b2.count(), b4.count(), b3.count() };
        };

        // A real click on the tab bar dispatches the same way as the setCurrentIndex calls that
        // follow.
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(counts(), (QList<qsizetype> { 0, 1, 0, 0 }));
        pages->setCurrentIndex(2);
        QCOMPARE(counts(), (QList<qsizetype> { 0, 1, 1, 0 }));
        pages->setCurrentIndex(3);
        QCOMPARE(counts(), (QList<qsizetype> { 0, 1, 1, 1 }));
        pages->setCurrentIndex(0);
        QCOMPARE(counts(), (QList<qsizetype> { 1, 1, 1, 1 }));

        // Tabs 4 to 6 have no calculation, so neither showing them nor changing the amount while
        // they show runs any button.
        for (int page : { 4, 5, 6 }) {
            pages->setCurrentIndex(page);
            edtBd->setText(QString::number(page));
        }
        QCOMPARE(counts(), (QList<qsizetype> { 1, 1, 1, 1 }));
    }

    void activationReadsTheFeeBasesAfreshAndClosingWritesNothing()
    {
        FormsUnderTest forms;
        // The settings file is written after the form is built, so the caption keeps the defaults
        // until the form is activated.
        WriteFile(forms.SettingsPath("set2"), "[QDV]\nlihun=80\nRenge=200\n");
        QCOMPARE(Find<QToolButton>(forms.form1.get(), "SpeedButtonjishu")->text(),
            QStringLiteral("离婚50元 人格权100元"));
        Activate(forms.form1.get());
        QCOMPARE(Find<QToolButton>(forms.form1.get(), "SpeedButtonjishu")->text(),
            QStringLiteral("离婚80元 人格权200元"));

        forms.form1->close();
        // After closing, set2 is still the only file and its bytes are unchanged, key case
        // included, so nothing is rewritten on close.
        QCOMPARE(QDir(forms.settings.path()).entryList(QDir::Files), QStringList { "set2" });
        QFile file(forms.SettingsPath("set2"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[QDV]\nlihun=80\nRenge=200\n"));
    }

    void theDecreeTabShowsTheWholeText()
    {
        // The reference text is read from beside the project; without it the test is skipped
        // rather than failed.
        if (!QFile::exists(QStringLiteral(QUILVAR_SHARED_REFERENCE_DIR "/decree481.txt")))
            QSKIP("the decree text is not beside the project (../shared/reference/decree481.txt)");
        FormsUnderTest forms;
        auto* pages = Find<QTabWidget>(forms.form1.get(), "PageControl1");
        pages->setCurrentWidget(Find<QWidget>(forms.form1.get(), "TabSheet8"));
        auto* richEdit = Find<QPlainTextEdit>(forms.form1.get(), "RichEdit1");
        QVERIFY(richEdit->isReadOnly());
        const QString text = richEdit->toPlainText();
        const QStringList lines = text.split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("            诉讼费用交纳办法"));
        QCOMPARE(lines.value(1), QStringLiteral("           (国务院令第481号)"));

        // chineseNumber writes 1 to 99 in Chinese numerals: 15 gives 十五, 20 gives 二十, and 56 gives
        // 五十六 from numerals[4], 十 and numerals[5].
        static const QString numerals[] = { "一", "二", "三", "四", "五", "六", "七", "八", "九" };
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
        // Each of the 56 article headings, written with full-width spaces, must be found after the
        // previous one, so they appear in order; only article 1 may start at position 0.
        for (int article = 1; article <= 56; ++article) {
            const QString heading = QStringLiteral("　　第%1条　").arg(chineseNumber(article));
            const qsizetype found = text.indexOf(heading, position);
            // A later heading must be found strictly beyond the last one, which also fails when
            // indexOf returns -1; on failure the missing heading is printed.
            QVERIFY2(found > position || (article == 1 && found >= 0), qPrintable(heading));
            position = found;
        }
        // Counting headings at line starts must give exactly 56, so no stray heading appears
        // beyond those checked in order.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("^　　第[一二三四五六七八九十]+条　"),
                     QRegularExpression::MultilineOption)),
            56);
    }

    void aMissingDecreeFileIsNamedOnItsTab()
    {
        QTemporaryDir empty;
        // An empty temporary directory used as the reference directory means decree481.txt is
        // absent.
        FormsUnderTest forms(QDate(2015, 7, 1), empty.path());
        // Index 5 is the decree tab.
        Find<QTabWidget>(forms.form1.get(), "PageControl1")->setCurrentIndex(5);
        const QStringList lines
            = Find<QPlainTextEdit>(forms.form1.get(), "RichEdit1")->toPlainText().split('\n');
        QCOMPARE(lines.value(0), QStringLiteral("            诉讼费用交纳办法"));
        QCOMPARE(lines.value(1), QStringLiteral("           (国务院令第481号)"));
        // The fourth line names the missing file, and its absence is not reported as an error.
        QVERIFY(lines.value(3).contains(QStringLiteral("decree481.txt")));
        QVERIFY(forms.platform.errors.isEmpty());
    }

    void theAboutTabShowsTheVersionHistory()
    {
        FormsUnderTest forms;
        // Index 6 is the about tab.
        Find<QTabWidget>(forms.form1.get(), "PageControl1")->setCurrentIndex(6);
        QVERIFY(Find<QPlainTextEdit>(forms.form1.get(), "Memo6")
                    ->toPlainText()
                    .startsWith(QStringLiteral("V16")));
        QCOMPARE(Find<QLabel>(forms.form1.get(), "Label36")->text(), QStringLiteral("版本更新历史"));
    }

    void theBannerAndTheCalculatorIconOpenTheirPrograms()
    {
        FormsUnderTest forms;
        auto* banner = Find<QLabel>(forms.form1.get(), "Image3");
        QVERIFY(!banner->pixmap().isNull());
        QCOMPARE(banner->pixmap().size(), QSize(457, 57));
        // One click on the banner opens exactly one page, over https, and it is recorded in
        // forms.platform.
        QTest::mouseClick(banner, Qt::LeftButton);
        QCOMPARE(forms.platform.openedPages.size(), 1);
        QCOMPARE(forms.platform.openedPages.first().scheme(), QStringLiteral("https"));
        // A click on the calculator icon starts the calculator once.
        QTest::mouseClick(Find<QLabel>(forms.form1.get(), "Image4"), Qt::LeftButton);
        QCOMPARE(forms.platform.calculatorStarts, 1);
    }
};

QTEST_MAIN(Unit1Test)
#include "unit1_test.moc"
