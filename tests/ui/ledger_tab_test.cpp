// SPDX-License-Identifier: Apache-2.0
// The "还款冲抵" tab through its real controls: entries typed key by key into the table's
// cells and pasted from the clipboard, the options, the cap, the order, the first advance
// offered from the amount band, and cases saved and opened again.

#include "tests/support/ordinary_user.h"
#include "tests/ui/UiTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>

namespace {

// The worked example: 100000 lent on 2021-01-01, 20000 and 30000 repaid, 12 % a year to
// 2022-07-01.
const QString kWorkedPaste = QStringLiteral("2021-01-01\t100000\t借款\n2021-07-01\t20000\t还款\n"
                                            "2022-01-01\t30000\t还款\n");

// Drives the ledger tab of one fixture's window. The constructor shows the tab, keeps the entries
// table and sets the end to 2022-07-01, which the worked results assume. The window is borrowed
// from the fixture.
struct LedgerTabDriver {
    explicit LedgerTabDriver(WindowUnderTest& fixture)
        : window(fixture.window.get())
    {
        ShowTab(window, "TabSheetLedger");
        entries = Find<QTableWidget>(window, "LedgerEntries");
        Find<QDateEdit>(window, "LedgerEnd")->setDate(QDate(2022, 7, 1));
    }

    // Keys as the user presses them: each goes to the widget that has the focus, the cell's
    // editor once one is open.
    void Keys(const QString& text)
    {
        for (const QChar key : text) {
            // QTest names keys by their ASCII letter; others go as the text an input method sends.
            if (key.unicode() < 0x80)
                QTest::keyClicks(QApplication::focusWidget(), QString(key));
            else
                QTest::sendKeyEvent(
                    QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(key), {});
        }
    }
    void Key(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        // Enter ends an edit through the event queue.
        QCoreApplication::processEvents();
    }
    void StartAt(int row, int column)
    {
        // The table gets the focus before the cell is made current, so the next key lands in that
        // cell rather than wherever the focus was.
        entries->setFocus();
        entries->setCurrentCell(row, column);
    }
    void Paste(const QString& text)
    {
        // The text goes through the real clipboard and Ctrl+V on the table, as a user's paste
        // would.
        QGuiApplication::clipboard()->setText(text);
        entries->setFocus();
        QTest::keyClick(entries, Qt::Key_V, Qt::ControlModifier);
    }
    void Rate(const QString& text) { TypeInto(Find<QLineEdit>(window, "LedgerRate"), text); }
    QString Cell(int row, int column) const
    {
        // A cell never filled has no item, and it reads as an empty string.
        const QTableWidgetItem* item = entries->item(row, column);
        return item != nullptr ? item->text() : QString();
    }
    QStringList Results() const
    {
        // Returns principal left, interest unpaid and total, in the order kWorkedResults and the
        // option rows use.
        return Captions(window, { "LedgerPrincipal", "LedgerInterest", "LedgerTotal" });
    }
    QStringList LedgerLine(int row) const
    {
        auto* ledger = Find<QTableWidget>(window, "LedgerTable");
        QStringList cells;
        // Reads every column of one row of the computed ledger, not of the entries table.
        for (int column = 0; column < ledger->columnCount(); ++column)
            cells << ledger->item(row, column)->text();
        return cells;
    }
    QStringList Memo() const { return MemoLines(window, "LedgerMemo"); }
    bool Visible(const char* name) const { return Find<QWidget>(window, name)->isVisible(); }

    MainWindow* window;
    QTableWidget* entries;
};

// 61150.11 of principal plus 3638.85 of interest make the 64788.96 total.
const QStringList kWorkedResults { "61150.11", "3638.85", "64788.96" };

} // namespace

class LedgerTabTest : public QObject {
    Q_OBJECT
private slots:
    // The worked example typed key by key: Tab and Enter move on, Enter after the last cell
    // opens a new line, the kind is picked in its cell, dates and amounts are shown as read.
    void typingTheWorkedExampleIntoTheCells()
    {
        WindowUnderTest fixture;
        LedgerTabDriver tab(fixture);
        tab.Rate(QStringLiteral("12"));
        tab.StartAt(0, 0);
        tab.Keys(QStringLiteral("2021-01-01"));
        tab.Key(Qt::Key_Tab);
        tab.Key(Qt::Key_Tab); // the kind stays 借款
        tab.Keys(QStringLiteral("100000"));
        // Enter in the last column appends a second line and moves to its first column, as the
        // three checks show.
        tab.Key(Qt::Key_Return);
        QCOMPARE(tab.entries->rowCount(), 2);
        QCOMPARE(tab.entries->currentRow(), 1);
        QCOMPARE(tab.entries->currentColumn(), 0);

        // A date with slashes and no leading zeros is stored as 2021-07-01.
        tab.Keys(QStringLiteral("2021/7/1"));
        tab.Key(Qt::Key_Return);
        tab.Keys(QStringLiteral("2")); // 还款
        tab.Key(Qt::Key_Return);
        // The thousands separator is dropped, so 20,000 is stored as 20000.
        tab.Keys(QStringLiteral("20,000"));
        tab.Key(Qt::Key_Return);

        tab.Keys(QStringLiteral("2022年1月1日"));
        tab.Key(Qt::Key_Tab);
        tab.Key(Qt::Key_Down); // the kind's list: 还款
        tab.Key(Qt::Key_Tab);
        // The yen sign is dropped as well.
        tab.Keys(QStringLiteral("¥30000"));
        tab.Key(Qt::Key_Return);

        QCOMPARE(tab.entries->rowCount(), 4);
        QCOMPARE((QStringList { tab.Cell(1, 0), tab.Cell(1, 1), tab.Cell(1, 2) }),
            (QStringList { "2021-07-01", "还款", "20000" }));
        QCOMPARE((QStringList { tab.Cell(2, 0), tab.Cell(2, 1), tab.Cell(2, 2) }),
            (QStringList { "2022-01-01", "还款", "30000" }));
        QCOMPARE(tab.Results(), kWorkedResults);
        QVERIFY(!tab.Visible("LedgerCredit"));
        // 2021-01-01 to 2021-07-01 is 181 days, and 100000 × 12 % × 181 / 365 = 5950.68 of
        // interest. The 20000 repayment covers that first and 14049.32 of principal, leaving
        // 85950.68.
        QCOMPARE(tab.LedgerLine(1),
            (QStringList { "2021-07-01", "还款20000.00", "181", "12%", "100000.00", "5950.68", "5950.68",
                "14049.32", "85950.68", "0.00", "0.00" }));
        // The 50000 repaid covered 38849.89 of principal and 11150.11 of interest, and 11150.11 +
        // 3638.85 still unpaid = 14788.96 accrued.
        QCOMPARE(tab.Memo().value(3),
            QStringLiteral(
                "计算结果：剩余本金61150.11元，未付利息3638.85元，合计64788.96元。累计产生利息14788.96元。"));

        // Clicking the total copies its figure to the clipboard.
        Click(tab.window, "LedgerTotal");
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("64788.96"));
        QVERIFY(fixture.platform.messages.isEmpty() && fixture.platform.errors.isEmpty());
    }

    // Rows from a bank statement: each unreadable line is named in the memo and skipped, and
    // a negative amount is a repayment; a paste of one cell goes into the cell.
    void pastingRowsAndACell()
    {
        WindowUnderTest fixture;
        LedgerTabDriver tab(fixture);
        tab.Rate(QStringLiteral("12"));
        // Six lines: a header, a bank row with separators, a negative amount, a totals line, a row
        // with its kind, and one with the amount in words. Three lines are added and three
        // skipped, each skipped line named by its number counted from 1.
        tab.Paste(QStringLiteral("交易日期\t金额\r\n20210101\t100,000.00\r\n20210701\t-20,000.00\r\n"
                                 "合计\t80000\r\n2022-01-01\t30000\t还款\r\n2022-01-02\t一百元\r\n"));
        QCOMPARE(tab.entries->rowCount(), 3);
        QCOMPARE((QStringList { tab.Cell(1, 0), tab.Cell(1, 1), tab.Cell(1, 2) }),
            (QStringList { "2021-07-01", "还款", "20000.00" }));
        QCOMPARE(tab.Results(), kWorkedResults);
        QCOMPARE(tab.Memo().mid(0, 4),
            (QStringList { "粘贴添加了3笔记录，跳过3行：", "第1行“交易日期 金额”：日期无法识别",
                "第4行“合计 80000”：日期无法识别", "第6行“2022-01-02 一百元”：金额无法识别" }));
        QVERIFY(fixture.platform.messages.isEmpty() && fixture.platform.errors.isEmpty());

        // One cell pasted over a date; the report goes with the edit.
        tab.entries->setCurrentCell(2, 0);
        tab.Paste(QStringLiteral("2022/2/1\n"));
        QCOMPARE(tab.Cell(2, 0), QStringLiteral("2022-02-01"));
        QCOMPARE(tab.Memo().first(), QStringLiteral("计息方式：年利率12%，一年按365天计"));
    }

    void theOptions_data()
    {
        QTest::addColumn<int>("kind"); // LedgerRateKind's index
        QTest::addColumn<QString>("rate"); // typed, when not empty
        QTest::addColumn<bool>("principalFirst");
        QTest::addColumn<bool>("cap"); // contract 2021-01-01, filed 2022-07-01
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("shown"); // controls that show
        QTest::addColumn<QStringList>("hidden");
        // The daily kind fills in 1.75 by itself. Paying principal first, the 50000 repaid leaves
        // 100000 − 50000 = 50000 of principal.
        QTest::newRow("a daily rate offers 1.75, principal first")
            << 1 << "" << true << false << QStringList { "50000.00", "7327.25", "57327.25" }
            << QStringList { "LedgerRate", "LedgerRateUnit" }
            << QStringList { "LedgerYearDays", "LedgerLprTerm", "LedgerLprTier", "LedgerContractDate" };
        // A 24 % yearly rate under the cap, with contract and filing dates, gives the same figures
        // as four times the LPR fixed on 2021-01-01.
        QTest::newRow("24% a year under the cap")
            << 0 << "24" << false << true << QStringList { "64440.20", "4921.11", "69361.31" }
            << QStringList { "LedgerRate", "LedgerYearDays", "LedgerContractDate", "LedgerFilingDate" }
            << QStringList { "LedgerLprMultiplier", "LedgerLprFixedAt" };
        QTest::newRow("four times the LPR fixed at 2021-01-01")
            << 2 << "" << false << false << QStringList { "64440.20", "4921.11", "69361.31" }
            << QStringList { "LedgerLprTerm", "LedgerLprMultiplier", "LedgerLprFloating", "LedgerLprFixed",
                   "LedgerLprFixedAt", "LedgerLprTier", "LedgerYearDays" }
            << QStringList { "LedgerRate", "LedgerRateUnit", "LedgerFilingDate" };
    }

    void theOptions()
    {
        QFETCH(int, kind);
        QFETCH(QString, rate);
        QFETCH(bool, principalFirst);
        QFETCH(bool, cap);
        QFETCH(QStringList, results);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        WindowUnderTest fixture;
        LedgerTabDriver tab(fixture);
        tab.Paste(kWorkedPaste);
        Find<QComboBox>(tab.window, "LedgerRateKind")->setCurrentIndex(kind);
        if (!rate.isEmpty())
            tab.Rate(rate);
        if (principalFirst)
            Find<QComboBox>(tab.window, "LedgerOrder")->setCurrentIndex(1);
        if (cap) {
            Click(tab.window, "LedgerCap");
            Find<QDateEdit>(tab.window, "LedgerContractDate")->setDate(QDate(2021, 1, 1));
            Find<QDateEdit>(tab.window, "LedgerFilingDate")->setDate(QDate(2022, 7, 1));
        }
        if (kind == 2) {
            // The multiplier box is editable, so 4 is typed into its line edit. The fixed option
            // is then clicked at a point near its left edge, and its date is set.
            TypeInto(Find<QComboBox>(tab.window, "LedgerLprMultiplier")->lineEdit(), QStringLiteral("4"));
            QTest::mouseClick(
                Find<QRadioButton>(tab.window, "LedgerLprFixed"), Qt::LeftButton, {}, QPoint(8, 10));
            Find<QDateEdit>(tab.window, "LedgerLprFixedAt")->setDate(QDate(2021, 1, 1));
        }
        QCOMPARE(tab.Results(), results);
        // Each name is passed as the failure message, so a failing check names the control.
        for (const QString& name : shown)
            QVERIFY2(tab.Visible(name.toLatin1().constData()), qPrintable(name));
        for (const QString& name : hidden)
            QVERIFY2(!tab.Visible(name.toLatin1().constData()), qPrintable(name));
        // Only the daily kind is expected to have filled the rate field.
        if (kind == 1)
            QCOMPARE(Find<QLineEdit>(tab.window, "LedgerRate")->text(), QStringLiteral("1.75"));
    }

    // An overpayment shows the fourth result; the kind is set from the keyboard too.
    void anOverpaymentAndTheKindKeys()
    {
        WindowUnderTest fixture;
        LedgerTabDriver tab(fixture);
        // At a rate of 0 only the amounts count, and both pasted lines default to advances.
        tab.Rate(QStringLiteral("0"));
        tab.Paste(QStringLiteral("2021-01-01\t100\n2021-02-01\t150\n"));
        QVERIFY(!tab.Visible("LedgerCredit"));
        tab.StartAt(1, 1);
        // In the kind cell, H makes the second line a repayment: 150 repaid against 100 lent shows
        // a credit of 50.00. Space turns it back, and the credit hides.
        tab.Key(Qt::Key_H);
        QCOMPARE(tab.Cell(1, 1), QStringLiteral("还款"));
        QVERIFY(tab.Visible("LedgerCredit"));
        QCOMPARE(Caption(tab.window, "LedgerCredit"), QStringLiteral("50.00"));
        tab.Key(Qt::Key_Space);
        QCOMPARE(tab.Cell(1, 1), QStringLiteral("借款"));
        QVERIFY(!tab.Visible("LedgerCredit"));
    }

    // With no entry, the amount in the band is offered as the first advance, grey, until a
    // date is typed into it.
    void theFirstAdvanceOfferedFromTheAmount()
    {
        WindowUnderTest fixture;
        LedgerTabDriver tab(fixture);
        tab.Rate(QStringLiteral("12"));
        TypeAmount(tab.window, QStringLiteral("100,000"));
        QCOMPARE((QStringList { tab.Cell(0, 0), tab.Cell(0, 1), tab.Cell(0, 2) }),
            (QStringList { "", "借款", "100000" }));
        QCOMPARE(tab.entries->item(0, 2)->foreground().color(), QColor(Qt::gray));
        QCOMPARE(
            tab.Memo().last(), QStringLiteral("第1行已按标的金额列出首笔借款，填写借款日期后即开始计算。"));
        QCOMPARE(tab.Results(), (QStringList { "", "", "" }));
        // While still grey, the offered amount follows the band.
        TypeAmount(tab.window, QStringLiteral("5000"));
        QCOMPARE(tab.Cell(0, 2), QStringLiteral("5000"));

        tab.StartAt(0, 0);
        tab.Keys(QStringLiteral("2021-01-01"));
        tab.Key(Qt::Key_Return);
        // A typed date turns the amount black. 2021-01-01 to 2022-07-01 is 365 + 181 = 546 days.
        QCOMPARE(tab.entries->item(0, 2)->foreground().color(), QColor(Qt::black));
        // 5000 x 12 % x 546 days / 365.
        QCOMPARE(tab.Results(), (QStringList { "5000.00", "897.53", "5897.53" }));
        // Once the date is in, changes to the band, whether to another number or to nothing, no
        // longer touch the line.
        TypeAmount(tab.window, QStringLiteral("7"));
        QCOMPARE(tab.Cell(0, 2), QStringLiteral("5000"));
        TypeAmount(tab.window, QString());
        QCOMPARE(tab.Cell(0, 2), QStringLiteral("5000"));
    }

    void badInputShowsOneLineAndNoResult_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("line");
        QTest::newRow("an amount that is no number") << 2 << "12a"
                                                     << "第2行：金额“12a”不是数字";
        QTest::newRow("a date that does not exist")
            << 0 << "2021-02-29"
            << "第2行：“2021-02-29”不是日期，请输入如2021-01-01、2021/1/1、20210101或2021年1月1日";
        // 2023-01-01 is after the 2022-07-01 end the driver set.
        QTest::newRow("a repayment after the end") << 0 << "2023-01-01"
                                                   << "2023年1月1日的还款晚于计算截止日2022年7月1日";
    }

    void badInputShowsOneLineAndNoResult()
    {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        WindowUnderTest fixture;
        LedgerTabDriver tab(fixture);
        tab.Rate(QStringLiteral("12"));
        tab.Paste(kWorkedPaste);
        tab.StartAt(1, column);
        tab.Keys(typed);
        tab.Key(Qt::Key_Return);
        // Bad input leaves exactly one memo line, empty results and an empty ledger table, with no
        // message box.
        QCOMPARE(tab.Memo(), QStringList { line });
        QCOMPARE(tab.Results(), (QStringList { "", "", "" }));
        QCOMPARE(Find<QTableWidget>(tab.window, "LedgerTable")->rowCount(), 0);
        QVERIFY(fixture.platform.messages.isEmpty() && fixture.platform.errors.isEmpty());
    }

    void deletingAndSorting()
    {
        WindowUnderTest fixture;
        LedgerTabDriver tab(fixture);
        tab.Rate(QStringLiteral("12"));
        // The lines are out of date order, two kinds are given by a single character, and a 1 yuan
        // advance sits third.
        tab.Paste(QStringLiteral(
            "2022-01-01\t30000\t还\n2021-01-01\t100000\n2021-06-01\t1\n2021-07-01\t20000\t还\n"));
        // Entries count in date order whatever the order of the lines.
        QCOMPARE(tab.LedgerLine(1).mid(0, 2), (QStringList { "2021-06-01", "借款1.00" }));
        // Row 2 of the table is the 2021-06-01 advance of 1. Deleting it leaves the worked
        // example's entries.
        tab.entries->setCurrentCell(2, 0);
        Click(tab.window, "LedgerDelete");
        QCOMPARE(tab.entries->rowCount(), 3);
        // Sort reorders the table's lines by date; the results do not change with that order.
        Click(tab.window, "LedgerSort");
        QCOMPARE((QStringList { tab.Cell(0, 0), tab.Cell(1, 0), tab.Cell(2, 0) }),
            (QStringList { "2021-01-01", "2021-07-01", "2022-01-01" }));
        QCOMPARE(tab.Results(), kWorkedResults);
        // A blank line appended by Add counts as no entry.
        Click(tab.window, "LedgerAdd");
        QCOMPARE(tab.entries->rowCount(), 4);
        QCOMPARE(tab.Results(), kWorkedResults); // a blank line is no entry
    }

    // The sheet of a long ledger: every line once, its date whole, under the header that
    // each page repeats.
    void theSheetOfALongLedger()
    {
        // The test reads the saved PDF as text, so it is skipped where pdftotext is not found.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (Debian package poppler-utils) is not installed");
        WindowUnderTest fixture;
        LedgerTabDriver tab(fixture);
        tab.Rate(QStringLiteral("12"));
        // One advance of 1000000, then 149 repayments of 1000 every 10 days. The last falls on
        // 2015-01-01 + 1490 days, 2019-01-30, before the 2019-06-01 end.
        QString rows = QStringLiteral("2015-01-01\t1000000\n");
        for (int i = 1; i < 150; ++i)
            rows += QDate(2015, 1, 1).addDays(i * 10).toString(Qt::ISODate) + QStringLiteral("\t-1000\n");
        tab.Paste(rows);
        Find<QDateEdit>(tab.window, "LedgerEnd")->setDate(QDate(2019, 6, 1));
        const QString total = Caption(tab.window, "LedgerTotal");
        QVERIFY(!total.isEmpty());

        const QString pdf = QDir(fixture.settings.path()).filePath(QStringLiteral("ledger.pdf"));
        // The path the save dialog returns is set through fixture.platform.savePath, inside the
        // settings folder.
        fixture.platform.savePath = pdf;
        auto* preview = Find<QDialog>(tab.window, "SheetPreview");
        // The preview opens from the tab's sheet button, and its PDF button saves while the
        // preview is open.
        QVERIFY(WhileDialogOpen(Find<QWidget>(tab.window, "SheetButtonTabSheetLedger"), preview,
            [&] { Click(preview, "SheetSavePdf"); }));
        const QStringList pages = PdfPages(pdf);
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        QVERIFY(pages.first().contains(QStringLiteral("还款冲抵计算书")));
        QVERIFY(pages.join(QString()).contains(total));

        // A ledger line starts with an ISO date followed by one of the two kinds or the end
        // marker.
        const QRegularExpression line(QStringLiteral("^\\s*(\\d{4}-\\d{2}-\\d{2})\\s+(借款|还款|计算截止)"));
        QStringList dates;
        for (int index = 0; index < pages.size(); ++index) {
            // header starts false on every page, so a dated line counts only if its own page
            // repeated the header above it.
            bool header = false;
            for (const QString& text : pages[index].split(QLatin1Char('\n'))) {
                if (text.contains(QStringLiteral("借款/还款")) && text.contains(QStringLiteral("本期利息")))
                    header = true;
                const QRegularExpressionMatch match = line.match(text);
                if (!match.hasMatch())
                    continue;
                QVERIFY2(header, qPrintable(QStringLiteral("page %1: %2").arg(index + 1).arg(text)));
                dates << match.captured(1);
            }
        }
        // The count is the 150 entries plus the line for the end date.
        QCOMPARE(dates.size(), 151); // 150 entries and the end
        QCOMPARE(dates.first(), QStringLiteral("2015-01-01"));
        QCOMPARE(dates.last(), QStringLiteral("2019-06-01"));
        QVERIFY(fixture.platform.errors.isEmpty() && fixture.platform.messages.isEmpty());
    }

    // A case saved and opened again gives the same figures; the folder is remembered in the
    // program's own state file.
    void aSavedCaseOpensWithTheSameFigures()
    {
        WindowUnderTest fixture;
        LedgerTabDriver tab(fixture);
        tab.Paste(kWorkedPaste);
        Find<QComboBox>(tab.window, "LedgerRateKind")->setCurrentIndex(1);
        Find<QComboBox>(tab.window, "LedgerOrder")->setCurrentIndex(1);
        Click(tab.window, "LedgerCap");
        // The daily rate, principal first and the cap give the same figures as the daily row of
        // theOptions.
        const QStringList results = tab.Results();
        QCOMPARE(results, (QStringList { "50000.00", "7327.25", "57327.25" }));

        const QString folder = QDir(fixture.settings.path()).filePath(QStringLiteral("案件"));
        QVERIFY(QDir().mkpath(folder));
        // Save appends .quilvar.json to the chosen path.
        fixture.platform.savePath = QDir(folder).filePath(QStringLiteral("张三"));
        Click(tab.window, "LedgerSave");
        const QString saved = fixture.platform.savePath + QStringLiteral(".quilvar.json");
        QVERIFY(QFile::exists(saved));
        // With no folder noted yet, the dialog starts in the documents folder (or the home folder).
        QCOMPARE(fixture.platform.suggestedSavePaths.value(0),
            QDir(DocumentsFolder()).filePath(QStringLiteral("还款冲抵-2015-07-01.quilvar.json")));
        // The folder is kept under a [ledger] section of the state file.
        QVERIFY(ReadFile(fixture.SettingsPath("state")).contains("[ledger]"));

        // Another case on the tab, then the saved one opened over it.
        Click(tab.window, "LedgerCap");
        // Clearing the cap, changing the kind and deleting every line change the results, so the
        // open below has something to restore.
        Find<QComboBox>(tab.window, "LedgerRateKind")->setCurrentIndex(0);
        tab.entries->selectAll();
        Click(tab.window, "LedgerDelete");
        QVERIFY(tab.Results() != results);
        fixture.platform.openPath = saved;
        Click(tab.window, "LedgerOpen");
        // The open dialog is offered the folder the case was saved in.
        QCOMPARE(fixture.platform.openFolders, QStringList { folder });
        QCOMPARE(tab.Results(), results);
        QCOMPARE(Find<QComboBox>(tab.window, "LedgerOrder")->currentIndex(), 1);
        QVERIFY(Find<QCheckBox>(tab.window, "LedgerCap")->isChecked());
        QCOMPARE(tab.entries->rowCount(), 3);
        QVERIFY(fixture.platform.messages.isEmpty());
    }

    // Opening a damaged or foreign file says why and changes nothing; a failed save says so
    // with the path whole.
    void refusedFilesAndFailedSaves()
    {
        WindowUnderTest fixture;
        LedgerTabDriver tab(fixture);
        tab.Rate(QStringLiteral("12"));
        tab.Paste(kWorkedPaste);
        const QString damaged
            = QDir(fixture.settings.path()).filePath(QStringLiteral("damaged.quilvar.json"));
        // The damaged file breaks off in the middle of a string. The foreign one is valid JSON
        // without the format field.
        QVERIFY(WriteFile(damaged, "{\"format\": \"quilvar-ledger\", \"version\": 1, \"end\": \"2022-07-"));
        const QString foreign = QDir(fixture.settings.path()).filePath(QStringLiteral("other.json"));
        QVERIFY(WriteFile(foreign, "{\"name\": \"not a case\"}"));
        for (const QString& path : { damaged, foreign }) {
            fixture.platform.openPath = path;
            Click(tab.window, "LedgerOpen");
        }
        // There is one message per refused file, each with the native path. The tab keeps the
        // worked case, rate 12 and its three lines.
        QCOMPARE(fixture.platform.messages.size(), 2);
        QVERIFY(fixture.platform.messages[0].startsWith(
            QStringLiteral("无法打开文件“%1”：不是有效的JSON文本").arg(QDir::toNativeSeparators(damaged))));
        QCOMPARE(fixture.platform.messages[1],
            QStringLiteral("无法打开文件“%1”：不是还款冲抵案件文件：字段“format”应为“quilvar-ledger”。")
                .arg(QDir::toNativeSeparators(foreign)));
        QCOMPARE(tab.Results(), kWorkedResults);
        QCOMPARE(tab.entries->rowCount(), 3);
        QCOMPARE(Find<QLineEdit>(tab.window, "LedgerRate")->text(), QStringLiteral("12"));

        fixture.platform.messages.clear();
        const QString nowhere
            = QDir(fixture.settings.path()).filePath(QStringLiteral("nowhere/case.quilvar.json"));
        // The folder nowhere does not exist, so the save fails and the message gives the whole
        // native path.
        fixture.platform.savePath = nowhere;
        Click(tab.window, "LedgerSave");
        QCOMPARE(fixture.platform.messages,
            QStringList {
                QStringLiteral("保存失败：无法写入文件“%1”。").arg(QDir::toNativeSeparators(nowhere)) });

        // A table that cannot be read is not saved.
        fixture.platform.messages.clear();
        tab.StartAt(0, 2);
        tab.Keys(QStringLiteral("x"));
        tab.Key(Qt::Key_Return);
        Click(tab.window, "LedgerSave");
        QCOMPARE(
            fixture.platform.messages, QStringList { QStringLiteral("无法保存：第1行：金额“x”不是数字。") });
        QVERIFY(fixture.platform.errors.isEmpty());
    }
};

QTEST_MAIN(LedgerTabTest)
#include "ledger_tab_test.moc"
