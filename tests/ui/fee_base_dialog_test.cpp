// SPDX-License-Identifier: Apache-2.0
#include "tests/ui/UiTestSupport.h"

#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <functional>

namespace {

// Exact texts the confirm test expects in the platform's message list after a refused save; a
// refusal adds one of them and nothing else.
const QString kNotANumber = QStringLiteral("出错，请确认输入的是小写数字。操作被退回。");
const QString kDivorceRange = QStringLiteral("离婚案件收费基数设定高于或低于法定数，操作被退回。");
const QString kPersonalityRange
    = QStringLiteral("人格权侵权案件收费基数设定高于或停低于法定数，操作被退回。");

// Owns a fresh main window per test, finds the fee-base dialog on it and, after one empty opening,
// keeps both edit boxes so tests can open, type and read settings through one object.
struct FeeBaseDialogDriver {
    FeeBaseDialogDriver()
        : form(fixture.window.get())
        , dialog(Find<QDialog>(form, "Form2"))
    {
        // The dialog makes its controls when it is first opened.
        WhileOpen([] {});
        divorce = Find<QLineEdit>(dialog, "Edit1");
        personality = Find<QLineEdit>(dialog, "Edit2");
    }

    // Passes the form's SpeedButtonjishu button, the dialog and body to WhileDialogOpen and
    // returns its result, which every caller wraps in QVERIFY.
    bool WhileOpen(const std::function<void()>& body)
    {
        return WhileDialogOpen(Find<QWidget>(form, "SpeedButtonjishu"), dialog, body);
    }

    // Clearing first makes each edit hold exactly the given text instead of appending to the
    // values loaded from settings; an empty string types nothing and leaves the edit empty.
    void Type(const QString& divorceText, const QString& personalityText)
    {
        for (auto [edit, text] :
            { std::pair { divorce, divorceText }, std::pair { personality, personalityText } }) {
            edit->clear();
            QTest::keyClicks(edit, text);
        }
    }

    // Reopens the set2 file on every call, so it sees the latest write, and reads key from section
    // qdv; -1 means key or file absent, the same -1 the data table uses for nothing stored.
    int Stored(std::string_view key) const
    {
        return quilvar::IniFile(fixture.SettingsPath("set2").toStdString()).ReadInteger("qdv", key, -1);
    }

    QString FeeBaseCaption() const { return Caption(form, "SpeedButtonjishu"); }

    // Declared before form and dialog so it is built first; their initializers read fixture.window
    // and would see an unbuilt window if this field moved below them.
    WindowUnderTest fixture;
    MainWindow* form;
    QDialog* dialog;
    QLineEdit* divorce = nullptr;
    QLineEdit* personality = nullptr;
};

} // namespace

class FeeBaseDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the fixed layout, then shows that keys only move between the two edits: Tab cycles
    // personality, divorce, personality, and neither Return nor Escape saves or closes.
    void theDialogAsBuiltTakesNoKeyboardCommands()
    {
        FeeBaseDialogDriver driver;
        QDialog* dialog = driver.dialog;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("起算基数设定"));
        QCOMPARE(dialog->size(), QSize(318, 219));
        QCOMPARE(dialog->font().pixelSize(), 15);
        QCOMPARE(Find<QGroupBox>(dialog, "GroupBox1")->title(), QString());
        QStringList captions;
        // Read in the order 1, 3, 2, 4 so each case name is followed by its allowed range.
        for (const char* name : { "Label1", "Label3", "Label2", "Label4" })
            captions << Find<QLabel>(dialog, name)->text();
        QCOMPARE(captions, (QStringList { "离婚案件", "(50-300)", "人格权侵权", "(100-500)" }));
        QCOMPARE(Find<QToolButton>(dialog, "SpeedButton1")->text(), QStringLiteral("确定修改"));
        QCOMPARE(Find<QToolButton>(dialog, "SpeedButton2")->text(), QStringLiteral("返回"));

        QVERIFY(driver.WhileOpen([&] {
            // The personality-right base comes first, and Tab never lands on a command.
            QCOMPARE(dialog->focusWidget(), driver.personality);
            QTest::keyClick(driver.personality, Qt::Key_Tab);
            QCOMPARE(dialog->focusWidget(), driver.divorce);
            QTest::keyClick(driver.divorce, Qt::Key_Tab);
            QCOMPARE(dialog->focusWidget(), driver.personality);

            // Valid values are typed so that, had Return pressed the confirm button, a settings
            // file would exist; the check after closing proves none was written.
            driver.Type(QStringLiteral("80"), QStringLiteral("200"));
            QTest::keyClick(driver.personality, Qt::Key_Return);
            QTest::keyClick(driver.personality, Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
        }));
        QVERIFY(!QFile::exists(driver.fixture.SettingsPath("set2")));
    }

    void confirm_data()
    {
        QTest::addColumn<QString>("divorce");
        QTest::addColumn<QString>("personality");
        QTest::addColumn<QString>("message"); // empty: none
        QTest::addColumn<bool>("saved");
        QTest::addColumn<int>("storedDivorce"); // -1: nothing stored
        QTest::addColumn<int>("storedPersonality");
        QTest::addColumn<QString>("caption");

        const QString defaults = QStringLiteral("离婚50元 人格权100元");
        QTest::newRow("lower bounds") << "50"
                                      << "100"
                                      << "" << true << 50 << 100 << defaults;
        QTest::newRow("upper bounds") << "300"
                                      << "500"
                                      << "" << true << 300 << 500 << "离婚300元 人格权500元";
        // A leading blank is accepted and stored as 80, while the trailing blank row below is
        // refused as not a number.
        QTest::newRow("leading blank") << " 80"
                                       << "200"
                                       << "" << true << 80 << 200 << "离婚80元 人格权200元";
        // Both hexadecimal forms are accepted: $50 is stored as 80 and 0x64 as 100.
        QTest::newRow("hexadecimal") << "$50"
                                     << "0x64"
                                     << "" << true << 80 << 100 << "离婚80元 人格权100元";
        QTest::newRow("divorce 49") << "49"
                                    << "100" << kDivorceRange << false << -1 << -1 << defaults;
        QTest::newRow("divorce 301") << "301"
                                     << "100" << kDivorceRange << false << -1 << -1 << defaults;
        QTest::newRow("personality 99") << "50"
                                        << "99" << kPersonalityRange << false << -1 << -1 << defaults;
        QTest::newRow("personality 501") << "300"
                                         << "501" << kPersonalityRange << false << -1 << -1 << defaults;
        // Both values are out of range but only the divorce message appears, so the divorce range
        // is checked first and one refusal shows one message.
        QTest::newRow("both out of range") << "40"
                                           << "600" << kDivorceRange << false << -1 << -1 << defaults;
        QTest::newRow("letter in divorce") << "8o"
                                           << "200" << kNotANumber << false << -1 << -1 << defaults;
        // 2OO holds the letter O; the not-a-number message wins over the divorce range error, so
        // both fields are parsed before either range is checked.
        QTest::newRow("letter beside a divorce out of range")
            << "40"
            << "2OO" << kNotANumber << false << -1 << -1 << defaults;
        QTest::newRow("trailing blank") << "80 "
                                        << "200" << kNotANumber << false << -1 << -1 << defaults;
        QTest::newRow("decimal point") << "80.0"
                                       << "200" << kNotANumber << false << -1 << -1 << defaults;
        // Blank or empty input is refused with no message at all, nothing is saved and the dialog
        // stays open.
        QTest::newRow("divorce blanks only") << "   "
                                             << "200"
                                             << "" << false << -1 << -1 << defaults;
        QTest::newRow("personality empty") << "80"
                                           << ""
                                           << "" << false << -1 << -1 << defaults;
    }

    // Types both values, presses confirm, then checks visibility, edit texts, messages, the
    // settings file and the form caption.
    void confirm()
    {
        QFETCH(QString, divorce);
        QFETCH(QString, personality);
        QFETCH(QString, message);
        QFETCH(bool, saved);
        QFETCH(int, storedDivorce);
        QFETCH(int, storedPersonality);
        QFETCH(QString, caption);

        FeeBaseDialogDriver driver;
        QVERIFY(driver.WhileOpen([&] {
            driver.Type(divorce, personality);
            Click(driver.dialog, "SpeedButton1");
            QCOMPARE(driver.dialog->isVisible(), !saved);
            // Refused or saved, the edits keep what was typed.
            QCOMPARE(driver.divorce->text(), divorce);
            QCOMPARE(driver.personality->text(), personality);
        }));
        // The row's message is the only one recorded; an empty message column means none at all.
        QCOMPARE(
            driver.fixture.platform.messages, message.isEmpty() ? QStringList() : QStringList { message });
        QVERIFY(driver.fixture.platform.errors.isEmpty());
        QCOMPARE(QFile::exists(driver.fixture.SettingsPath("set2")), saved);
        QCOMPARE(driver.Stored("lihun"), storedDivorce);
        QCOMPARE(driver.Stored("renge"), storedPersonality);
        QCOMPARE(driver.FeeBaseCaption(), caption);
    }

    void savedBasesAreUsedAtOnce()
    {
        FeeBaseDialogDriver driver;
        Find<QLineEdit>(driver.form, "edtBd")->insert(QStringLiteral("250000"));
        QVERIFY(driver.WhileOpen([&] {
            driver.Type(QStringLiteral("80"), QStringLiteral("200"));
            Click(driver.dialog, "SpeedButton1");
        }));
        QCOMPARE(driver.FeeBaseCaption(), QStringLiteral("离婚80元 人格权200元"));
        // For 250000 the defaults give 300.00 and 1350.00; raising the divorce base by 30 (50 to
        // 80) and the personality base by 100 (100 to 200) moves them to 330.00 and 1450.00.
        QCOMPARE(Find<QToolButton>(driver.form, "SpeedButton5")->text(), QStringLiteral("330.00"));
        QCOMPARE(Find<QToolButton>(driver.form, "SpeedButton6")->text(), QStringLiteral("1450.00"));
        QCOMPARE(driver.Stored("lihun"), 80);
        QCOMPARE(driver.Stored("renge"), 200);
        QVERIFY(driver.WhileOpen([&] {
            QCOMPARE(driver.divorce->text(), QStringLiteral("80"));
            QCOMPARE(driver.personality->text(), QStringLiteral("200"));
        }));
    }

    // The file has a comment line and mixed-case section and key names, yet the dialog reads 80
    // and 200; leaving by the return button or the close box must keep it byte for byte.
    void leavingWithoutSavingStoresNothing()
    {
        FeeBaseDialogDriver driver;
        const QString path = driver.fixture.SettingsPath("set2");
        const QByteArray content = "; bases\n[QDV]\nLihun = 80\nrenge=200\n";
        QVERIFY(WriteFile(path, content));
        QVERIFY(driver.WhileOpen([&] {
            QCOMPARE(driver.divorce->text(), QStringLiteral("80"));
            QCOMPARE(driver.personality->text(), QStringLiteral("200"));
            driver.Type(QStringLiteral("120"), QStringLiteral("300"));
            Click(driver.dialog, "SpeedButton2");
            QVERIFY(!driver.dialog->isVisible());
        }));
        // A byte-for-byte match means the file was not even rewritten with the same values.
        QCOMPARE(ReadFile(path), content);
        // The close box leaves the same way, and the typed values never come back.
        QVERIFY(driver.WhileOpen([&] {
            QCOMPARE(driver.divorce->text(), QStringLiteral("80"));
            driver.Type(QStringLiteral("150"), QStringLiteral("300"));
            driver.dialog->close();
        }));
        QCOMPARE(ReadFile(path), content);
        // A third opening still shows 80, so the text typed before closing was discarded.
        QVERIFY(driver.WhileOpen([&] { QCOMPARE(driver.divorce->text(), QStringLiteral("80")); }));
        QVERIFY(driver.fixture.platform.messages.isEmpty());
    }

    // A directory at the settings path makes the write fail; the error names the native-separator
    // path, the dialog stays open with the typed values and the caption keeps the defaults.
    void aFailedWriteIsShownAndKeepsTheDialogOpen()
    {
        FeeBaseDialogDriver driver;
        const QString path = driver.fixture.SettingsPath("set2");
        QVERIFY(QDir().mkpath(path));
        QVERIFY(driver.WhileOpen([&] {
            driver.Type(QStringLiteral("80"), QStringLiteral("200"));
            Click(driver.dialog, "SpeedButton1");
            QVERIFY(driver.dialog->isVisible());
            QCOMPARE(driver.fixture.platform.errors,
                QStringList { "Unable to write to " + QDir::toNativeSeparators(path) + "." });
            QCOMPARE(driver.divorce->text(), QStringLiteral("80"));
            QCOMPARE(driver.personality->text(), QStringLiteral("200"));
            Click(driver.dialog, "SpeedButton2");
        }));
        QVERIFY(driver.fixture.platform.messages.isEmpty());
        QCOMPARE(driver.FeeBaseCaption(), QStringLiteral("离婚50元 人格权100元"));
    }
};

QTEST_MAIN(FeeBaseDialogTest)
#include "fee_base_dialog_test.moc"
