// SPDX-License-Identifier: Apache-2.0
#include "tests/ui/UiTestSupport.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QToolButton>

class OtherFeesDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Each row opens the dialog from one fee tab after an amount is typed, and gives the captions
    // expected in OtherFee3, OtherFee4 and OtherFee11 along with the note under them.
    void openedFromEitherFeeTabWithTheAmountTyped_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("fees"); // IP with an amount, labour, bankruptcy
        QTest::addColumn<QString>("note");
        QTest::newRow("受理费, 1000000") << "TabSheet1"
                                         << "OtherFeesTabSheet1"
                                         << "1000000" << QStringList { "13800.00", "10.00", "6900.00" }
                                         << "按金额交纳的收费依标的金额1000000元计算。";
        QTest::newRow("申请费, 111640000") << "TabSheet5"
                                           << "OtherFeesTabSheet5"
                                           << "111640000" << QStringList { "600000.00", "10.00", "300000.00" }
                                           << "按金额交纳的收费依标的金额111640000元计算。";
        // With the entry left empty, the amount-based fees stay blank, the fixed 10.00 still shows
        // and the note asks for an amount instead.
        QTest::newRow("受理费, no amount")
            << "TabSheet1"
            << "OtherFeesTabSheet1"
            << "" << QStringList { "", "10.00", "" } << "在标的金额栏输入金额，即列出按金额交纳的收费。";
    }

    void openedFromEitherFeeTabWithTheAmountTyped()
    {
        QFETCH(QString, page);
        QFETCH(QString, opener);
        QFETCH(QString, amount);
        QFETCH(QStringList, fees);
        QFETCH(QString, note);
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        // The QByteArray made by toLatin1 lives until the end of the full expression, so constData
        // stays valid for the whole call.
        ShowTab(window, page.toLatin1().constData());
        TypeAmount(window, amount);
        auto* dialog = Find<QDialog>(window, "OtherFees");
        // The checks run in the callback while the dialog is open. A failing QCOMPARE returns only
        // from the lambda, so the checks after it in the lambda are left unrun.
        QVERIFY(WhileDialogOpen(Find<QWidget>(window, opener.toLatin1().constData()), dialog, [&] {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("其他收费标准"));
            QCOMPARE(Captions(dialog, { "OtherFee3", "OtherFee4", "OtherFee11" }), fees);
            QCOMPARE(LabelText(dialog, "OtherFeeName11"), QStringLiteral("破产案件"));
            QCOMPARE(LabelText(dialog, "OtherFeesAmountNote"), note);
            QVERIFY(LabelText(dialog, "OtherFeesRules").contains(QStringLiteral("第十八条")));
        }));
        // For every row, the empty amount included, opening the dialog must raise no platform
        // message or error.
        QVERIFY(fixture.platform.errors.isEmpty() && fixture.platform.messages.isEmpty());
    }

    void aFeeClickCopiesIt()
    {
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        TypeAmount(window, QStringLiteral("1000000"));
        auto* dialog = Find<QDialog>(window, "OtherFees");
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(WhileDialogOpen(Find<QWidget>(window, "OtherFeesTabSheet1"), dialog, [&] {
            clipboard->setText(QStringLiteral("before"));
            Click(dialog, "OtherFee1"); // a range: nothing to copy
            QCOMPARE(clipboard->text(), QStringLiteral("before"));
            // OtherFee11 holds a single figure, the same 6900.00 the first data row expects for
            // 1000000, and clicking it puts exactly that caption on the clipboard.
            Click(dialog, "OtherFee11");
            QCOMPARE(clipboard->text(), QStringLiteral("6900.00"));
        }));
    }
};

QTEST_MAIN(OtherFeesDialogTest)
#include "other_fees_dialog_test.moc"
