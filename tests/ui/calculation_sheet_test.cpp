// SPDX-License-Identifier: Apache-2.0
// The calculation sheet of every calculator tab and of the fee allocation dialog: the
// command opens the preview, the PDF it saves gives back its text, and the text copied is
// core's rendering of the same sheet.

#include "core/sheets/acceptance_fee_sheet.h"
#include "tests/ui/UiTestSupport.h"

#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>

namespace {

// Opens the sheet from its command, saves it as PDF and copies it; the PDF's text.
QString SaveAndRead(WindowUnderTest& fixture, QWidget* command, QString* copied = nullptr)
{
    auto* preview = Find<QDialog>(fixture.window.get(), "SheetPreview");
    const QString pdf = QDir(fixture.settings.path()).filePath(QStringLiteral("sheet.pdf"));
    fixture.platform.savePath = pdf;
    const bool opened = WhileDialogOpen(command, preview, [&] {
        Click(preview, "SheetSavePdf");
        Click(preview, "SheetCopyText");
        if (copied != nullptr)
            *copied = QGuiApplication::clipboard()->text();
    });
    if (!opened)
        return QStringLiteral("(no preview)");
    QProcess pdftotext;
    pdftotext.start(
        QStringLiteral("pdftotext"), { QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, "-" });
    pdftotext.waitForFinished();
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    if (qEnvironmentVariableIsSet("QUILVAR_DUMP_SHEETS"))
        qInfo("%s", qPrintable(text));
    return text;
}

} // namespace

class CalculationSheetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (Debian package poppler-utils) is not installed");
    }

    void acceptanceFees()
    {
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        TypeAmount(window, QStringLiteral("250000"));
        QString copied;
        const QString text = SaveAndRead(fixture, Find<QWidget>(window, "SheetButtonTabSheet1"), &copied);
        for (const char* shown : { "诉讼费用计算书", "250000", "5050.00", "2250.00" })
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
        const quilvar::SheetOutcome outcome
            = quilvar::AcceptanceFeeSheet({ .amountText = "250000" }, quilvar::MakeDate(2015, 7, 1));
        QCOMPARE(copied, QString::fromStdString(quilvar::SheetPlainText(*outcome.sheet)));
        QVERIFY(fixture.platform.suggestedSavePaths.value(0).endsWith(
            QStringLiteral("诉讼费用计算书-2015-07-01.pdf")));
        QVERIFY(fixture.platform.errors.isEmpty());
    }

    void applicationFees()
    {
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        ShowTab(window, "TabSheet5");
        TypeAmount(window, QStringLiteral("896000"));
        const QString text = SaveAndRead(fixture, Find<QWidget>(window, "SheetButtonTabSheet5"));
        for (const char* shown : { "申请费计算书", "896000", "11360.00", "4253.33" })
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }

    void delayedInterest()
    {
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        ShowTab(window, "TabSheet4");
        Find<QDateEdit>(window, "DateTimePickerstart")->setDate(QDate(2014, 8, 1));
        TypeAmount(window, QStringLiteral("100000"));
        const QString text = SaveAndRead(fixture, Find<QWidget>(window, "SheetButtonTabSheet4"));
        for (const char* shown : { "迟延履行期间债务利息计算书", "100000", "5845" })
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }

    void benchmarkInterest()
    {
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        ShowTab(window, "TabSheet6");
        Click(window, "RadioButton6");
        Find<QDateEdit>(window, "DateTimePicker3")->setDate(QDate(2015, 12, 31));
        Find<QDateEdit>(window, "DateTimePicker2")->setDate(QDate(2014, 1, 1));
        TypeAmount(window, QStringLiteral("100000"));
        const QString text = SaveAndRead(fixture, Find<QWidget>(window, "SheetButtonTabSheet6"));
        for (const char* shown : { "逾期利息计算书", "100000", "11638.61", "5483.75" })
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }

    void lprInterest()
    {
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        ShowTab(window, "TabSheetLpr");
        Find<QDateEdit>(window, "LprEnd")->setDate(QDate(2020, 1, 1));
        Find<QDateEdit>(window, "LprStart")->setDate(QDate(2019, 1, 1));
        TypeAmount(window, QStringLiteral("100000"));
        const QString text = SaveAndRead(fixture, Find<QWidget>(window, "SheetButtonTabSheetLpr"));
        for (const char* shown : { "LPR利息计算书", "100000", "4293.42" })
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }

    void deadline()
    {
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        ShowTab(window, "TabSheet2");
        TypeInto(Find<QLineEdit>(window, "Edit2"), QStringLiteral("93"));
        const QString text = SaveAndRead(fixture, Find<QWidget>(window, "SheetButtonTabSheet2"));
        for (const char* shown : { "期限计算书", "93", "2015年10月2日" })
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }

    void feeAllocation()
    {
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        TypeAmount(window, QStringLiteral("10000"));
        auto* dialog = Find<QDialog>(window, "frmfen");
        QString text;
        QVERIFY(WhileDialogOpen(Find<QWidget>(window, "SpeedButton11"), dialog, [&] {
            TypeInto(Find<QLineEdit>(dialog, "Edit1"), QStringLiteral("3333"));
            text = SaveAndRead(fixture, Find<QWidget>(dialog, "SheetButtonfrmfen"));
        }));
        for (const char* shown : { "诉讼费用负担计算书", "财产案件", "10000", "16.67", "33.34" })
            QVERIFY2(text.contains(QString::fromUtf8(shown)), shown);
    }

    void withoutAnAmountTheCommandSaysWhy()
    {
        WindowUnderTest fixture;
        Click(fixture.window.get(), "SheetButtonTabSheet1");
        QCOMPARE(fixture.platform.messages, QStringList { QStringLiteral("请先输入标的金额。") });
    }
};

QTEST_MAIN(CalculationSheetTest)
#include "calculation_sheet_test.moc"
