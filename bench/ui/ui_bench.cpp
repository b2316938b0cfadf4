// SPDX-License-Identifier: Apache-2.0
// Time from one key typed into the amount entry to the end of the recalculation it
// starts, on every calculator tab, from one change of the day count on the date tab, and
// from one key of the rate or multiplier on the ledger tab holding 500 entries.
// Runs on the offscreen platform; prints one table row per case.

#include "ui/MainWindow.h"
#include "ui/platform/Platform.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

template <class T> T* Child(QObject& root, const char* name)
{
    // findChild returns nullptr when no descendant has this type and objectName. The callers use
    // the result directly, so each name must exist in MainWindow.
    return root.findChild<T*>(QString::fromLatin1(name));
}

struct Case {
    const char* name;
    // Runs after the window is shown and before the edit's text is set, to select the tab and fix
    // the other inputs of the case.
    std::function<void(MainWindow&)> prepare;
    const char* editName; // the edit that takes the keys, or the editable list whose edit does
    const char* text; // its text before the keys
};

// 500 entries over 35 years as a spreadsheet's rows: a million lent on 1991-04-21, then
// every 25 days a repayment, or every third time another advance.
QString FiveHundredEntries()
{
    const QDate first(1991, 4, 21);
    // Each row holds a date, an amount and a kind, separated by tabs and ended by a newline. For
    // example, i = 3 gives 1991-04-21 plus 75 days as a 5000 advance.
    QString rows = first.toString(Qt::ISODate) + QStringLiteral("\t1000000\t借款\n");
    for (int i = 1; i < 500; ++i) {
        const bool advance = i % 3 == 0;
        rows += first.addDays(i * 25).toString(Qt::ISODate)
            + (advance ? QStringLiteral("\t5000\t借款\n") : QStringLiteral("\t2345.67\t还款\n"));
    }
    return rows;
}

void PasteLedger(MainWindow& form)
{
    auto* entries = Child<QWidget>(form, "LedgerEntries");
    // The end date is set before the paste, and the paste goes through Ctrl+V on the focused
    // entries widget, as a user would do it.
    Child<QDateEdit>(form, "LedgerEnd")->setDate(QDate(2026, 12, 31));
    QGuiApplication::clipboard()->setText(FiveHundredEntries());
    entries->setFocus();
    QTest::keyClick(entries, Qt::Key_V, Qt::ControlModifier);
}

QLineEdit* EditNamed(MainWindow& form, const char* name)
{
    // For an editable combo box, the keys go to its inner line edit.
    if (auto* list = Child<QComboBox>(form, name))
        return list->lineEdit();
    return Child<QLineEdit>(form, name);
}

struct Figures {
    double median, p90, max;
};

// Alternately appends a digit and deletes it: every key is one real change of the text.
Figures Measure(QLineEdit* edit, int keys)
{
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(keys));
    QElapsedTimer timer;
    for (int i = 0; i < keys; ++i) {
        // Even keys append and odd keys delete, so after an even number of keys the text is back
        // to its start.
        const bool append = i % 2 == 0;
        // QTest::keyClick delivers the key events before it returns, so the timer covers the work
        // done while handling them.
        timer.start();
        if (append)
            QTest::keyClick(edit, Qt::Key_7);
        else
            QTest::keyClick(edit, Qt::Key_Backspace);
        micros.push_back(static_cast<double>(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        // The quantile is taken by index, rounding down. With 2000 keys, micros.size() - 1 = 1999,
        // so 0.5 reads index 999 and 0.9 reads index 1799.
        return micros[static_cast<std::size_t>(q * static_cast<double>(micros.size() - 1))];
    };
    return { at(0.5), at(0.9), micros.back() };
}

} // namespace

int main(int argc, char* argv[])
{
    // This must be set before QApplication is constructed, because the platform plugin is chosen
    // then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The key count is at least 2, and a non-numeric argument makes atoi return 0, which becomes
    // 2.
    const int keys = argc > 1 ? std::max(2, std::atoi(argv[1])) : 2000;

    const auto tab = [](const char* name) {
        // Returns a prepare step that switches the "PageControl1" tab widget to the named page.
        return [name](MainWindow& form) {
            Child<QTabWidget>(form, "PageControl1")->setCurrentWidget(Child<QWidget>(form, name));
        };
    };
    const std::vector<Case> cases = {
        { "受理费 (acceptance fee)", tab("TabSheet1"), "edtBd", "1234567" },
        { "受理费, 大写 减半",
            [&](MainWindow& form) {
                tab("TabSheet1")(form);
                Child<QRadioButton>(form, "RBhalf")->click();
                Child<QRadioButton>(form, "RBda")->click();
            },
            "edtBd", "1234567" },
        { "申请费 (application fees)", tab("TabSheet5"), "edtBd", "1234567" },
        { "迟延利息 (delayed interest)",
            [&](MainWindow& form) {
                tab("TabSheet4")(form);
                Child<QDateEdit>(form, "DateTimePickerstart")->setDate(QDate(2014, 8, 1));
            },
            "edtBd", "1234567" },
        { "违约金, 月利率 (agreed rate)",
            [&](MainWindow& form) {
                tab("TabSheet6")(form);
                Child<QRadioButton>(form, "RadioButton2")->click();
                Child<QDateEdit>(form, "DateTimePicker2")->setDate(QDate(2014, 11, 22));
                Child<QLineEdit>(form, "Edit4")->setText(QStringLiteral("2"));
            },
            "edtBd", "1234567" },
        { "违约金, 基准利率 1991-04-21..2026-12-31",
            [&](MainWindow& form) {
                tab("TabSheet6")(form);
                Child<QRadioButton>(form, "RadioButton6")->click();
                Child<QDateEdit>(form, "DateTimePicker3")->setDate(QDate(2026, 12, 31));
                Child<QDateEdit>(form, "DateTimePicker2")->setDate(QDate(1991, 4, 21));
            },
            "edtBd", "1234567" },
        { "LPR利息 1991-04-21..2026-12-31, ×1.5",
            [&](MainWindow& form) {
                tab("TabSheetLpr")(form);
                Child<QDateEdit>(form, "LprEnd")->setDate(QDate(2026, 12, 31));
                Child<QDateEdit>(form, "LprStart")->setDate(QDate(1991, 4, 21));
                Child<QComboBox>(form, "LprMultiplier")->setCurrentIndex(2);
            },
            "edtBd", "1234567" },
        { "日期计算 (day count)", tab("TabSheet2"), "Edit2", "9" },
        { "还款冲抵 500 entries 1991-04-21..2026-12-31, 年利率 capped",
            [&](MainWindow& form) {
                tab("TabSheetLedger")(form);
                PasteLedger(form);
                Child<QCheckBox>(form, "LedgerCap")->setChecked(true);
                Child<QDateEdit>(form, "LedgerContractDate")->setDate(QDate(2019, 1, 1));
                Child<QDateEdit>(form, "LedgerFilingDate")->setDate(QDate(2021, 3, 1));
            },
            "LedgerRate", "24" },
        { "还款冲抵 500 entries 1991-04-21..2026-12-31, LPR ×1.5",
            [&](MainWindow& form) {
                tab("TabSheetLedger")(form);
                PasteLedger(form);
                Child<QComboBox>(form, "LedgerRateKind")->setCurrentIndex(2);
            },
            "LedgerLprMultiplier", "1.5" },
    };

    std::printf("| case | median µs | p90 µs | max µs |\n|---|---:|---:|---:|\n");
    SilentPlatform platform;
    for (const Case& c : cases) {
        // Each case gets a fresh settings directory and a fresh window, so no state from an
        // earlier case carries over. The form is declared after settings, so it is destroyed
        // before the directory is removed.
        QTemporaryDir settings;
        auto form = std::make_unique<MainWindow>(
            platform, WindowEnvironment { QDate(2026, 12, 15), settings.path().toStdString(), {} });
        form->show();
        c.prepare(*form);
        QLineEdit* edit = EditNamed(*form, c.editName);
        edit->setText(QString::fromLatin1(c.text));
        edit->setFocus();
        // end(false) moves the cursor to the end without selecting, so Key_7 appends rather than
        // replaces.
        edit->end(false);
        // Fifty keys is an even count, so the warm-up leaves the text as it was before the
        // measured run.
        Measure(edit, 50); // warm-up
        const Figures figures = Measure(edit, keys);
        std::printf("| %s | %.1f | %.1f | %.1f |\n", c.name, figures.median, figures.p90, figures.max);
    }
    return 0;
}
