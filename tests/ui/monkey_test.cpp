// SPDX-License-Identifier: Apache-2.0
// Random use of the whole program: keys, pastes, clicks, tab switches and date changes on
// every tab and in both dialogs. Nothing may crash, hang or let an exception into Qt,
// and afterwards the window must still compute. QUILVAR_MONKEY_STEPS and
// QUILVAR_MONKEY_SEED change the length and the seed of the run.

#include "tests/ui/UiTestSupport.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <random>

namespace {

const QStringList kPastes = {
    QString(5000, QLatin1Char('9')),
    QStringLiteral("1e308"),
    QStringLiteral("1e309"),
    QStringLiteral("-1e308"),
    QStringLiteral("-0"),
    QStringLiteral("nan"),
    QStringLiteral("inf"),
    QStringLiteral("１２３４５"),
    QStringLiteral("12元"),
    QStringLiteral("\t\r\n\x01\x7f"),
    QStringLiteral(" 100 "),
    QStringLiteral("0x7fffffff"),
    QStringLiteral("$80000000"),
    QStringLiteral("2147483647"),
    QStringLiteral("-2147483648"),
    QStringLiteral("99999999999"),
    QStringLiteral("0.005"),
    QStringLiteral("3333.335"),
    QStringLiteral("1e-400"),
    QStringLiteral(".5"),
    QStringLiteral("5."),
    QStringLiteral("-"),
    QString(),
};

// The main window's commands that open a modal dialog.
const QStringList kModalCommands = { "SpeedButtonjishu", "SpeedButton11", "SpeedButton12", "SpeedButton13",
    "OtherFeesTabSheet1", "OtherFeesTabSheet5", "ImportHolidays", "HolidayNotice", "NoticesLink",
    "SheetButtonTabSheet1", "SheetButtonTabSheet5", "SheetButtonTabSheet4", "SheetButtonTabSheet6",
    "SheetButtonTabSheetLpr", "SheetButtonTabSheet2" };

const Qt::Key kKeys[] = { Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_5, Qt::Key_9, Qt::Key_Period,
    Qt::Key_Minus, Qt::Key_E, Qt::Key_A, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Delete,
    Qt::Key_Return, Qt::Key_Home, Qt::Key_End };

class Monkey {
public:
    explicit Monkey(unsigned seed)
        : random_(seed)
    {
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // A widget inside one that lets the mouse through (the month calendar) is out of a
    // user's reach.
    static bool Reachable(QWidget* widget)
    {
        for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
            if (w->testAttribute(Qt::WA_TransparentForMouseEvents))
                return false;
        return widget->isVisible() && widget->isEnabled();
    }

    template <class T> T* PickVisible(QWidget* root)
    {
        QList<T*> candidates;
        for (T* widget : root->findChildren<T*>())
            if (Reachable(widget))
                candidates << widget;
        return candidates.isEmpty() ? nullptr : candidates[Pick(static_cast<int>(candidates.size()))];
    }

    // One random action inside a window; the main window's own modal commands are left to
    // the caller, which knows how to answer them.
    void Act(QWidget* window)
    {
        switch (Pick(6)) {
        case 0:
        case 1:
            if (auto* edit = PickVisible<QLineEdit>(window); edit && !edit->isReadOnly())
                QTest::keyClick(edit, kKeys[Pick(static_cast<int>(std::size(kKeys)))]);
            break;
        case 2:
            if (auto* edit = PickVisible<QLineEdit>(window); edit && !edit->isReadOnly()) {
                if (Pick(2) == 0)
                    edit->selectAll();
                edit->insert(kPastes[Pick(static_cast<int>(kPastes.size()))]);
            }
            break;
        case 3:
            if (auto* button = PickVisible<QRadioButton>(window))
                QTest::mouseClick(button, Qt::LeftButton);
            break;
        case 4:
            if (auto* picker = PickVisible<QDateEdit>(window)) {
                static const QDate dates[] = { QDate(1900, 1, 1), QDate(1991, 4, 20), QDate(1991, 4, 21),
                    QDate(2015, 6, 28), QDate(2016, 2, 29), QDate(2026, 12, 31), QDate(9999, 12, 31) };
                picker->setDate(Pick(3) == 0 ? dates[Pick(static_cast<int>(std::size(dates)))]
                                             : QDate(2015, 1, 1).addDays(Pick(4000) - 2000));
            }
            break;
        default:
            if (auto* button = PickVisible<QToolButton>(window);
                button && !kModalCommands.contains(button->objectName()))
                QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
    }

private:
    std::mt19937 random_;
};

int EnvironmentNumber(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomUseBreaksNothing()
    {
        const int steps = EnvironmentNumber("QUILVAR_MONKEY_STEPS", 20000);
        const auto seed = static_cast<unsigned>(EnvironmentNumber("QUILVAR_MONKEY_SEED", 20261215));
        WindowUnderTest fixture;
        MainWindow* form = fixture.window.get();
        QVERIFY(WriteFile(fixture.SettingsPath("set"),
            "[holiday]\nnum=3\n1=20151001\n2=x\n3=20151003\n[notholiday]\nnum=1\n1=20151010\n"));
        auto* pages = Find<QTabWidget>(form, "PageControl1");
        Monkey monkey(seed);
        int dialogsOpened = 0;
        // A dialog that opens from a control not known to open one would wait forever for
        // an answer: it is closed at once and the test fails.
        bool expectingDialog = false;
        QString unexpectedDialog;
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && !expectingDialog) {
                unexpectedDialog = dialog->objectName();
                dialog->reject();
            }
        });
        guard.start(20);
        for (int step = 0; step < steps; ++step) {
            const int choice = monkey.Pick(100);
            if (choice < 8) {
                pages->setCurrentIndex(monkey.Pick(pages->count()));
            } else if (choice < 10) {
                // The commands that open a modal dialog on the page showing.
                QList<QWidget*> openers;
                for (const QString& name : kModalCommands) {
                    auto* opener = form->findChild<QWidget*>(name);
                    if (opener != nullptr && Monkey::Reachable(opener))
                        openers << opener;
                }
                if (openers.isEmpty())
                    continue;
                // The fee base and allocation commands open modal dialogs: act inside them,
                // then close them.
                const int actions = monkey.Pick(40);
                QTimer::singleShot(0, [&monkey, actions, &dialogsOpened] {
                    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (dialog == nullptr)
                        return;
                    ++dialogsOpened;
                    for (int i = 0; i < actions && dialog->isVisible(); ++i) {
                        if (auto* edit = monkey.PickVisible<QLineEdit>(dialog); edit && monkey.Pick(8) == 0)
                            edit->clear();
                        monkey.Act(dialog);
                    }
                    if (dialog->isVisible())
                        dialog->reject();
                });
                expectingDialog = true;
                QTest::mouseClick(openers[monkey.Pick(static_cast<int>(openers.size()))], Qt::LeftButton);
                expectingDialog = false;
                QApplication::processEvents();
            } else {
                monkey.Act(form);
            }
            if (QApplication::activeModalWidget() != nullptr)
                QFAIL("a dialog stayed open");
            if (!unexpectedDialog.isNull())
                QFAIL(qPrintable("a dialog opened from an unexpected control: " + unexpectedDialog));
        }
        for (const QString& error : fixture.platform.errors)
            QVERIFY2(error.endsWith(QLatin1Char('.')), qPrintable(error));
        qInfo("%d steps, %d dialogs, %lld messages, %lld errors", steps, dialogsOpened,
            static_cast<long long>(fixture.platform.messages.size()),
            static_cast<long long>(fixture.platform.errors.size()));

        // The window still answers.
        pages->setCurrentIndex(0);
        Find<QRadioButton>(form, "RBall")->click();
        Find<QRadioButton>(form, "RBxiao")->click();
        auto* amount = Find<QLineEdit>(form, "edtBd");
        QTest::keyClick(amount, Qt::Key_Return);
        QTest::keyClicks(amount, QStringLiteral("100000"));
        QCOMPARE(Find<QToolButton>(form, "SpeedButton3")->text(), QStringLiteral("2300.00"));
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
