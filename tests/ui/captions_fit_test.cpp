// SPDX-License-Identifier: Apache-2.0
// Every caption of the window, its tabs and its dialogs shows whole: no label, button or
// tab cuts its text. CTest runs this at the scale factors 1, 1.5 and 2, where the fonts'
// hinting makes texts a little wider or narrower.

#include "tests/ui/UiTestSupport.h"
#include "ui/widgets/ScreenFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// What of root's visible, named controls cuts its caption, one line each.
QStringList Clipped(QWidget* root)
{
    QStringList clipped;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->wordWrap() && !label->text().isEmpty()) {
            // A label that wraps needs the height of its lines.
            if (label->heightForWidth(label->width()) > label->height())
                clipped << QStringLiteral("%1 \"%2\": %3 lines' height > %4")
                               .arg(label->objectName(), label->text())
                               .arg(label->heightForWidth(label->width()))
                               .arg(label->height());
        } else if (label && !label->text().isEmpty()) {
            const QFontMetrics metrics = label->fontMetrics();
            int widest = 0;
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            if (widest > label->contentsRect().width())
                clipped << QStringLiteral("%1 \"%2\": %3 > %4")
                               .arg(label->objectName(), label->text())
                               .arg(widest)
                               .arg(label->contentsRect().width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button && !button->text().isEmpty()) {
            if (button->sizeHint().width() > button->width())
                clipped << QStringLiteral("%1 \"%2\": %3 > %4")
                               .arg(button->objectName(), button->text())
                               .arg(button->sizeHint().width())
                               .arg(button->width());
        }
    }
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
        const int padding = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int tab = 0; tab < bar->count(); ++tab) {
            const int wanted = bar->fontMetrics().horizontalAdvance(bar->tabText(tab));
            if (wanted > bar->tabRect(tab).width() - padding)
                clipped << QStringLiteral("tab \"%1\": %2 > %3")
                               .arg(bar->tabText(tab))
                               .arg(wanted)
                               .arg(bar->tabRect(tab).width() - padding);
        }
    }
    return clipped;
}

// Where a window opens, frame included, lies within the screen's available area.
QString OffScreen(QWidget* window, const QString& where)
{
    const QRect available = window->screen()->availableGeometry();
    const QRect opened(window->pos(), window->size() + kFrameAllowance);
    if (available.contains(opened))
        return {};
    return QStringLiteral("%1 opens at %2,%3 %4x%5 beyond the screen's %6x%7")
        .arg(where)
        .arg(opened.x())
        .arg(opened.y())
        .arg(opened.width())
        .arg(opened.height())
        .arg(available.width())
        .arg(available.height());
}

} // namespace

class CaptionsFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyTabAndDialogShowsItsCaptionsWhole()
    {
        WindowUnderTest fixture(QDate(2015, 7, 1));
        MainWindow* window = fixture.window.get();
        QStringList clipped;
        const auto check = [&](QWidget* root, const QString& where) {
            for (const QString& line : Clipped(root))
                clipped << where + QStringLiteral(": ") + line;
        };

        // Every window within the screen, whatever the scale: the offscreen screen is 800 x 600
        // pixels, 400 x 300 at 2x, smaller than the window itself.
        if (const QString off = OffScreen(window, QStringLiteral("Form1")); !off.isEmpty())
            clipped << off;

        // The longest texts each tab shows: capital numerals, the date tab's refusal.
        Click(window, "RBda");
        Click(window, "RBhalf");
        TypeAmount(window, QStringLiteral("12345678.91"));
        check(window, QStringLiteral("受理费"));
        for (const char* page :
            { "TabSheet5", "TabSheet4", "TabSheet6", "TabSheetLpr", "TabSheet8", "TabSheet3" }) {
            ShowTab(window, page);
            check(window, QString::fromLatin1(page));
        }
        // The longest interval the LPR tab can show: every day of the date fields' range.
        ShowTab(window, "TabSheetLpr");
        Find<QDateEdit>(window, "LprStart")->setDate(QDate(1900, 1, 1));
        Find<QDateEdit>(window, "LprEnd")->setDate(QDate(9999, 12, 31));
        check(window, QStringLiteral("LPR利息, 1900-01-01 to 9999-12-31"));
        // The LPR tab's situation with the most captions: private lending and its two dates.
        ShowTab(window, "TabSheetLpr");
        Find<QComboBox>(window, "LprScenario")->setCurrentIndex(2);
        check(window, QStringLiteral("LPR利息, 民间借贷利率上限"));

        // The ledger with every control it can show: the LPR's options, the cap's dates and
        // the result of an overpayment.
        ShowTab(window, "TabSheetLedger");
        Find<QComboBox>(window, "LedgerRateKind")->setCurrentIndex(2);
        Find<QCheckBox>(window, "LedgerCap")->setChecked(true);
        Find<QComboBox>(window, "LedgerLprTier")->setCurrentIndex(2);
        Find<QDateEdit>(window, "LedgerEnd")->setDate(QDate(2015, 7, 1));
        QGuiApplication::clipboard()->setText(QStringLiteral("2015-01-01\t100000\n2015-02-01\t-200000\n"));
        QTest::keyClick(Find<QWidget>(window, "LedgerEntries"), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(Find<QWidget>(window, "LedgerCredit")->isVisible());
        check(window, QStringLiteral("还款冲抵"));
        Find<QComboBox>(window, "LedgerRateKind")->setCurrentIndex(1);
        check(window, QStringLiteral("还款冲抵, a daily rate"));

        ShowTab(window, "TabSheet2");
        TypeInto(
            Find<QLineEdit>(window, "Edit2"), QStringLiteral("4")); // a Sunday: the roll-over with its remark
        check(window, QStringLiteral("日期计算"));
        Find<QDateEdit>(window, "GGdate")->setDate(QDate(2015, 6, 1));
        check(window, QStringLiteral("日期计算, a deadline before the start"));

        ShowTab(window, "TabSheet1");
        for (const auto& [opener, dialog] : { std::pair { "SpeedButtonjishu", "Form2" },
                 std::pair { "SpeedButton11", "frmfen" }, std::pair { "OtherFeesTabSheet1", "OtherFees" } }) {
            auto* shown = Find<QDialog>(window, dialog);
            QVERIFY(WhileDialogOpen(Find<QWidget>(window, opener), shown, [&] {
                check(shown, QString::fromLatin1(dialog));
                if (const QString off = OffScreen(shown, QString::fromLatin1(dialog)); !off.isEmpty())
                    clipped << off;
            }));
        }
        ShowTab(window, "TabSheet2");
        auto* holidays = Find<QDialog>(window, "HolidayDialog");
        QVERIFY(WhileDialogOpen(Find<QWidget>(window, "ImportHolidays"), holidays, [&] {
            check(holidays, "HolidayDialog");
            if (const QString off = OffScreen(holidays, QStringLiteral("HolidayDialog")); !off.isEmpty())
                clipped << off;
        }));
        // The calculation sheet's preview, the largest window of all.
        ShowTab(window, "TabSheet1");
        auto* preview = Find<QDialog>(window, "SheetPreview");
        QVERIFY(WhileDialogOpen(Find<QWidget>(window, "SheetButtonTabSheet1"), preview, [&] {
            check(preview, QStringLiteral("SheetPreview"));
            if (const QString off = OffScreen(preview, QStringLiteral("SheetPreview")); !off.isEmpty())
                clipped << off;
        }));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(CaptionsFitTest)
#include "captions_fit_test.moc"
