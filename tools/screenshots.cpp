// SPDX-License-Identifier: Apache-2.0
// Renders the windows of the program with sample inputs into PNG files, so that the
// pictures in the README can be made again after any change:
//
//   xvfb-run -a build/release/bin/quilvar_screenshots docs/screenshots
//
// It uses a temporary settings directory and never touches the user's files.

#include "core/sheets/acceptance_fee_sheet.h"
#include "ui/MainWindow.h"
#include "ui/platform/Platform.h"
#include "ui/tabs/ReferenceTabs.h"
#include "ui/widgets/SheetDocument.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <iostream>

namespace {

// One picture to make: the file name under the output directory, the steps that set the window up,
// and optional text that is written as the settings file set before the window is built.
struct Scene {
    const char* file;
    // For a dialog scene this runs from a zero-delay timer inside the dialog's modal loop, so
    // QApplication::activeModalWidget() is the dialog that the opener showed.
    std::function<QWidget*(MainWindow&)> prepare; // returns the widget to grab
    // Written as it stands into the file set in the scene's fresh settings directory. Empty means
    // the window starts without that file.
    QByteArray holidaySettings = {};
    // For a dialog: the main-window command that opens it, after the amount below is typed.
    const char* dialogOpener = nullptr;
    // Typed into edtBd before prepare or the opener runs. Null leaves the entry as the window
    // built it.
    const char* amount = nullptr;
    // Shown before the amount is typed, so the amount is recalculated on that tab.
    const char* page = nullptr; // the tab that holds the opener, when not the first
};

// Searches all descendants by object name (findChild is recursive by default) and returns null
// when no object of that type and name exists.
template <class T> T* Child(QObject& root, const char* name)
{
    return root.findChild<T*>(QString::fromLatin1(name));
}

// Clearing announces an empty amount first. Each keystroke then goes through AmountBand's event
// filter and its changed signal as real typing would, so the showing tab recalculates after every
// character.
void TypeAmount(MainWindow& form, const char* amount)
{
    auto* edit = Child<QLineEdit>(form, "edtBd");
    edit->clear();
    QTest::keyClicks(edit, QString::fromUtf8(amount));
}

// Changing the current page emits currentChanged, which MainWindow::PageShown answers by building
// the page and recalculating it. Asking for the page already showing emits nothing.
void ShowTab(MainWindow& form, const char* name)
{
    Child<QTabWidget>(form, "PageControl1")->setCurrentWidget(Child<QWidget>(form, name));
}

// QTest clicks at the widget's centre, so a radio button is checked or a button triggered as by
// the user.
void Click(MainWindow& form, const char* name)
{
    QTest::mouseClick(Child<QWidget>(form, name), Qt::LeftButton);
}

// Sets the date directly rather than by keys, so the picker's change handling runs once with the
// whole date.
void SetDate(MainWindow& form, const char* name, QDate date)
{
    Child<QDateEdit>(form, name)->setDate(date);
}

// Unlike TypeAmount, the edit is emptied by a Backspace over its selection, which is a keystroke
// the edit handles, before the new text is typed key by key.
void TypeInto(QWidget& window, const char* name, const char* text)
{
    auto* edit = Child<QLineEdit>(window, name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromUtf8(text));
}

} // namespace

// Each scene gets its own MainWindow and temporary settings directory, so no scene's input or
// saved state reaches the next. A failed grab or save stops the run with status 1.
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quilvar"));
    // A relative default resolves against the working directory, so it suits a run from the source
    // tree.
    const QString outputDirectory
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    // A directory that cannot be made surfaces later as a failed save.
    QDir().mkpath(outputDirectory);

    const std::vector<Scene> scenes = {
        { "main-window.png",
            [](MainWindow& form) -> QWidget* {
                TypeAmount(form, "250000");
                return &form;
            } },
        { "acceptance-fee-digits.png",
            [](MainWindow& form) -> QWidget* {
                TypeAmount(form, "12345.67");
                return &form;
            } },
        { "acceptance-fee-capital-half.png",
            [](MainWindow& form) -> QWidget* {
                // Both options are chosen before the amount is typed, so the amount is computed
                // with both in effect.
                Click(form, "RBhalf");
                Click(form, "RBda");
                TypeAmount(form, "1234567.89");
                return &form;
            } },
        { "application-fee-digits.png",
            [](MainWindow& form) -> QWidget* {
                ShowTab(form, "TabSheet5");
                TypeAmount(form, "896000");
                return &form;
            } },
        { "application-fee-capital.png",
            [](MainWindow& form) -> QWidget* {
                ShowTab(form, "TabSheet5");
                Click(form, "RadioButton5");
                TypeAmount(form, "12345.67");
                return &form;
            } },
        { "delayed-interest.png",
            [](MainWindow& form) -> QWidget* {
                ShowTab(form, "TabSheet4");
                TypeAmount(form, "100000");
                SetDate(form, "DateTimePickerstart", QDate(2014, 8, 1));
                return &form;
            } },
        { "damages-agreed-rate.png",
            [](MainWindow& form) -> QWidget* {
                ShowTab(form, "TabSheet6");
                Click(form, "RadioButton2");
                SetDate(form, "DateTimePicker3", QDate(2015, 3, 1));
                SetDate(form, "DateTimePicker2", QDate(2014, 11, 22));
                TypeAmount(form, "100000");
                TypeInto(form, "Edit4", "2");
                return &form;
            } },
        { "damages-benchmark-rates.png",
            [](MainWindow& form) -> QWidget* {
                ShowTab(form, "TabSheet6");
                Click(form, "RadioButton6");
                SetDate(form, "DateTimePicker3", QDate(2015, 12, 31));
                SetDate(form, "DateTimePicker2", QDate(2014, 1, 1));
                TypeAmount(form, "100000");
                return &form;
            } },
        { "lpr-interest.png",
            [](MainWindow& form) -> QWidget* {
                ShowTab(form, "TabSheetLpr");
                SetDate(form, "LprEnd", QDate(2020, 1, 1));
                SetDate(form, "LprStart", QDate(2019, 1, 1));
                TypeAmount(form, "100000");
                return &form;
            } },
        { "ledger.png",
            [](MainWindow& form) -> QWidget* {
                // The ledger's worked example: 100000 lent, 20000 and 30000 repaid, 12 % a year.
                ShowTab(form, "TabSheetLedger");
                SetDate(form, "LedgerEnd", QDate(2022, 7, 1));
                TypeInto(form, "LedgerRate", "12");
                // The loop below writes rows 0 to 2 and makes row 3 current, so the table must
                // hold at least four rows once these two clicks are done.
                Click(form, "LedgerAdd");
                Click(form, "LedgerAdd");
                auto* entries = Child<QTableWidget>(form, "LedgerEntries");
                const char* const rows[][3] = { { "2021-01-01", "借款", "100000" },
                    { "2021-07-01", "还款", "20000" }, { "2022-01-01", "还款", "30000" } };
                for (int row = 0; row < 3; ++row) {
                    for (int column = 0; column < 3; ++column)
                        entries->item(row, column)->setText(QString::fromUtf8(rows[row][column]));
                }
                // Makes row 3 the current cell, so none of the three filled rows is drawn as
                // current in the picture.
                entries->setCurrentCell(3, 0);
                return &form;
            } },
        { "date-calculation.png",
            [](MainWindow& form) -> QWidget* {
                ShowTab(form, "TabSheet2");
                // The scene's holiday text is written before the window is built, so the date tab
                // counts with those holidays and working days.
                TypeInto(form, "Edit2", "93");
                return &form;
            },
            "[holiday]\nnum=7\n1=20151001\n2=20151002\n3=20151003\n4=20151004\n5=20151005\n6=20151006\n"
            "7=20151007\n[notholiday]\nnum=1\n1=20151010\n" },
        { "decree.png",
            [](MainWindow& form) -> QWidget* {
                ShowTab(form, "TabSheet8");
                return &form;
            } },
        { "fee-base-dialog.png",
            [](MainWindow&) -> QWidget* {
                // Runs inside the modal loop of the dialog that SpeedButtonjishu opened after
                // 250000 was typed.
                auto* dialog = QApplication::activeModalWidget();
                TypeInto(*dialog, "Edit1", "80");
                TypeInto(*dialog, "Edit2", "200");
                return dialog;
            },
            {}, "SpeedButtonjishu", "250000" },
        { "fee-allocation-dialog.png",
            [](MainWindow&) -> QWidget* {
                auto* dialog = QApplication::activeModalWidget();
                TypeInto(*dialog, "Edit1", "3333");
                TypeInto(*dialog, "Edit2", "3333");
                return dialog;
            },
            {}, "SpeedButton11", "10000" },
        { "other-fees-dialog.png", [](MainWindow&) -> QWidget* { return QApplication::activeModalWidget(); },
            {}, "OtherFeesTabSheet1", "1000000" },
        { "holiday-dialog.png",
            [](MainWindow&) -> QWidget* {
                auto* dialog = QApplication::activeModalWidget();
                // Each lookup is guarded: without the tree or a matching year item, the dialog is
                // pictured as it opens.
                if (auto* years = dialog->findChild<QTreeWidget*>(QStringLiteral("HolidayYears"))) {
                    // MatchStartsWith accepts any item whose text begins with the year caption,
                    // whatever follows it.
                    const auto found = years->findItems(QStringLiteral("2015年"), Qt::MatchStartsWith);
                    if (!found.isEmpty()) {
                        found.first()->setExpanded(true);
                        years->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
                    }
                }
                return dialog;
            },
            "; "
            "自己录入的日期\n[holiday]\nnum=3\n1=20151001\n2=20151002\n3=2015-10-05\n[notholiday]\nnum=1\n1="
            "20151010\n",
            "ImportHolidays", nullptr, "TabSheet2" },
        { "about.png",
            [](MainWindow& form) -> QWidget* {
                ShowTab(form, "TabSheet3");
                return &form;
            } },
    };

    // A single platform object serves every scene's window.
    SilentPlatform platform;
    for (const Scene& scene : scenes) {
        // Declared before the window, so the window is destroyed first and the directory is
        // removed after it, at the end of each pass.
        QTemporaryDir settings;
        if (!scene.holidaySettings.isEmpty()) {
            QFile file(QDir(settings.path()).filePath(QStringLiteral("set")));
            if (file.open(QIODevice::WriteOnly))
                file.write(scene.holidaySettings);
        }
        auto form = std::make_unique<MainWindow>(platform,
            WindowEnvironment { QDate(2015, 7, 1), settings.path().toStdString(), DefaultDataDirectory() });
        form->show();
        form->activateWindow();
        // Grabbing before exposure could capture a window that is not laid out. A timeout only
        // prints a warning, and the scene goes on.
        if (!QTest::qWaitForWindowExposed(form.get()))
            std::cerr << "the window was not exposed\n";
        // Sent by hand, so that MainWindow::Activate runs whether or not a window manager
        // activates the window. Activate shows the banner picture, focuses the amount and shows
        // the fee bases.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activate);
        if (scene.page != nullptr)
            ShowTab(*form, scene.page);
        if (scene.amount != nullptr)
            TypeAmount(*form, scene.amount);
        QPixmap picture;
        if (scene.dialogOpener != nullptr) {
            // A modal dialog: fill it in and take its picture from inside its own loop.
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (dialog == nullptr)
                    return;
                scene.prepare(*form);
                // Lets the typed text and any recalculation repaint before the grab.
                QApplication::processEvents();
                picture = dialog->grab();
                // Closing the dialog ends its modal loop, so the mouseClick below returns.
                dialog->reject();
            });
            QTest::mouseClick(Child<QWidget>(*form, scene.dialogOpener), Qt::LeftButton);
        } else {
            QWidget* target = scene.prepare(*form);
            QApplication::processEvents();
            picture = target->grab();
        }
        const QString path = QDir(outputDirectory).filePath(QString::fromLatin1(scene.file));
        // A null picture covers a dialog that never opened. Either failure ends the whole run, and
        // later files are not written.
        if (picture.isNull() || !picture.save(path)) {
            std::cerr << "cannot write " << path.toStdString() << '\n';
            return 1;
        }
        // Each written path is printed on its own line, in scene order.
        std::cout << path.toStdString() << '\n';
    }
    // The first page of the 受理费 calculation sheet, as it prints: A4 at 96 dots an inch,
    // the body within the sheet's margins.
    const quilvar::SheetOutcome sheet
        = quilvar::AcceptanceFeeSheet({ .amountText = "250000" }, quilvar::MakeDate(2015, 7, 1));
    const auto document = SheetDocument(*sheet.sheet);
    // 794 by 1123 is A4 at 96 dots an inch: 210 / 25.4 × 96 ≈ 793.7 and 297 / 25.4 × 96 ≈ 1122.5,
    // each rounded up.
    QImage page(794, 1123, QImage::Format_RGB32);
    page.fill(Qt::white);
    // The sheet's printable body in page pixels at 96 dots an inch, its top-left corner at the
    // margins.
    const QRectF body = SheetPageLayout().paintRectPixels(96);
    QPainter painter(&page);
    // Moves the origin to the body's corner, so the document, drawn from (0, 0), lands inside the
    // margins.
    painter.translate(body.topLeft());
    // The clip rectangle is one sheet page, so only the first page's contents are drawn.
    document->drawContents(&painter, QRectF(QPointF(0, 0), SheetPageSize()));
    painter.end();
    const QString sheetPath = QDir(outputDirectory).filePath(QStringLiteral("calculation-sheet.png"));
    if (!page.save(sheetPath)) {
        std::cerr << "cannot write " << sheetPath.toStdString() << '\n';
        return 1;
    }
    std::cout << sheetPath.toStdString() << '\n';
    return 0;
}
