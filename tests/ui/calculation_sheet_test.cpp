// SPDX-License-Identifier: Apache-2.0
// The calculation sheet of every calculator tab and of the fee allocation dialog: the
// command opens the preview, the PDF it saves gives back what the tab shows, the text it
// copies is the sheet, and a save that fails says so and leaves an older file whole.

#include "tests/support/ordinary_user.h"
#include "tests/ui/UiTestSupport.h"

#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The page's lines that hold something, without the page number at its foot.
QStringList BodyLines(const QString& page)
{
    // Blank or whitespace-only lines are dropped first, so the page number is the last line left.
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    // A last line of only digits, like "   2", is taken for the page number and removed; a body
    // line of only a number at the foot of a page would go too.
    if (!lines.isEmpty()
        && QRegularExpression(QStringLiteral("^\\s*\\d+\\s*$")).match(lines.last()).hasMatch())
        lines.removeLast();
    return lines;
}

// Opens the sheet from its command and runs the body in the preview.
bool WhilePreviewOpen(WindowUnderTest& fixture, QWidget* command, const std::function<void(QDialog*)>& body)
{
    // The preview is an existing child of the window, found by name before the click; each sheet
    // command opens the same dialog.
    auto* preview = Find<QDialog>(fixture.window.get(), "SheetPreview");
    return WhileDialogOpen(command, preview, [&] { body(preview); });
}

// Opens the sheet from its command and saves it as PDF; the PDF's text.
QString SaveAndRead(WindowUnderTest& fixture, QWidget* command)
{
    const QString pdf = QDir(fixture.settings.path()).filePath(QStringLiteral("sheet.pdf"));
    // The recording platform answers the save dialog with this path, so clicking SheetSavePdf
    // writes there without a real dialog.
    fixture.platform.savePath = pdf;
    if (!WhilePreviewOpen(fixture, command, [](QDialog* preview) { Click(preview, "SheetSavePdf"); }))
        return QStringLiteral("(no preview)");
    return PdfText(pdf);
}

} // namespace

class CalculationSheetTest : public QObject {
    Q_OBJECT
private slots:
    void eachTabsSheetGivesBackWhatTheTabShows_data()
    {
        // Empty strings in the text columns mean the step is skipped; dates matter only when their
        // picker column names a control.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("option"); // clicked first, when given
        QTest::addColumn<QString>("endPicker");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("startPicker");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("dayCount"); // the date tab's day count, when given
        QTest::addColumn<QStringList>("shown");
        // Matches the fixture's default today, so rows that leave the dates alone see the pinned
        // day.
        const QDate today(2015, 7, 1);
        QTest::newRow("受理费") << "TabSheet1"
                                << ""
                                << "" << today << "" << today << "250000"
                                << "" << QStringList { "诉讼费用计算书", "250000", "5050.00", "2250.00" };
        QTest::newRow("申请费") << "TabSheet5"
                                << ""
                                << "" << today << "" << today << "896000"
                                << "" << QStringList { "申请费计算书", "896000", "11360.00", "4253.33" };
        QTest::newRow("迟延利息") << "TabSheet4"
                                  << ""
                                  << "" << today << "DateTimePickerstart" << QDate(2014, 8, 1) << "100000"
                                  << "" << QStringList { "迟延履行期间债务利息计算书", "100000", "5845" };
        QTest::newRow("违约金 at the benchmark rates")
            << "TabSheet6"
            << "RadioButton6"
            << "DateTimePicker3" << QDate(2015, 12, 31) << "DateTimePicker2" << QDate(2014, 1, 1) << "100000"
            << "" << QStringList { "逾期利息计算书", "100000", "11519.17", "5483.75" };
        QTest::newRow("LPR利息") << "TabSheetLpr"
                                 << ""
                                 << "LprEnd" << QDate(2020, 1, 1) << "LprStart" << QDate(2019, 1, 1)
                                 << "100000"
                                 << "" << QStringList { "LPR利息计算书", "100000", "4293.42" };
        QTest::newRow("日期计算") << "TabSheet2"
                                  << ""
                                  << "" << today << "" << today << ""
                                  << "93" << QStringList { "期限计算书", "93", "2015年10月2日" };
    }

    void eachTabsSheetGivesBackWhatTheTabShows()
    {
        if (!HavePdfToText())
            QSKIP("pdftotext (Debian package poppler-utils) is not installed");
        QFETCH(QString, page);
        QFETCH(QString, option);
        QFETCH(QString, endPicker);
        QFETCH(QDate, end);
        QFETCH(QString, startPicker);
        QFETCH(QDate, start);
        QFETCH(QString, amount);
        QFETCH(QString, dayCount);
        QFETCH(QStringList, shown);
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        ShowTab(window, page.toLatin1().constData());
        if (!option.isEmpty())
            Click(window, option.toLatin1().constData());
        if (!endPicker.isEmpty())
            Find<QDateEdit>(window, endPicker.toLatin1().constData())->setDate(end);
        if (!startPicker.isEmpty())
            Find<QDateEdit>(window, startPicker.toLatin1().constData())->setDate(start);
        if (!amount.isEmpty())
            TypeAmount(window, amount);
        if (!dayCount.isEmpty())
            TypeInto(Find<QLineEdit>(window, "Edit2"), dayCount);
        // The command is named after its page, for example SheetButtonTabSheet1 for the first row.
        const QString command = QStringLiteral("SheetButton") + page;
        const QString text = SaveAndRead(fixture, Find<QWidget>(window, command.toLatin1().constData()));
        for (const QString& figure : shown)
            QVERIFY2(text.contains(figure), qPrintable(figure));
        // Any ShowError call during the save, such as a failed PDF write, would land here.
        QVERIFY(fixture.platform.errors.isEmpty());
    }

    // The LPR sheet of 35 years runs to several pages: each repeats the table's header, a
    // period's dates stay on one line and its row on one page, and no heading ends a page.
    void aLongSheetBreaksItsPagesCleanly()
    {
        if (!HavePdfToText())
            QSKIP("pdftotext (Debian package poppler-utils) is not installed");
        // Today is pinned to the end date; from 1991-04-21 the span is about 35 years, enough rows
        // to spill over pages.
        WindowUnderTest fixture(QDate(2026, 12, 15));
        MainWindow* window = fixture.window.get();
        ShowTab(window, "TabSheetLpr");
        Find<QDateEdit>(window, "LprEnd")->setDate(QDate(2026, 12, 15));
        Find<QDateEdit>(window, "LprStart")->setDate(QDate(1991, 4, 21));
        TypeAmount(window, QStringLiteral("100000"));
        const QString pdf = QDir(fixture.settings.path()).filePath(QStringLiteral("long.pdf"));
        fixture.platform.savePath = pdf;
        QVERIFY(WhilePreviewOpen(fixture, Find<QWidget>(window, "SheetButtonTabSheetLpr"),
            [](QDialog* preview) { Click(preview, "SheetSavePdf"); }));
        const QStringList pages = PdfPages(pdf);
        // With a single page none of the page-break checks below would test anything.
        QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));

        // Both dates of a period and the 至 between them must match on one line, so a date broken
        // across lines fails.
        const QRegularExpression period(
            QStringLiteral("\\d{4}年\\d{1,2}月\\d{1,2}日至\\d{4}年\\d{1,2}月\\d{1,2}日"));
        // A section heading is a Chinese numeral followed by 、, as in 一、基本情况.
        const QRegularExpression heading(QStringLiteral("^\\s*[一二三四五六七八九十]+、"));
        int periods = 0;
        for (int index = 0; index < pages.size(); ++index) {
            const QStringList lines = BodyLines(pages[index]);
            const QString where = QStringLiteral("page %1").arg(index + 1);
            QVERIFY2(!lines.isEmpty(), qPrintable(where));
            // The last body line of a page must not be a heading left apart from its section.
            QVERIFY2(!heading.match(lines.last()).hasMatch(), qPrintable(where + ": " + lines.last()));
            // header is reset for each page, so every page must show its own column header before
            // its first row.
            bool header = false;
            for (const QString& line : lines) {
                if (line.contains(QStringLiteral("起止日期")) && line.contains(QStringLiteral("利息（元）")))
                    header = true;
                // A row of the table, under the header of its page, its period whole on its line.
                if (line.contains(QStringLiteral("%×"))) {
                    QVERIFY2(header, qPrintable(where + ": " + line));
                    QVERIFY2(period.match(line).hasMatch(), qPrintable(where + ": " + line));
                    ++periods;
                }
            }
        }
        // Every period of the memo, none lost between pages.
        QCOMPARE(periods, MemoLines(window, "LprMemo").filter(QStringLiteral("%×")).size());
        QVERIFY(fixture.platform.errors.isEmpty());
    }

    // The sheet as a document to edit in Word or WPS: an OpenDocument text holding the sheet.
    void theSheetSavedAsAnEditableDocument()
    {
        // unzip -p extracts content.xml, the body part of an OpenDocument file, to standard output
        // without writing files.
        if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("unzip is not installed");
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        TypeAmount(window, QStringLiteral("250000"));
        const QString odt = QDir(fixture.settings.path()).filePath(QStringLiteral("sheet.odt"));
        fixture.platform.savePath = odt;
        QVERIFY(WhilePreviewOpen(fixture, Find<QWidget>(window, "SheetButtonTabSheet1"),
            [](QDialog* preview) { Click(preview, "SheetSaveOdt"); }));
        // The suggested name is the sheet's title, the pinned date 2015-07-01 and the extension of
        // the chosen format.
        QVERIFY(fixture.platform.suggestedSavePaths.value(0).endsWith(
            QStringLiteral("诉讼费用计算书-2015-07-01.odt")));
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), { QStringLiteral("-p"), odt, QStringLiteral("content.xml") });
        unzip.waitForFinished();
        const QString content = QString::fromUtf8(unzip.readAllStandardOutput());
        // The sum line for an amount of 250000 must appear whole in the document's text.
        for (const char* shown :
            { "诉讼费用计算书", "5050.00", "50.00 + 2250.00 + 2000.00 + 750.00 = 5050.00" })
            QVERIFY2(content.contains(QString::fromUtf8(shown)), shown);
        QVERIFY(fixture.platform.errors.isEmpty());
    }

    void theCopiedTextIsTheSheetAndTheSavedFileIsNamedAfterIt()
    {
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        TypeAmount(window, QStringLiteral("250000"));
        // An empty answer cancels the save dialog, so nothing is written, yet the path it
        // suggested is still recorded.
        fixture.platform.savePath.clear(); // the save dialog is cancelled
        QVERIFY(
            WhilePreviewOpen(fixture, Find<QWidget>(window, "SheetButtonTabSheet1"), [](QDialog* preview) {
                Click(preview, "SheetCopyText");
                Click(preview, "SheetSavePdf");
            }));
        const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        // The sheet opens with title, creation date, a blank line, the first heading and the
        // amount.
        QCOMPARE(lines.mid(0, 5),
            (QStringList {
                "诉讼费用计算书", "制作日期：2015年7月1日", "", "一、基本情况", "标的金额（元）：250000" }));
        // Table rows are copied with tabs between their cells.
        for (const char* line : { "三、计算结果", "财产案件：5050.00", "离婚案件(涉及财产)：300.00",
                 "人格权侵权损害赔偿：1350.00", "超过10万元至20万元的部分\t100000.00\t按2%\t2000.00",
                 "合计：50.00 + 2250.00 + 2000.00 + 750.00 = 5050.00" })
            QVERIFY2(lines.contains(QString::fromUtf8(line)), line);
        // The disclaimer is the second-to-last element, so one more element follows it.
        QCOMPARE(lines.value(lines.size() - 2),
            QStringLiteral("本程序计算结果仅供参考，具体数额以法律规定和人民法院的裁判为准。"));
        // Exactly one save dialog was asked for: the cancelled one.
        QCOMPARE(fixture.platform.suggestedSavePaths.size(), 1);
        QVERIFY(fixture.platform.suggestedSavePaths.value(0).endsWith(
            QStringLiteral("诉讼费用计算书-2015-07-01.pdf")));
        QVERIFY(fixture.platform.errors.isEmpty());
    }

    void aFailedSaveSaysSoAndLeavesAnOlderFileWhole()
    {
#ifdef Q_OS_WIN
        // A read-only folder is how this test makes the save fail, and Windows still lets new
        // files into one.
        QSKIP("a read-only folder still takes new files on Windows");
#endif
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        TypeAmount(window, QStringLiteral("250000"));
        const QString folder = QDir(fixture.settings.path()).filePath(QStringLiteral("sheets"));
        QVERIFY(QDir().mkpath(folder));
        const QString pdf = QDir(folder).filePath(QStringLiteral("sheet.pdf"));
        QVERIFY(WriteFile(pdf, "%PDF-1.4 an older sheet"));
        // Read and execute only: the old file stays readable, but nothing can be created, renamed
        // or removed in the folder.
        QVERIFY(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        fixture.platform.savePath = pdf;
        {
            // When run as root, the folder goes to the ordinary user and the save runs as that
            // user, since root ignores permission bits; leaving the block switches back before the
            // checks.
            const quilvar::test::OrdinaryUser user(folder.toStdString());
            QVERIFY(user.Ok());
            QVERIFY(WhilePreviewOpen(fixture, Find<QWidget>(window, "SheetButtonTabSheet1"),
                [](QDialog* preview) { Click(preview, "SheetSavePdf"); }));
        }
        // The failure is reported through ShowMessage with the native-separator path, saying the
        // file already there is unchanged.
        QCOMPARE(fixture.platform.messages,
            QStringList { "无法保存到" + QDir::toNativeSeparators(pdf) + "，该处原有的文件未改动。" });
        // The older file's bytes are as written before the save.
        QCOMPARE(ReadFile(pdf), QByteArray("%PDF-1.4 an older sheet"));
        // Only sheet.pdf remains in the folder, so no temporary file was left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { "sheet.pdf" });

        // A folder that does not exist.
        fixture.platform.messages.clear();
        // A missing parent folder must give the same message as a refused write.
        const QString nowhere = QDir(fixture.settings.path()).filePath(QStringLiteral("nowhere/sheet.pdf"));
        fixture.platform.savePath = nowhere;
        QVERIFY(WhilePreviewOpen(fixture, Find<QWidget>(window, "SheetButtonTabSheet1"),
            [](QDialog* preview) { Click(preview, "SheetSavePdf"); }));
        QCOMPARE(fixture.platform.messages,
            QStringList { "无法保存到" + QDir::toNativeSeparators(nowhere) + "，该处原有的文件未改动。" });
    }

    // The allocation dialog is opened by SpeedButton11 with amount 10000 entered on the window.
    void theAllocationDialogsSheet()
    {
        if (!HavePdfToText())
            QSKIP("pdftotext (Debian package poppler-utils) is not installed");
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        TypeAmount(window, QStringLiteral("10000"));
        auto* dialog = Find<QDialog>(window, "frmfen");
        QString text;
        // The sheet preview opens from inside the allocation dialog's modal loop, so its save runs
        // two dialogs deep.
        QVERIFY(WhileDialogOpen(Find<QWidget>(window, "SpeedButton11"), dialog, [&] {
            TypeInto(Find<QLineEdit>(dialog, "Edit1"), QStringLiteral("3333"));
            text = SaveAndRead(fixture, Find<QWidget>(dialog, "SheetButtonfrmfen"));
        }));
        // 16.67 and 33.34 are among the figures the allocation shows, and must come back from the
        // PDF.
        for (const char* shown : { "诉讼费用负担计算书", "财产案件", "10000", "16.67", "33.34" })
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }

    void theDateTabsSheetSaysWhatTheTabSays()
    {
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        ShowTab(window, "TabSheet2");
        TypeInto(Find<QLineEdit>(window, "Edit2"), QStringLiteral("93"));
        // An end date before the start makes the tab show its error in Label2.
        Find<QDateEdit>(window, "GGdate")->setDate(QDate(2015, 6, 1)); // before the start
        QCOMPARE(LabelText(window, "Label2"), QStringLiteral("错误：终止日期早于起始日期,请更正"));
        // The sheet command repeats the tab's error text as a message.
        Click(window, "SheetButtonTabSheet2");
        QCOMPARE(
            fixture.platform.messages, QStringList { QStringLiteral("错误：终止日期早于起始日期,请更正") });
    }

    void withoutAnAmountTheCommandSaysWhy()
    {
        WindowUnderTest fixture;
        Click(fixture.window.get(), "SheetButtonTabSheet1");
        // Without an amount the first tab's command answers with a message asking for one.
        QCOMPARE(fixture.platform.messages, QStringList { QStringLiteral("请先输入标的金额。") });
    }
};

// Runs every private slot; the _data slot supplies one run of its partner per row.
QTEST_MAIN(CalculationSheetTest)
#include "calculation_sheet_test.moc"
