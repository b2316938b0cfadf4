// SPDX-License-Identifier: Apache-2.0
// The names and classes of every control of the window and of both dialogs. Tests,
// screen readers and outside acceptance drivers find the controls by these names, so a
// control renamed, retyped or moved to another parent by mistake fails here.

#include "tests/ui/UiTestSupport.h"

#include <QDialog>
#include <QTabBar>
#include <QTabWidget>
#include <tuple>

namespace {

// "path class", the path through the named parents as findChild from the window sees them.
// Qt's own inner widgets (qt_*, the tab bar's scroll buttons) are not ours to name.
QStringList NamedControls(QWidget* root)
{
    // Returns one sorted line per named widget under root, root included, each line being the
    // slash-joined chain of named ancestors, a space and the Qt class name. The test compares the
    // whole list at once, so any control that is added, removed, renamed, retyped or given another
    // parent shows up as a difference.
    QStringList controls;
    // findChildren searches recursively by default, so it reaches controls nested in frames and
    // group boxes and the dialogs parented to the window, not only direct children.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out the object it is called on, so the root is added by hand; this gives
    // the list its "Form1 MainWindow" row.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName();
        // Only the entry itself is dropped here; the same tests on ancestors are made separately
        // below. A widget of ours placed directly on a tab bar would vanish from the list just as
        // the scroll arrows do.
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))
            || qobject_cast<QTabBar*>(widget->parentWidget()) != nullptr)
            continue;
        // The path starts as the widget's own name and grows leftwards as each named ancestor is
        // prepended.
        QString path = name;
        // Parents are followed through parentWidget, so a dialog created with the window as its
        // parent lists under Form1, as in "Form1/Form2/GroupBox1/Edit1". The walk stops only at a
        // widget that has no parent.
        for (QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget()) {
            // Unnamed and qt_ ancestors add no segment, but the walk goes on past them. A page
            // therefore sits directly under its tab widget ("Form1/PageControl1/TabSheet1") even
            // though QTabWidget keeps its pages in an internal stacked widget between the two.
            // Adding an unnamed wrapper changes nothing here, while naming one changes every path
            // below it.
            if (!parent->objectName().isEmpty() && !parent->objectName().startsWith(QLatin1String("qt_")))
                path.prepend(parent->objectName() + QLatin1Char('/'));
        }
        // className names the most derived class that has its own meta-object, which is why
        // ResultSlot or PlainFocusLineEdit appear by name. A subclass declared without Q_OBJECT
        // would report its nearest base with one instead.
        controls << path + QLatin1Char(' ') + QString::fromLatin1(widget->metaObject()->className());
    }
    // findChildren returns widgets in creation order, and that order shifts whenever construction
    // code is reordered; sorting makes the result depend only on the set of entries. The sort is
    // case-sensitive, so "OtherFee10" precedes "OtherFee2" and "UpDown1" precedes "fromCalendar",
    // the order kControls is written in.
    controls.sort();
    return controls;
}

// clang-format off
const QStringList kControls = {
    "Form1 MainWindow",
    "Form1/Form2 FeeBaseDialog",
    "Form1/Form2/GroupBox1 QGroupBox",
    "Form1/Form2/GroupBox1/Edit1 QLineEdit",
    "Form1/Form2/GroupBox1/Edit2 QLineEdit",
    "Form1/Form2/GroupBox1/Label1 QLabel",
    "Form1/Form2/GroupBox1/Label2 QLabel",
    "Form1/Form2/GroupBox1/Label3 QLabel",
    "Form1/Form2/GroupBox1/Label4 QLabel",
    "Form1/Form2/SpeedButton1 QToolButton",
    "Form1/Form2/SpeedButton2 QToolButton",
    "Form1/HolidayDialog HolidayDialog",
    "Form1/HolidayDialog/HolidayCheckSummary QLabel",
    "Form1/HolidayDialog/HolidayClose QPushButton",
    "Form1/HolidayDialog/HolidayImport QPushButton",
    "Form1/HolidayDialog/HolidayRepair QPushButton",
    "Form1/HolidayDialog/HolidaySkipped QPlainTextEdit",
    "Form1/HolidayDialog/HolidaySource QLabel",
    "Form1/HolidayDialog/HolidayStatus QLabel",
    "Form1/HolidayDialog/HolidaySummary QLabel",
    "Form1/HolidayDialog/HolidayYears QTreeWidget",
    "Form1/OtherFees OtherFeesDialog",
    "Form1/OtherFees/OtherFee1 ResultSlot",
    "Form1/OtherFees/OtherFee10 ResultSlot",
    "Form1/OtherFees/OtherFee11 ResultSlot",
    "Form1/OtherFees/OtherFee12 ResultSlot",
    "Form1/OtherFees/OtherFee13 ResultSlot",
    "Form1/OtherFees/OtherFee14 ResultSlot",
    "Form1/OtherFees/OtherFee15 ResultSlot",
    "Form1/OtherFees/OtherFee16 ResultSlot",
    "Form1/OtherFees/OtherFee17 ResultSlot",
    "Form1/OtherFees/OtherFee2 ResultSlot",
    "Form1/OtherFees/OtherFee3 ResultSlot",
    "Form1/OtherFees/OtherFee4 ResultSlot",
    "Form1/OtherFees/OtherFee5 ResultSlot",
    "Form1/OtherFees/OtherFee6 ResultSlot",
    "Form1/OtherFees/OtherFee7 ResultSlot",
    "Form1/OtherFees/OtherFee8 ResultSlot",
    "Form1/OtherFees/OtherFee9 ResultSlot",
    "Form1/OtherFees/OtherFeeName1 QLabel",
    "Form1/OtherFees/OtherFeeName10 QLabel",
    "Form1/OtherFees/OtherFeeName11 QLabel",
    "Form1/OtherFees/OtherFeeName12 QLabel",
    "Form1/OtherFees/OtherFeeName13 QLabel",
    "Form1/OtherFees/OtherFeeName14 QLabel",
    "Form1/OtherFees/OtherFeeName15 QLabel",
    "Form1/OtherFees/OtherFeeName16 QLabel",
    "Form1/OtherFees/OtherFeeName17 QLabel",
    "Form1/OtherFees/OtherFeeName2 QLabel",
    "Form1/OtherFees/OtherFeeName3 QLabel",
    "Form1/OtherFees/OtherFeeName4 QLabel",
    "Form1/OtherFees/OtherFeeName5 QLabel",
    "Form1/OtherFees/OtherFeeName6 QLabel",
    "Form1/OtherFees/OtherFeeName7 QLabel",
    "Form1/OtherFees/OtherFeeName8 QLabel",
    "Form1/OtherFees/OtherFeeName9 QLabel",
    "Form1/OtherFees/OtherFeeStandard1 QLabel",
    "Form1/OtherFees/OtherFeeStandard10 QLabel",
    "Form1/OtherFees/OtherFeeStandard11 QLabel",
    "Form1/OtherFees/OtherFeeStandard12 QLabel",
    "Form1/OtherFees/OtherFeeStandard13 QLabel",
    "Form1/OtherFees/OtherFeeStandard14 QLabel",
    "Form1/OtherFees/OtherFeeStandard15 QLabel",
    "Form1/OtherFees/OtherFeeStandard16 QLabel",
    "Form1/OtherFees/OtherFeeStandard17 QLabel",
    "Form1/OtherFees/OtherFeeStandard2 QLabel",
    "Form1/OtherFees/OtherFeeStandard3 QLabel",
    "Form1/OtherFees/OtherFeeStandard4 QLabel",
    "Form1/OtherFees/OtherFeeStandard5 QLabel",
    "Form1/OtherFees/OtherFeeStandard6 QLabel",
    "Form1/OtherFees/OtherFeeStandard7 QLabel",
    "Form1/OtherFees/OtherFeeStandard8 QLabel",
    "Form1/OtherFees/OtherFeeStandard9 QLabel",
    "Form1/OtherFees/OtherFeesAmountNote QLabel",
    "Form1/OtherFees/OtherFeesBack QPushButton",
    "Form1/OtherFees/OtherFeesRules QLabel",
    "Form1/PageControl1 FixedTabWidget",
    "Form1/PageControl1/TabSheet1 AcceptanceFeeTab",
    "Form1/PageControl1/TabSheet1/Button1 QPushButton",
    "Form1/PageControl1/TabSheet1/Panel4 QFrame",
    "Form1/PageControl1/TabSheet1/Panel4/GroupBox1 QGroupBox",
    "Form1/PageControl1/TabSheet1/Panel4/GroupBox1/RBall QRadioButton",
    "Form1/PageControl1/TabSheet1/Panel4/GroupBox1/RBhalf QRadioButton",
    "Form1/PageControl1/TabSheet1/Panel4/GroupBox2 QGroupBox",
    "Form1/PageControl1/TabSheet1/Panel4/GroupBox2/RBda QRadioButton",
    "Form1/PageControl1/TabSheet1/Panel4/GroupBox2/RBxiao QRadioButton",
    "Form1/PageControl1/TabSheet1/Panel4/Label26 QLabel",
    "Form1/PageControl1/TabSheet1/Panel4/Label29 QLabel",
    "Form1/PageControl1/TabSheet1/Panel4/Label6 QLabel",
    "Form1/PageControl1/TabSheet1/Panel4/OtherFeesTabSheet1 QToolButton",
    "Form1/PageControl1/TabSheet1/Panel4/SheetButtonTabSheet1 QToolButton",
    "Form1/PageControl1/TabSheet1/Panel4/SpeedButton11 QToolButton",
    "Form1/PageControl1/TabSheet1/Panel4/SpeedButton12 QToolButton",
    "Form1/PageControl1/TabSheet1/Panel4/SpeedButton13 QToolButton",
    "Form1/PageControl1/TabSheet1/Panel4/SpeedButton3 ResultSlot",
    "Form1/PageControl1/TabSheet1/Panel4/SpeedButton5 ResultSlot",
    "Form1/PageControl1/TabSheet1/Panel4/SpeedButton6 ResultSlot",
    "Form1/PageControl1/TabSheet1/Panel4/SpeedButtonjishu QToolButton",
    "Form1/PageControl1/TabSheet2 DateTab",
    "Form1/PageControl1/TabSheet2/Panel1 QFrame",
    "Form1/PageControl1/TabSheet2/Panel1/Edit2 QLineEdit",
    "Form1/PageControl1/TabSheet2/Panel1/GGdate QDateEdit",
    "Form1/PageControl1/TabSheet2/Panel1/HolidayNotice QToolButton",
    "Form1/PageControl1/TabSheet2/Panel1/ImportHolidays QToolButton",
    "Form1/PageControl1/TabSheet2/Panel1/Label13 QLabel",
    "Form1/PageControl1/TabSheet2/Panel1/Label14 QLabel",
    "Form1/PageControl1/TabSheet2/Panel1/Label2 QLabel",
    "Form1/PageControl1/TabSheet2/Panel1/Label5 QLabel",
    "Form1/PageControl1/TabSheet2/Panel1/Label7 QLabel",
    "Form1/PageControl1/TabSheet2/Panel1/Label9 QLabel",
    "Form1/PageControl1/TabSheet2/Panel1/Memo2 QPlainTextEdit",
    "Form1/PageControl1/TabSheet2/Panel1/MonthCalendar1 QCalendarWidget",
    "Form1/PageControl1/TabSheet2/Panel1/RollOver QLabel",
    "Form1/PageControl1/TabSheet2/Panel1/SheetButtonTabSheet2 QToolButton",
    "Form1/PageControl1/TabSheet2/Panel1/UpDown1 UpDownArrows",
    "Form1/PageControl1/TabSheet2/Panel1/UpDown1/down QToolButton",
    "Form1/PageControl1/TabSheet2/Panel1/UpDown1/up QToolButton",
    "Form1/PageControl1/TabSheet2/Panel1/fromCalendar QDateEdit",
    "Form1/PageControl1/TabSheet3 AboutTab",
    "Form1/PageControl1/TabSheet3/Label36 QLabel",
    "Form1/PageControl1/TabSheet3/Memo6 QPlainTextEdit",
    "Form1/PageControl1/TabSheet3/NoticesLink QToolButton",
    "Form1/PageControl1/TabSheet4 DelayedInterestTab",
    "Form1/PageControl1/TabSheet4/Button4 QPushButton",
    "Form1/PageControl1/TabSheet4/Panel8 QFrame",
    "Form1/PageControl1/TabSheet4/Panel8/DateTimePickerend QDateEdit",
    "Form1/PageControl1/TabSheet4/Panel8/DateTimePickerstart QDateEdit",
    "Form1/PageControl1/TabSheet4/Panel8/Label1 QLabel",
    "Form1/PageControl1/TabSheet4/Panel8/Label10 QLabel",
    "Form1/PageControl1/TabSheet4/Panel8/Label3 QLabel",
    "Form1/PageControl1/TabSheet4/Panel8/Memo3 QPlainTextEdit",
    "Form1/PageControl1/TabSheet4/Panel8/SheetButtonTabSheet4 QToolButton",
    "Form1/PageControl1/TabSheet5 ApplicationFeeTab",
    "Form1/PageControl1/TabSheet5/Button2 QPushButton",
    "Form1/PageControl1/TabSheet5/Panel5 QFrame",
    "Form1/PageControl1/TabSheet5/Panel5/GroupBox3 QGroupBox",
    "Form1/PageControl1/TabSheet5/Panel5/GroupBox3/RadioButton4 QRadioButton",
    "Form1/PageControl1/TabSheet5/Panel5/GroupBox3/RadioButton5 QRadioButton",
    "Form1/PageControl1/TabSheet5/Panel5/Label18 QLabel",
    "Form1/PageControl1/TabSheet5/Panel5/Label20 QLabel",
    "Form1/PageControl1/TabSheet5/Panel5/Label21 QLabel",
    "Form1/PageControl1/TabSheet5/Panel5/OtherFeesTabSheet5 QToolButton",
    "Form1/PageControl1/TabSheet5/Panel5/SheetButtonTabSheet5 QToolButton",
    "Form1/PageControl1/TabSheet5/Panel5/SpeedButton4 ResultSlot",
    "Form1/PageControl1/TabSheet5/Panel5/SpeedButton7 ResultSlot",
    "Form1/PageControl1/TabSheet5/Panel5/SpeedButton8 ResultSlot",
    "Form1/PageControl1/TabSheet6 DamagesTab",
    "Form1/PageControl1/TabSheet6/Button3 QPushButton",
    "Form1/PageControl1/TabSheet6/Panel9 QFrame",
    "Form1/PageControl1/TabSheet6/Panel9/DateTimePicker2 QDateEdit",
    "Form1/PageControl1/TabSheet6/Panel9/DateTimePicker3 QDateEdit",
    "Form1/PageControl1/TabSheet6/Panel9/Edit4 QLineEdit",
    "Form1/PageControl1/TabSheet6/Panel9/Label15 QLabel",
    "Form1/PageControl1/TabSheet6/Panel9/Label16 QLabel",
    "Form1/PageControl1/TabSheet6/Panel9/Label27 QLabel",
    "Form1/PageControl1/TabSheet6/Panel9/Label30 QLabel",
    "Form1/PageControl1/TabSheet6/Panel9/Memo4 QPlainTextEdit",
    "Form1/PageControl1/TabSheet6/Panel9/RadioButton1 QRadioButton",
    "Form1/PageControl1/TabSheet6/Panel9/RadioButton2 QRadioButton",
    "Form1/PageControl1/TabSheet6/Panel9/RadioButton3 QRadioButton",
    "Form1/PageControl1/TabSheet6/Panel9/RadioButton6 QRadioButton",
    "Form1/PageControl1/TabSheet6/Panel9/SheetButtonTabSheet6 QToolButton",
    "Form1/PageControl1/TabSheet6/Panel9/SpeedButton10 QToolButton",
    "Form1/PageControl1/TabSheet6/Panel9/jiange QLabel",
    "Form1/PageControl1/TabSheet8 DecreeTab",
    "Form1/PageControl1/TabSheet8/RichEdit1 QPlainTextEdit",
    "Form1/PageControl1/TabSheetLpr LprTab",
    "Form1/PageControl1/TabSheetLpr/ButtonLpr QPushButton",
    "Form1/PageControl1/TabSheetLpr/PanelLpr QFrame",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprBenchmarkTier QComboBox",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprBothEnds QCheckBox",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprContractCaption QLabel",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprContractDate QDateEdit",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprEnd QDateEdit",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprEndCaption QLabel",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprFilingCaption QLabel",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprFilingDate QDateEdit",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprFixed QRadioButton",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprFixedAt QDateEdit",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprFixedAtCaption QLabel",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprFloating QRadioButton",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprInterval QLabel",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprMemo QPlainTextEdit",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprMultiplier QComboBox",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprMultiplierCaption QLabel",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprScenario QComboBox",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprScenarioCaption QLabel",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprStart QDateEdit",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprStartCaption QLabel",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprTerm QComboBox",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprTermCaption QLabel",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprTierCaption QLabel",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprTotal ResultSlot",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprTotalCaption QLabel",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprYear360 QRadioButton",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/LprYear365 QRadioButton",
    "Form1/PageControl1/TabSheetLpr/PanelLpr/SheetButtonTabSheetLpr QToolButton",
    "Form1/Panel10 QFrame",
    "Form1/Panel10/Bevel4 QFrame",
    "Form1/Panel10/Label35 QLabel",
    "Form1/Panel3 QFrame",
    "Form1/Panel3/Edit1 QLineEdit",
    "Form1/Panel3/Panel11 QFrame",
    "Form1/Panel3/Panel11/Image3 ClickableLabel",
    "Form1/Panel3/Panel7 QFrame",
    "Form1/Panel6 QFrame",
    "Form1/Panel6/Image4 ClickableLabel",
    "Form1/Panel6/Label24 QLabel",
    "Form1/Panel6/Label33 QLabel",
    "Form1/Panel6/Label8 QLabel",
    "Form1/Panel6/edtBd PlainFocusLineEdit",
    "Form1/SheetPreview SheetPreviewDialog",
    "Form1/TextViewer TextViewerDialog",
    "Form1/frmfen FeeAllocationDialog",
    "Form1/frmfen/BitBtn1 QPushButton",
    "Form1/frmfen/BitBtn2 QPushButton",
    "Form1/frmfen/Edit QLineEdit",
    "Form1/frmfen/GroupBox1 QGroupBox",
    "Form1/frmfen/GroupBox1/Edit1 QLineEdit",
    "Form1/frmfen/GroupBox1/Edit2 QLineEdit",
    "Form1/frmfen/GroupBox1/Edit3 QLineEdit",
    "Form1/frmfen/GroupBox1/Edit4 QLineEdit",
    "Form1/frmfen/GroupBox1/L1 QToolButton",
    "Form1/frmfen/GroupBox1/L2 QToolButton",
    "Form1/frmfen/GroupBox1/L3 QToolButton",
    "Form1/frmfen/GroupBox1/L4 QToolButton",
    "Form1/frmfen/GroupBox1/StaticText1 QLabel",
    "Form1/frmfen/LBD QLabel",
    "Form1/frmfen/LQDV QLabel",
    "Form1/frmfen/Label1 QLabel",
    "Form1/frmfen/Label3 QLabel",
    "Form1/frmfen/SheetButtonfrmfen QPushButton",
};
// clang-format on

} // namespace

// Builds every page and the dialogs that create their controls on first showing, then checks the
// complete named-widget inventory against kControls.
class ObjectNamesTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlKeepsItsNameClassAndParents()
    {
        // Every lookup below starts from this window, so pages and dialogs are found only while
        // they are its descendants.
        WindowUnderTest fixture;
        MainWindow* window = fixture.window.get();
        // Pages and dialogs make their controls when first shown.
        auto* pages = Find<QTabWidget>(window, "PageControl1");
        // Walking from the last index down to 0 shows every page once, ending with index 0
        // current.
        for (int page = pages->count() - 1; page >= 0; --page)
            pages->setCurrentIndex(page);
        // The dialogs below are opened while the amount entry holds 100.
        TypeAmount(window, QStringLiteral("100"));
        // Each tuple gives the page that must be showing, the control that opens the dialog and
        // the dialog's object name. Class template deduction decays every string literal to const
        // char*, so all four tuples share one type, which the braced list needs.
        for (const auto& [page, opener, dialog] : {
                 std::tuple { "TabSheet1", "SpeedButtonjishu", "Form2" },
                 std::tuple { "TabSheet1", "SpeedButton11", "frmfen" },
                 std::tuple { "TabSheet1", "OtherFeesTabSheet1", "OtherFees" },
                 std::tuple { "TabSheet2", "ImportHolidays", "HolidayDialog" },
             }) {
            // The opener sits on that page, so the page is made current before the opener is
            // clicked.
            ShowTab(window, page);
            // The callback is empty because opening the dialog once is enough to make its controls
            // exist; QVERIFY fails the test if WhileDialogOpen reports false.
            QVERIFY(WhileDialogOpen(Find<QWidget>(window, opener), Find<QDialog>(window, dialog), [] {}));
        }
        // On a mismatch QCOMPARE reports either the two sizes or the first index where the lists
        // differ. When a control is renamed, retyped or moved on purpose, its line in kControls
        // must change with it, placed at its sorted position.
        QCOMPARE(NamedControls(window), kControls);
    }
};

// QTEST_MAIN supplies main: it creates the application object and runs each private slot of
// ObjectNamesTest as a test function.
QTEST_MAIN(ObjectNamesTest)
#include "object_names_test.moc"
