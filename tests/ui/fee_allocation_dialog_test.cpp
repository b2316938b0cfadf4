// SPDX-License-Identifier: Apache-2.0
#include "tests/ui/UiTestSupport.h"

#include <QClipboard>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Summary text when the shares add up to the fee. The leading and trailing blanks are part of the
// expected caption.
const QString kMatch = QStringLiteral(" 分项诉讼费与总诉讼费 相符！  ");
// Prefix of the summary when the rounded shares differ from the fee. The signed difference follows
// it, for example "-0.01" when the shares add up to 0.01 more than the fee.
const QString kDiffers = QStringLiteral(" 因四舍五入，总诉讼费与分项诉讼费之和相差");
const QString kInputError = QStringLiteral("数值输入有误！");
// Text of the parse failure for a lone "-". It lands in `platform.errors`, not in
// `platform.messages`.
const QString kLoneMinus = QStringLiteral("'-' is not a valid floating point value.");
// Base colour that every read-only row must show. Editable rows must be white.
const QColor kMoneyGreen(0xC0, 0xDC, 0xC0);

// Object names run "Edit1" to "Edit4". A separate control named plain "Edit" exists and stays
// hidden.
QLineEdit* Row(QDialog* dialog, int row)
{
    return Find<QLineEdit>(dialog, QByteArray("Edit").append(QByteArray::number(row)).constData());
}

// Replaces a row's text key by key, as the user does after selecting it all; an empty
// text is a Backspace.
void Type(QDialog* dialog, int row, const QString& text)
{
    QLineEdit* edit = Row(dialog, row);
    // Ctrl+A selects the whole row so that the keys replace it. Each key still sends its own
    // change, so "3333" passes through "3", "33" and "333" first.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
}

QStringList Rows(QDialog* dialog)
{
    QStringList texts;
    // Row texts in order 1 to 4, as the user sees them, unformatted for typed rows.
    for (int row = 1; row <= 4; ++row)
        texts << Row(dialog, row)->text();
    return texts;
}

QStringList Shares(QDialog* dialog)
{
    QStringList texts;
    // Share captions L1 to L4. They stay empty until some row has been typed into.
    for (const char* name : { "L1", "L2", "L3", "L4" })
        texts << Find<QToolButton>(dialog, name)->text();
    return texts;
}

QString Summary(QDialog* dialog)
{
    return Find<QLabel>(dialog, "StaticText1")->text();
}

// The numbers of the rows open for typing ("12": rows 1 and 2); a row whose colour does
// not match its state shows as "?".
QString OpenRows(QDialog* dialog)
{
    // A row counts as open when it is not read-only. With rows 1 and 2 editable and white, and 3
    // and 4 read-only and green, the result is "12".
    QString open;
    for (int row = 1; row <= 4; ++row) {
        const QLineEdit* edit = Row(dialog, row);
        const QColor colour = edit->palette().color(QPalette::Base);
        if (edit->isReadOnly() ? colour != kMoneyGreen : colour != QColor(Qt::white))
            open += QLatin1Char('?');
        else if (!edit->isReadOnly())
            open += QString::number(row);
    }
    return open;
}

// The real main window with the fee allocation dialog opened from one of its row names.
struct AllocationDriver {
    // `fixture` is declared before `form` and `dialog`, so it is built first and `fixture.window`
    // exists when they are initialised. Moving the field would break this.
    AllocationDriver()
        : form(fixture.window.get())
        , dialog(Find<QDialog>(form, "frmfen"))
    {
    }

    // Enters the amount on the main window as one paste, then opens the dialog.
    bool WhileOpen(const QString& amount, const char* opener, const std::function<void()>& body)
    {
        // Clearing and then inserting makes the amount arrive whole. It does not pass through
        // partial values the way typed keys would.
        auto* edtBd = Find<QLineEdit>(form, "edtBd");
        edtBd->clear();
        edtBd->insert(amount);
        // Returns false when the opener does not show the dialog, which is expected when no amount
        // is entered.
        return WhileDialogOpen(Find<QWidget>(form, opener), dialog, body);
    }

    WindowUnderTest fixture;
    MainWindow* form;
    QDialog* dialog;
};

} // namespace

class FeeAllocationDialogTest : public QObject {
    Q_OBJECT
private slots:
    // `fee` is the expected fee caption. The " 250000" row checks that a leading blank is still
    // accepted as an amount.
    void openedFromTheRowNames_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("half");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("fee"); // null: the dialog does not open

        QTest::newRow("property 10000") << "10000" << false << "SpeedButton11"
                                        << "50.00";
        QTest::newRow("property 10000 halved") << "10000" << true << "SpeedButton11"
                                               << "25.00";
        QTest::newRow("divorce 250000") << "250000" << false << "SpeedButton12"
                                        << "300.00";
        QTest::newRow("personality with a leading blank") << " 250000" << false << "SpeedButton13"
                                                          << "1350.00";
        QTest::newRow("no amount") << "" << false << "SpeedButton11" << QString();
    }

    void openedFromTheRowNames()
    {
        QFETCH(QString, amount);
        QFETCH(bool, half);
        QFETCH(QString, opener);
        QFETCH(QString, fee);

        AllocationDriver driver;
        Click(driver.form, half ? "RBhalf" : "RBall");
        // QCOMPARE inside the lambda returns only from the lambda. The failure is still recorded,
        // and `WhileDialogOpen` closes the dialog as usual.
        const bool opened = driver.WhileOpen(amount, opener.toLatin1().constData(), [&] {
            QCOMPARE(LabelText(driver.dialog, "LQDV"), fee);
            // The amount label shows the amount exactly as entered, leading blank included.
            QCOMPARE(LabelText(driver.dialog, "LBD"), amount);
            QCOMPARE(Rows(driver.dialog), (QStringList { "0", "0", "0", "0" }));
            QCOMPARE(Shares(driver.dialog), (QStringList { "", "", "", "" }));
            QCOMPARE(Summary(driver.dialog), QString());
            QCOMPARE(OpenRows(driver.dialog), QStringLiteral("1"));
        });
        // The dialog must open exactly for the rows that have a fee.
        QCOMPARE(opened, !fee.isNull());
        QVERIFY(driver.fixture.platform.messages.isEmpty() && driver.fixture.platform.errors.isEmpty());
    }

    void theDialogAsBuilt()
    {
        AllocationDriver driver;
        QDialog* dialog = driver.dialog;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("诉讼费负担"));
        QCOMPARE(dialog->size(), QSize(471, 329));
        QCOMPARE(dialog->font().pixelSize(), 16);
        // Neither the minimise button nor the maximise button may be present.
        QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Enter in a row is ordinary typing: it neither resets the rows nor closes the dialog.
        QVERIFY(driver.WhileOpen(QStringLiteral("10000"), "SpeedButton11", [&] {
            Type(dialog, 1, QStringLiteral("2500"));
            QTest::keyClick(Row(dialog, 1), Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            // Row 1 at 2500 of 10000 leaves the remainder, 7500.00, in row 2. Rows 3 and 4 show
            // 0.00.
            QCOMPARE(Rows(dialog), (QStringList { "2500", "7500.00", "0.00", "0.00" }));
            Click(driver.dialog, "BitBtn2");
            QVERIFY(!dialog->isVisible());
        }));
        // The controls, made at the first opening, stay for the next.
        QStringList captions;
        for (const char* name : { "Label3", "Label1" })
            captions << Find<QLabel>(dialog, name)->text();
        captions << Find<QGroupBox>(dialog, "GroupBox1")->title();
        for (const char* name : { "BitBtn1", "BitBtn2" })
            captions << Find<QPushButton>(dialog, name)->text();
        QCOMPARE(captions, (QStringList { "标的金额", "诉讼费", "拆分", "分项清零重算", "返回" }));
        QCOMPARE(Find<QLabel>(dialog, "StaticText1")->size(), QSize(421, 52));
        QCOMPARE(Find<QToolButton>(dialog, "L1")->toolTip(), QStringLiteral("点击复制结果"));
        QVERIFY(!Find<QLineEdit>(dialog, "Edit")->isVisible());
    }

    // `typing` steps are applied in order. `messages` and `errors` are the platform's full lists
    // after the dialog has closed.
    void allocations_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("half");
        QTest::addColumn<QStringList>("typing"); // "row:text", one after the other
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("shares");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<QString>("openRows");

        const QStringList none;
        // Fee 50.00. 3333 of 10000 is 16.665, shown as 16.67, and the remainder 6667 is 33.335,
        // shown as 33.34. Their sum, 50.01, is 0.01 over the fee.
        QTest::newRow("3333 of 10000, rounding both shares up")
            << "10000" << false << QStringList { "1:3333" }
            << QStringList { "3333", "6667.00", "0.00", "0.00" }
            << QStringList { "16.67", "33.34", "0.00", "0.00" } << kDiffers + "-0.01" << none << none << "12";
        QTest::newRow("2500 of 10000")
            << "10000" << false << QStringList { "1:2500" }
            << QStringList { "2500", "7500.00", "0.00", "0.00" }
            << QStringList { "12.50", "37.50", "0.00", "0.00" } << kMatch << none << none << "12";
        // Fee 2300.00 on 100000. 40%, 30%, 20% and the 10% remainder give 920, 690, 460 and 230,
        // which add up exactly. Row 4 holds the remainder and stays shut.
        QTest::newRow("three-row cascade")
            << "100000" << false << QStringList { "1:40000", "2:30000", "3:20000" }
            << QStringList { "40000", "30000", "20000", "10000.00" }
            << QStringList { "920.00", "690.00", "460.00", "230.00" } << kMatch << none << none << "123";
        // The remainder 3334 moves into row 3. Each share rounds to 16.67, so the total is 50.01.
        QTest::newRow("rows 1 and 2 at 3333") << "10000" << false << QStringList { "1:3333", "2:3333" }
                                              << QStringList { "3333", "3333", "3334.00", "0.00" }
                                              << QStringList { "16.67", "16.67", "16.67", "0.00" }
                                              << kDiffers + "-0.01" << none << none << "123";
        // The remainder of 1 gives 0.005, shown as 0.01. Together with three shares of 16.67 that
        // makes 50.02.
        QTest::newRow("rows 1 to 3 at 3333")
            << "10000" << false << QStringList { "1:3333", "2:3333", "3:3333" }
            << QStringList { "3333", "3333", "3333", "1.00" }
            << QStringList { "16.67", "16.67", "16.67", "0.01" } << kDiffers + "-0.02" << none << none
            << "123";
        // Halved fee 25.00. 1 of 10000 is 0.0025, shown as 0.00, and 9999 is 24.9975, shown as
        // 25.00, so the rounded shares still match.
        QTest::newRow("halved fee, a share under half a fen")
            << "10000" << true << QStringList { "1:1" } << QStringList { "1", "9999.00", "0.00", "0.00" }
            << QStringList { "0.00", "25.00", "0.00", "0.00" } << kMatch << none << none << "12";
        // With nothing left over, row 2 does not open.
        QTest::newRow("whole amount in row 1")
            << "10000" << false << QStringList { "1:10000" }
            << QStringList { "10000", "0.00", "0.00", "0.00" }
            << QStringList { "50.00", "0.00", "0.00", "0.00" } << kMatch << none << none << "1";
        QTest::newRow("row 1 back to 0")
            << "10000" << false << QStringList { "1:10000", "1:0" }
            << QStringList { "0", "10000.00", "0.00", "0.00" }
            << QStringList { "0.00", "50.00", "0.00", "0.00" } << kMatch << none << none << "12";
        // The empty text stays in row 1, and the other rows and shares keep the 3333 result.
        QTest::newRow("emptying row 1 changes nothing")
            << "10000" << false << QStringList { "1:3333", "1:" }
            << QStringList { "", "6667.00", "0.00", "0.00" }
            << QStringList { "16.67", "33.34", "0.00", "0.00" } << kDiffers + "-0.01" << none << none << "12";
        // 0.05 of 10000 is 0.00025, shown as 0.00, and 9999.95 is 49.99975, shown as 50.00. The
        // summary still reports a match.
        QTest::newRow("an exact split whose binary sum overshoots")
            << "10000" << false << QStringList { "1:0.05" }
            << QStringList { "0.05", "9999.95", "0.00", "0.00" }
            << QStringList { "0.00", "50.00", "0.00", "0.00" } << kMatch << none << none << "12";
        QTest::newRow("a fraction of a fen below zero")
            << "10000" << false << QStringList { "1:3333.335" }
            << QStringList { "3333.335", "6666.66", "0.01", "0.00" }
            << QStringList { "16.67", "33.33", "0.00", "0.00" } << kMatch << QStringList { kInputError }
            << none << "123";
        // A portion above the amount gives a negative remainder and share: 2760.00 minus 460.00 is
        // 2300.00. The input error is shown once, yet the summary reports a match.
        QTest::newRow("portion larger than the amount")
            << "100000" << false << QStringList { "1:120000" }
            << QStringList { "120000", "-20000.00", "0.00", "0.00" }
            << QStringList { "2760.00", "-460.00", "0.00", "0.00" } << kMatch << QStringList { kInputError }
            << none << "12";
        QTest::newRow("typing into row 2 while row 1 is empty")
            << "10000" << false << QStringList { "1:3333", "1:", "2:5" }
            << QStringList { "0", "10000.00", "0.00", "0.00" }
            << QStringList { "0.00", "50.00", "0.00", "0.00" } << kMatch << none << none << "12";
        QTest::newRow("emptied row 2 refilled before the new remainder")
            << "10000" << false << QStringList { "1:3333", "2:", "1:2500" }
            << QStringList { "2500", "7500.00", "0.00", "0.00" }
            << QStringList { "12.50", "37.50", "0.00", "0.00" } << kMatch << none << none << "12";
        // The parse failure leaves the other rows, the shares and the summary as they were before
        // any computation.
        QTest::newRow("lone minus in row 1")
            << "10000" << false << QStringList { "1:-" } << QStringList { "-", "0", "0", "0" }
            << QStringList { "", "", "", "" } << QString() << none << QStringList { kLoneMinus } << "1";
        QTest::newRow("lone minus in row 2 while row 1 is empty")
            << "10000" << false << QStringList { "1:3333", "1:", "2:-" }
            << QStringList { "0", "-", "0.00", "0.00" } << QStringList { "16.67", "33.34", "0.00", "0.00" }
            << kDiffers + "-0.01" << none << QStringList { kLoneMinus } << "12";
    }

    void allocations()
    {
        QFETCH(QString, amount);
        QFETCH(bool, half);
        QFETCH(QStringList, typing);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, shares);
        QFETCH(QString, summary);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, errors);
        QFETCH(QString, openRows);

        AllocationDriver driver;
        Click(driver.form, half ? "RBhalf" : "RBall");
        QVERIFY(driver.WhileOpen(amount, "SpeedButton11", [&] {
            for (const QString& step : typing) {
                // Everything after the first colon is typed, so "1:" empties row 1 with a
                // Backspace.
                const int colon = step.indexOf(QLatin1Char(':'));
                Type(driver.dialog, step.left(colon).toInt(), step.mid(colon + 1));
            }
            QCOMPARE(Rows(driver.dialog), rows);
            QCOMPARE(Shares(driver.dialog), shares);
            QCOMPARE(Summary(driver.dialog), summary);
            QCOMPARE(OpenRows(driver.dialog), openRows);
        }));
        QCOMPARE(driver.fixture.platform.messages, messages);
        QCOMPARE(driver.fixture.platform.errors, errors);
    }

    // A share button copies its caption only when it has one. The clipboard is seeded so that
    // "nothing copied" can be told apart.
    void aShareClickCopiesExactlyItsCaption()
    {
        AllocationDriver driver;
        QClipboard* clipboard = QGuiApplication::clipboard();
        QVERIFY(driver.WhileOpen(QStringLiteral("10000"), "SpeedButton11", [&] {
            clipboard->setText(QStringLiteral("before"));
            Click(driver.dialog, "L1");
            QCOMPARE(clipboard->text(), QStringLiteral("before")); // an empty share copies nothing
            Type(driver.dialog, 1, QStringLiteral("3333"));
            Click(driver.dialog, "L2");
            // The remainder's share of 33.335 is copied as its caption, 33.34, not the unrounded
            // value.
            QCOMPARE(clipboard->text(), QStringLiteral("33.34"));
            Click(driver.dialog, "L1");
            QCOMPARE(clipboard->text(), QStringLiteral("16.67"));
            Click(driver.dialog, "L4");
            QCOMPARE(clipboard->text(), QStringLiteral("0.00"));
        }));
    }

    // 250000 from SpeedButton11 gives a fee of 5050.00. 100000 and 50000 take 2020.00 and 1010.00,
    // and the remainder of 100000 takes 2020.00.
    void reopeningStartsAfreshWithTheNewFee()
    {
        AllocationDriver driver;
        QVERIFY(driver.WhileOpen(QStringLiteral("250000"), "SpeedButton11", [&] {
            QCOMPARE(LabelText(driver.dialog, "LQDV"), QStringLiteral("5050.00"));
            Type(driver.dialog, 1, QStringLiteral("100000"));
            Type(driver.dialog, 2, QStringLiteral("50000"));
            QCOMPARE(Shares(driver.dialog), (QStringList { "2020.00", "1010.00", "2020.00", "0.00" }));
            Click(driver.dialog, "BitBtn2");
        }));
        const auto reopened = [&] {
            QCOMPARE(LabelText(driver.dialog, "LQDV"), QStringLiteral("300.00"));
            QCOMPARE(Rows(driver.dialog), (QStringList { "0", "0", "0", "0" }));
            QCOMPARE(Shares(driver.dialog), (QStringList { "", "", "", "" }));
            QCOMPARE(OpenRows(driver.dialog), QStringLiteral("1"));
            // The reset's own row changes ran the handlers, which left the match text.
            QCOMPARE(Summary(driver.dialog), kMatch);
            Type(driver.dialog, 1, QStringLiteral("100000"));
            // With the new fee of 300.00, 100000 of 250000 gives 120.00, and the remainder of
            // 150000 gives 180.00.
            QCOMPARE(Shares(driver.dialog), (QStringList { "120.00", "180.00", "0.00", "0.00" }));
        };
        // Opened straight from SpeedButton12, so the main window's amount stays 250000.
        QVERIFY(WhileDialogOpen(Find<QWidget>(driver.form, "SpeedButton12"), driver.dialog, reopened));
        QVERIFY(driver.fixture.platform.messages.isEmpty() && driver.fixture.platform.errors.isEmpty());
    }

    // Two "-" are typed into an open row 2, and each is reported once. The "-" typed while row 2
    // is shut after the reset adds no error, which makes two in all.
    void theResetClearsALeftoverNonNumber()
    {
        AllocationDriver driver;
        QVERIFY(driver.WhileOpen(QStringLiteral("10000"), "SpeedButton11", [&] {
            Type(driver.dialog, 1, QStringLiteral("3333"));
            Type(driver.dialog, 2, QStringLiteral("-"));
            QCOMPARE(driver.fixture.platform.errors, QStringList { kLoneMinus });
            Click(driver.dialog, "BitBtn1");
            QCOMPARE(Rows(driver.dialog), (QStringList { "0", "0", "0", "0" }));
            QCOMPARE(Shares(driver.dialog), (QStringList { "", "", "", "" }));
            QCOMPARE(OpenRows(driver.dialog), QStringLiteral("1"));
            Type(driver.dialog, 2, QStringLiteral("-")); // row 2 is shut again
            // A shut row ignores the key, so its "0" stays.
            QCOMPARE(Row(driver.dialog, 2)->text(), QStringLiteral("0"));
            Type(driver.dialog, 1, QStringLiteral("3333"));
            Type(driver.dialog, 2, QStringLiteral("-"));
        }));
        // Left behind at closing, the stray sign does not stop the next opening's reset.
        QVERIFY(driver.WhileOpen(QStringLiteral("10000"), "SpeedButton12", [&] {
            QCOMPARE(Rows(driver.dialog), (QStringList { "0", "0", "0", "0" }));
            QCOMPARE(Shares(driver.dialog), (QStringList { "", "", "", "" }));
        }));
        QCOMPARE(driver.fixture.platform.errors, (QStringList { kLoneMinus, kLoneMinus }));
        QVERIFY(driver.fixture.platform.messages.isEmpty());
    }
};

QTEST_MAIN(FeeAllocationDialogTest)
#include "fee_allocation_dialog_test.moc"
