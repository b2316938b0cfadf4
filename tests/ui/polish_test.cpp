// SPDX-License-Identifier: Apache-2.0
// The window as people use it beyond the calculations: Qt's own texts in Chinese, amounts
// typed by an input method or pasted from elsewhere, dates typed digit by digit, the
// keyboard, where the window opens, and a decree file placed while the program runs.

#include "tests/ui/UiTestSupport.h"
#include "ui/platform/Translations.h"
#include "ui/widgets/ResultSlot.h"

#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

class PolishTest : public QObject {
    Q_OBJECT
private slots:
    void qtsOwnTextsAreChinese()
    {
        // InstallQtTranslations returns false when Qt's Chinese catalogue cannot be loaded. The
        // test is then skipped rather than failed, since every check below reads translated text.
        if (!InstallQtTranslations(*QCoreApplication::instance()))
            QSKIP("Qt's Chinese translation is not installed (Debian package qt6-translations-l10n)");
        QLineEdit edit;
        // createStandardContextMenu gives the caller ownership of the new menu, hence the
        // unique_ptr.
        std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList texts;
        for (QAction* action : menu->actions())
            texts << action->text();
        // The Chinese text of the Paste action is searched for in all action texts joined, and on
        // failure those texts are printed so the language actually in use can be seen.
        QVERIFY2(texts.join(' ').contains(QStringLiteral("粘贴")), qPrintable(texts.join(' ')));
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quilvar"), QStringLiteral("数值输入有误！"),
            QMessageBox::Ok);
        // The standard Ok button takes its label from Qt's translation, while the message text
        // passed in comes back unchanged.
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
        QCOMPARE(box.text(), QStringLiteral("数值输入有误！"));
    }

    // entry is what the amount field must hold after the paste, and propertyFee is the caption
    // then expected on SpeedButton3; an empty entry means the paste was not taken.
    void amountsAsPeoplePasteThem_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("propertyFee");
        QTest::newRow("thousands separators") << "1,000,000.00"
                                              << "1000000.00"
                                              << "13800.00";
        QTest::newRow("yen sign") << "¥250000"
                                  << "250000"
                                  << "5050.00";
        QTest::newRow("full-width yen sign and 元") << "￥250000元"
                                                    << "250000"
                                                    << "5050.00";
        QTest::newRow("full-width digits") << "２５００００"
                                           << "250000"
                                           << "5050.00";
        QTest::newRow("a spreadsheet cell") << "250000\r\n"
                                            << "250000"
                                            << "5050.00";
        QTest::newRow("人民币 and 元") << "人民币250,000元"
                                       << "250000"
                                       << "5050.00";
        QTest::newRow("元整") << "250,000.00元整"
                              << "250000.00"
                              << "5050.00";
        QTest::newRow("万元") << "25万元"
                              << "250000"
                              << "5050.00";
        // 1.2亿 is multiplied out to 120000000 before it reaches the field, so the fee shown is the
        // one for that whole figure.
        QTest::newRow("亿") << "1.2亿"
                            << "120000000"
                            << "641800.00";
        // Refused with a line under the entry: cut to eleven characters it would be another
        // figure, and a negative amount no fee has.
        QTest::newRow("too long after cleaning") << "12,345,678,901.23"
                                                 << ""
                                                 << "";
        QTest::newRow("negative") << "-5,000"
                                  << ""
                                  << "";
        QTest::newRow("anything else as before") << "12ab"
                                                 << ""
                                                 << "";
    }

    void amountsAsPeoplePasteThem()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, entry);
        QFETCH(QString, propertyFee);
        WindowUnderTest fixture;
        auto* edit = Find<QLineEdit>(fixture.window.get(), "edtBd");
        QGuiApplication::clipboard()->setText(pasted);
        // Pasting with Ctrl+V, rather than calling setText, runs the entry's own paste handling,
        // which cleans the clipboard text.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), entry);
        QCOMPARE(Caption(fixture.window.get(), "SpeedButton3"), propertyFee);
        const auto* hint = fixture.window->findChild<QLabel*>(QStringLiteral("edtBdHint"));
        const bool refused = hint != nullptr && hint->isVisible();
        // A refusal shows the hint label. "12ab" also ends with an empty entry but must not show
        // the hint, so "-5,000" expects true and "12ab" expects false. A hint label that does not
        // exist counts as not refused.
        QCOMPARE(refused, entry.isEmpty() && pasted != QStringLiteral("12ab"));
        if (refused)
            QVERIFY(hint->text().endsWith(QStringLiteral("未填入")));
        QVERIFY(fixture.platform.messages.isEmpty() && fixture.platform.errors.isEmpty());
    }

    // 1e300 is an amount the entry reads: its interest is a figure of 300 digits.
    void aFigureTooLongForItsSlotIsElidedNotCut()
    {
        WindowUnderTest fixture;
        ShowTab(fixture.window.get(), "TabSheetLpr");
        Find<QDateEdit>(fixture.window.get(), "LprStart")->setDate(QDate(2015, 1, 1));
        TypeAmount(fixture.window.get(), QStringLiteral("1e300"));
        auto* total = Find<ResultSlot>(fixture.window.get(), "LprTotal");
        QVERIFY(total->text().size() > 300);
        // ShownText is the text the slot paints. It must fit inside the width with an ellipsis in
        // the middle, keeping the first three and the last three characters of the full text.
        const QString shown = total->ShownText();
        QVERIFY(shown.contains(QChar(0x2026)));
        QVERIFY(total->fontMetrics().horizontalAdvance(shown) < total->width());
        QCOMPARE(shown.left(3), total->text().left(3));
        QCOMPARE(shown.right(3), total->text().right(3)); // the fen stay in sight
        Click(fixture.window.get(), "LprTotal");
        QCOMPARE(QGuiApplication::clipboard()->text(), total->text()); // copied whole
    }

    void fullWidthTypingBecomesAscii()
    {
        WindowUnderTest fixture;
        auto* edit = Find<QLineEdit>(fixture.window.get(), "edtBd");
        QTest::keyClicks(edit, QStringLiteral("250000"));
        // A full-width key, as an input method in full-width mode sends it.
        QKeyEvent fullWidthOne(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, QStringLiteral("１"));
        QApplication::sendEvent(edit, &fullWidthOne);
        QCOMPARE(edit->text(), QStringLiteral("2500001"));
        // An input method commits its text in one event.
        QInputMethodEvent commit;
        // The full-width period and five arrive as one committed string and are appended as ".5".
        commit.setCommitString(QStringLiteral("．５"));
        QApplication::sendEvent(edit, &commit);
        QCOMPARE(edit->text(), QStringLiteral("2500001.5"));
        // The fee follows the entry after the committed text: 2500001.5 gives 26800.01.
        QCOMPARE(Caption(fixture.window.get(), "SpeedButton3"), QStringLiteral("26800.01"));
        // Typed ASCII is read exactly as before: a comma empties the entry.
        QTest::keyClicks(edit, QStringLiteral(","));
        QCOMPARE(edit->text(), QString());
    }

    void aTypedDateAppliesWhenComplete()
    {
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        ShowTab(window, "TabSheet6");
        Click(window, "RadioButton6");
        TypeAmount(window, QStringLiteral("100000"));
        auto* start = Find<QDateEdit>(window, "DateTimePicker2");
        start->setFocus();
        // Each section is selected before its digits are typed, so the year, month and day are
        // entered one field at a time.
        start->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(start, QStringLiteral("1991"));
        start->setSelectedSection(QDateTimeEdit::MonthSection);
        QTest::keyClicks(start, QStringLiteral("04"));
        start->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(start, QStringLiteral("20"));
        QVERIFY(fixture.platform.messages.isEmpty()); // nothing while typing
        // Return commits the date. The typed 20 April 1991 is kept, and exactly one message says
        // the start may not be earlier than 21 April 1991.
        QTest::keyClick(start, Qt::Key_Return);
        QCOMPARE(start->date(), QDate(1991, 4, 20));
        QCOMPARE(fixture.platform.messages, QStringList { QStringLiteral("起始日期不能早于1991年4月21日") });
    }

    void tabsFromTheKeyboardWhereverTheFocusIs()
    {
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        auto* pages = Find<QTabWidget>(window, "PageControl1");
        auto* amount = Find<QLineEdit>(window, "edtBd");
        // Ctrl+Tab and Ctrl+PageDown each move one page forward while the focus is in the amount
        // entry, from index 0 to 1 and then to 2.
        QTest::keyClick(amount, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 1);
        QTest::keyClick(amount, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 2);
        // This key goes to a text box on a page rather than to the entry, and it still steps back
        // one page.
        QTest::keyClick(
            Find<QPlainTextEdit>(window, "Memo3"), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pages->currentIndex(), 1);
        QTest::keyClick(amount, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), 0);
        // Ctrl+PageUp on the first page wraps round to the last one.
        QTest::keyClick(amount, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(pages->currentIndex(), pages->count() - 1); // round to the last
        // Alt with a digit picks a page directly: Alt+5 must reach TabSheetLpr, and Alt+1 goes to
        // index 0.
        QTest::keyClick(amount, Qt::Key_5, Qt::AltModifier);
        QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("TabSheetLpr"));
        QTest::keyClick(amount, Qt::Key_1, Qt::AltModifier);
        QCOMPARE(pages->currentIndex(), 0);
    }

    void theFocusedTabShowsAFocusFrame()
    {
        WindowUnderTest fixture;
        QTabBar* bar = Find<QTabWidget>(fixture.window.get(), "PageControl1")->tabBar();
        const QRect tab = bar->tabRect(bar->currentIndex());
        // The current tab is grabbed before and after the tab bar takes focus for a keyboard
        // reason. The two images must differ, which holds only when something such as a focus
        // frame is painted.
        const QImage without = bar->grab(tab).toImage();
        bar->setFocus(Qt::TabFocusReason);
        QVERIFY(bar->hasFocus());
        QVERIFY(bar->grab(tab).toImage() != without);
    }

    void theWindowOpensWhereItFits_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("position");
        const QSize frame(641, 489);
        // A 641 by 489 window goes at (293, 55) where it fits there; otherwise it is centred, e.g.
        // (853 - 641) / 2 = 106 and (580 - 489) / 2 = 45, or on the second screen 1920 + (800 -
        // 641) / 2 = 1999 and (600 - 489) / 2 = 55.
        QTest::newRow("a 1920 x 1080 screen") << QRect(0, 0, 1920, 1040) << QPoint(293, 55);
        // This area leaves exactly the window's size beyond (293, 55), so a window that just fits
        // still opens there.
        QTest::newRow("just room at (293, 55)") << QRect(0, 0, 293 + 641, 55 + 489) << QPoint(293, 55);
        // The area is smaller than the window in both directions, and the window goes to (0, 0),
        // not to a negative offset.
        QTest::newRow("1280 x 900 at 2x") << QRect(0, 0, 640, 428) << QPoint(0, 0);
        QTest::newRow("1280 x 900 at 1.5x") << QRect(0, 0, 853, 580) << QPoint(106, 45);
        QTest::newRow("a second screen on the right") << QRect(1920, 0, 800, 600) << QPoint(1920 + 79, 55);
        Q_UNUSED(frame);
    }

    void theWindowOpensWhereItFits()
    {
        QFETCH(QRect, available);
        QFETCH(QPoint, position);
        QCOMPARE(OpeningPosition(QSize(641, 489), available), position);
    }

    void aDecreeFilePlacedLaterIsReadWhenTheTabIsShownAgain()
    {
        QTemporaryDir data;
        WindowUnderTest fixture(QDate(2015, 7, 1), data.path());
        MainWindow* window = fixture.window.get();
        ShowTab(window, "TabSheet8");
        // Before the file exists, the page's text names the file it looks for.
        QVERIFY(Find<QPlainTextEdit>(window, "RichEdit1")
                    ->toPlainText()
                    .contains(QStringLiteral("decree481.txt")));
        // The file is written into the data directory while the window is already running.
        QVERIFY(WriteFile(QDir(data.path()).filePath(QStringLiteral("decree481.txt")),
            "            诉讼费用交纳办法\n全文\n"));
        // Switching away and back makes the page read the file again. The title's leading spaces
        // are kept and the final newline is dropped.
        ShowTab(window, "TabSheet1");
        ShowTab(window, "TabSheet8");
        QCOMPARE(Find<QPlainTextEdit>(window, "RichEdit1")->toPlainText(),
            QStringLiteral("            诉讼费用交纳办法\n全文"));
    }
};

// QTEST_MAIN creates the application and runs each private slot of PolishTest, calling every _data
// slot before its test.
QTEST_MAIN(PolishTest)
#include "polish_test.moc"
