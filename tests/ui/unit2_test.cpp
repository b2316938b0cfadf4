/*
 * Tests the fee-base dialog Form2, which is opened from the main form's SpeedButtonjishu and edits
 * the divorce and personality-right bases kept under qdv in set2. FeeBaseDialog holds a fresh
 * FormsUnderTest and opens the dialog once so that its edits exist. It also gives helpers to type
 * both bases, click a dialog button, read a stored base and read the main caption. Each test acts
 * inside WhileOpen, then checks the messages and errors gathered in forms.platform, the settings
 * file and the caption. Together the tests cover focus and keys, the range and number checks on
 * confirm, immediate use of saved bases, leaving without saving, and a failed write.
 */
#include "tests/ui/UiTestSupport.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Expected texts of the three refusals; confirm compares them with forms.platform.messages.
const QString kNotANumber = QStringLiteral("出错，请确认输入的是小写数字。操作被退回。");
const QString kDivorceRange = QStringLiteral("离婚案件收费基数设定高于或低于法定数，操作被退回。");
const QString kPersonalityRange
    = QStringLiteral("人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。");

// Fixture that bundles the forms, the fee-base dialog and its two base edits.
struct FeeBaseDialog {
    // The initialiser list reads forms, which is already built because it is declared before form
    // and dialog.
    FeeBaseDialog()
        : form(forms.form1.get())
        , dialog(Find<QDialog>(form, "Form2"))
    {
        // The dialog makes its controls when it is first opened.
        WhileOpen([] {});
        // The edits are looked up only after that first opening; until then divorce and
        // personality stay null.
        divorce = Find<QLineEdit>(dialog, "Edit1");
        personality = Find<QLineEdit>(dialog, "Edit2");
    }

    // Opens the dialog through SpeedButtonjishu, runs body while it is open and returns
    // WhileDialogOpen's result, which every test checks with QVERIFY.
    bool WhileOpen(const std::function<void()>& body)
    {
        return WhileDialogOpen(Find<QWidget>(form, "SpeedButtonjishu"), dialog, body);
    }

    // Clears and types each edit in turn, divorce first, so an edit's earlier text never mixes
    // with the new value.
    void Type(const QString& divorceText, const QString& personalityText)
    {
        for (auto [edit, text] :
            { std::pair { divorce, divorceText }, std::pair { personality, personalityText } }) {
            edit->clear();
            QTest::keyClicks(edit, text);
        }
    }

    void Click(const char* button) { QTest::mouseClick(Find<QWidget>(dialog, button), Qt::LeftButton); }

    // Reads a base from the qdv section of set2; -1 means the key is missing.
    int Stored(std::string_view key) const
    {
        return quilvar::IniFile(forms.SettingsPath("set2").toStdString()).ReadInteger("qdv", key, -1);
    }

    QString Caption() const { return Find<QToolButton>(form, "SpeedButtonjishu")->text(); }

    // Declared first so that it is constructed before form and dialog, whose initialisers read
    // forms.form1.
    FormsUnderTest forms;
    TForm1* form;
    QDialog* dialog;
    QLineEdit* divorce = nullptr;
    QLineEdit* personality = nullptr;
};

// Returns the file's bytes, or an empty array if the file cannot be opened.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class Unit2Test : public QObject {
    Q_OBJECT
private slots:
    void theDialogAsBuiltTakesNoKeyboardCommands()
    {
        FeeBaseDialog fixture;
        QDialog* dialog = fixture.dialog;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("起算基数设定"));
        QCOMPARE(dialog->size(), QSize(318, 219));
        QCOMPARE(dialog->font().pixelSize(), 15);
        QCOMPARE(Find<QGroupBox>(dialog, "GroupBox1")->title(), QString());
        QStringList captions;
        for (const char* name : { "Label1", "Label3", "Label2", "Label4" })
            captions << Find<QLabel>(dialog, name)->text();
        QCOMPARE(captions, (QStringList { "离婚案件", "(50-300)", "人格权侵权", "(100-500)" }));
        QCOMPARE(Find<QToolButton>(dialog, "SpeedButton1")->text(), QStringLiteral("确定修改"));
        QCOMPARE(Find<QToolButton>(dialog, "SpeedButton2")->text(), QStringLiteral("返回"));

        QVERIFY(fixture.WhileOpen([&] {
            // The personality-right base comes first, and Tab never lands on a command.
            QCOMPARE(dialog->focusWidget(), fixture.personality);
            QTest::keyClick(fixture.personality, Qt::Key_Tab);
            QCOMPARE(dialog->focusWidget(), fixture.divorce);
            QTest::keyClick(fixture.divorce, Qt::Key_Tab);
            QCOMPARE(dialog->focusWidget(), fixture.personality);

            fixture.Type(QStringLiteral("80"), QStringLiteral("200"));
            // Neither Return nor Escape confirms or closes, so the dialog stays open and set2 is
            // never written.
            QTest::keyClick(fixture.personality, Qt::Key_Return);
            QTest::keyClick(fixture.personality, Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
        }));
        QVERIFY(!QFile::exists(fixture.forms.SettingsPath("set2")));
    }

    void confirm_data()
    {
        QTest::addColumn<QString>("divorce");
        QTest::addColumn<QString>("personality");
        QTest::addColumn<QString>("message"); // empty: none
        // saved means the dialog closes and both bases are written; the two stored columns are
        // checked only when saved is true.
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("storedDivorce");
        QTest::addColumn<int>("storedPersonality");

        // 50 and 300, and 100 and 500, are accepted, so both ranges include their ends.
        QTest::newRow("lower bounds") << "50"
                                      << "100"
                                      << "" << true << 50 << 100;
        QTest::newRow("upper bounds") << "300"
                                      << "500"
                                      << "" << true << 300 << 500;
        // A leading blank is accepted, while a trailing blank further down is refused as not a
        // number.
        QTest::newRow("leading blank") << " 80"
                                       << "200"
                                       << "" << true << 80 << 200;
        // $50 and 0x64 are read as hexadecimal: 0x50 is 80 and 0x64 is 100.
        QTest::newRow("hexadecimal") << "$50"
                                     << "0x64"
                                     << "" << true << 80 << 100;
        QTest::newRow("divorce 49") << "49"
                                    << "100" << kDivorceRange << false << 0 << 0;
        QTest::newRow("divorce 301") << "301"
                                     << "100" << kDivorceRange << false << 0 << 0;
        QTest::newRow("personality 99") << "50"
                                        << "99" << kPersonalityRange << false << 0 << 0;
        QTest::newRow("personality 501") << "300"
                                         << "501" << kPersonalityRange << false << 0 << 0;
        // With both out of range only the divorce message appears, so the divorce base is checked
        // first.
        QTest::newRow("both out of range") << "40"
                                           << "600" << kDivorceRange << false << 0 << 0;
        QTest::newRow("letter in divorce") << "8o"
                                           << "200" << kNotANumber << false << 0 << 0;
        // 2OO holds the letter O. The number message wins over the out-of-range divorce 40, so
        // both texts are parsed before either range is checked.
        QTest::newRow("letter beside a divorce out of range") << "40"
                                                              << "2OO" << kNotANumber << false << 0 << 0;
        QTest::newRow("trailing blank") << "80 "
                                        << "200" << kNotANumber << false << 0 << 0;
        QTest::newRow("decimal point") << "80.0"
                                       << "200" << kNotANumber << false << 0 << 0;
        // Blank or empty input is refused silently: no message, nothing saved, and the dialog left
        // open.
        QTest::newRow("divorce blanks only") << "   "
                                             << "200"
                                             << "" << false << 0 << 0;
        QTest::newRow("personality empty") << "80"
                                           << ""
                                           << "" << false << 0 << 0;
    }

    void confirm()
    {
        QFETCH(QString, divorce);
        QFETCH(QString, personality);
        QFETCH(QString, message);
        QFETCH(bool, saved);
        QFETCH(int, storedDivorce);
        QFETCH(int, storedPersonality);

        FeeBaseDialog fixture;
        QVERIFY(fixture.WhileOpen([&] {
            fixture.Type(divorce, personality);
            fixture.Click("SpeedButton1");
            // A saved entry closes the dialog; a refused one keeps it open with both texts as they
            // were typed.
            QCOMPARE(fixture.dialog->isVisible(), !saved);
            if (!saved) {
                QCOMPARE(fixture.divorce->text(), divorce);
                QCOMPARE(fixture.personality->text(), personality);
            }
        }));
        // A refusal with a text gives exactly one message and every other row gives none; no row
        // records an error.
        QCOMPARE(
            fixture.forms.platform.messages, message.isEmpty() ? QStringList() : QStringList { message });
        QVERIFY(fixture.forms.platform.errors.isEmpty());
        if (saved) {
            QCOMPARE(fixture.Stored("lihun"), storedDivorce);
            QCOMPARE(fixture.Stored("renge"), storedPersonality);
            QCOMPARE(fixture.Caption(),
                QStringLiteral("离婚%1元 人格权%2元").arg(storedDivorce).arg(storedPersonality));
        } else {
            // A refusal writes no file and leaves the caption at the defaults 50 and 100.
            QVERIFY(!QFile::exists(fixture.forms.SettingsPath("set2")));
            QCOMPARE(fixture.Caption(), QStringLiteral("离婚50元 人格权100元"));
        }
    }

    void savedBasesAreUsedAtOnce()
    {
        FeeBaseDialog fixture;
        // The amount is set before the dialog opens, so fee results already exist and must change
        // once the new bases are saved.
        Find<QLineEdit>(fixture.form, "edtBd")->insert(QStringLiteral("250000"));
        QVERIFY(fixture.WhileOpen([&] {
            fixture.Type(QStringLiteral("80"), QStringLiteral("200"));
            fixture.Click("SpeedButton1");
        }));
        QCOMPARE(fixture.Caption(), QStringLiteral("离婚80元 人格权200元"));
        // These results are expected from the saved bases 80 and 200 without the form being
        // reactivated.
        QCOMPARE(Find<QToolButton>(fixture.form, "SpeedButton5")->text(), QStringLiteral("330.00"));
        QCOMPARE(Find<QToolButton>(fixture.form, "SpeedButton6")->text(), QStringLiteral("1450.00"));
        QCOMPARE(fixture.Stored("lihun"), 80);
        QCOMPARE(fixture.Stored("renge"), 200);
        // Reopening shows the stored bases in the edits.
        QVERIFY(fixture.WhileOpen([&] {
            QCOMPARE(fixture.divorce->text(), QStringLiteral("80"));
            QCOMPARE(fixture.personality->text(), QStringLiteral("200"));
        }));
    }

    void leavingWithoutSavingStoresNothing()
    {
        FeeBaseDialog fixture;
        const QString path = fixture.forms.SettingsPath("set2");
        // The key case and the blanks around = differ from what Stored reads, yet the dialog shows
        // 80 and 200, so reading ignores both.
        const QByteArray content = "; bases\n[QDV]\nLihun = 80\nrenge=200\n";
        WriteFile(path, content);
        QVERIFY(fixture.WhileOpen([&] {
            QCOMPARE(fixture.divorce->text(), QStringLiteral("80"));
            QCOMPARE(fixture.personality->text(), QStringLiteral("200"));
            fixture.Type(QStringLiteral("120"), QStringLiteral("300"));
            // SpeedButton2 leaves without saving and closes the dialog.
            fixture.Click("SpeedButton2");
            QVERIFY(!fixture.dialog->isVisible());
        }));
        // The file keeps every byte, the comment line included.
        QCOMPARE(ReadAll(path), content);
        // The close box leaves the same way, and the typed values never come back.
        QVERIFY(fixture.WhileOpen([&] {
            QCOMPARE(fixture.divorce->text(), QStringLiteral("80"));
            fixture.Type(QStringLiteral("150"), QStringLiteral("300"));
            fixture.dialog->close();
        }));
        QCOMPARE(ReadAll(path), content);
        QVERIFY(fixture.WhileOpen([&] { QCOMPARE(fixture.divorce->text(), QStringLiteral("80")); }));
        QVERIFY(fixture.forms.platform.messages.isEmpty());
    }

    void aFailedWriteIsShownAndKeepsTheDialogOpen()
    {
        FeeBaseDialog fixture;
        const QString path = fixture.forms.SettingsPath("set2");
        // A directory made at the set2 path makes the write fail.
        QVERIFY(QDir().mkpath(path));
        QVERIFY(fixture.WhileOpen([&] {
            fixture.Type(QStringLiteral("80"), QStringLiteral("200"));
            fixture.Click("SpeedButton1");
            QVERIFY(fixture.dialog->isVisible());
            // The failure is reported as one error naming the path; the dialog stays open and the
            // typed values stay for another try.
            QCOMPARE(fixture.forms.platform.errors, QStringList { "Unable to write to " + path + "." });
            QCOMPARE(fixture.divorce->text(), QStringLiteral("80"));
            QCOMPARE(fixture.personality->text(), QStringLiteral("200"));
            fixture.Click("SpeedButton2");
        }));
        QVERIFY(fixture.forms.platform.messages.isEmpty());
        // After the failed save the caption still shows the defaults 50 and 100.
        QCOMPARE(fixture.Caption(), QStringLiteral("离婚50元 人格权100元"));
    }
};

QTEST_MAIN(Unit2Test)
#include "unit2_test.moc"
