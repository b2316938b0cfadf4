// The main window: banner, amount entry, the seven tabs and the status band.
//
// The window owns every calculator; each is a group of handlers here that read their
// controls, call core, and write back what core returns. Every change of the amount and
// every tab switch runs the recalculation command of the tab that is showing, which is
// the click of a hidden button per calculator tab, so results follow each keystroke.
// The two settings files are read afresh at each use; nothing is kept between events
// but the controls and the three acceptance fees last shown, which the fee allocation
// dialog starts from.
#pragma once

#include "core/calendar.h"
#include "settings/settings_file.h"
#include "ui/EventRunner.h"

#include <QDate>
#include <QWidget>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ClickableLabel;
class Platform;
class PlainFocusLineEdit;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QCalendarWidget;
class QDateEdit;
class QGroupBox;
class UpDownArrows;
class QPushButton;
class QRadioButton;
class ResultSlot;
class QTabWidget;
class QToolButton;
class TForm2;
class Tfrmfen;

// What the real program takes from its surroundings; tests pin each of them.
struct Form1Environment {
    QDate today;
    std::filesystem::path settingsDirectory;
    QString dataDirectory; // where decree481.txt is looked for
};

class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(Platform& platform, Form1Environment environment, QWidget* parent = nullptr);
    ~TForm1() override;

    void AttachDialogs(TForm2* form2, Tfrmfen* frmfen);

    // Last acceptance fees as shown (halved when "减半" is selected).
    double PropertyFee = 0;
    double DivorceFee = 0;
    double PersonalityFee = 0;

    const quilvar::IniFile& Settings2() const { return *iniSet2; }
    Platform& platform() const { return platform_; }

    void FormActivate();
    void RecalcShowingTab();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildBanner();
    void BuildAmountBand();
    void BuildPages();
    void BuildStatusBand();
    void BuildFeeTab();
    void BuildApplicationTab();
    void BuildDateTab();
    void BuildDelayedInterestTab();
    void BuildDamagesTab();
    void RunCommand(QPushButton* command);
    ResultSlot* AddResultSlot(QWidget* page, const char* name, QWidget* rowLabel, int top);
    QRadioButton* AddRadioButton(QGroupBox* group, const char* name, const QString& caption, int left);
    QWidget* AddPage(const char* name, const QString& caption);
    QPushButton* AddCommandButton(QWidget* page, const char* name, const QString& caption);
    void BuildDecreeTab();
    void BuildAboutTab();
    void EnsurePageBuilt(QWidget* page);

    void FormClose();
    void PageControl1Change(int index);
    void edtBdChange();
    void edtBdKeyPress();
    void Image3Click();
    void Image4Click();
    // The amount for the fee tabs: echoed and returned when it is positive; otherwise the
    // entry is emptied without a word.
    std::optional<double> ReadFeeAmount();
    void Button1Click();
    void RBhalfContextPopup();
    void SpeedButtonjishuClick();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void OpenAllocation(double fee);
    void CopySlot(ResultSlot* slot);
    void Button2Click();
    void Button3Click();
    void Button4Click();

    void OpenFeeBaseSettings();
    // Reads the two fee bases and shows them on the fee base command.
    quilvar::FeeBases ShowFeeBases();
    // Label24: the amount in capital numerals.
    void EchoAmount(double amount);
    // The interest tabs' first steps: the interval label, then the amount text; nothing
    // when the dates are out of order or the amount is empty (Label24 is cleared then).
    std::optional<std::string> ReadInterestAmount(
        QLabel* intervalLabel, quilvar::Date start, quilvar::Date end);

    // "迟延利息" and "违约金"
    void DateTimePickerstartChange();
    void DateTimePickerendChange();
    void SpeedButton10Click();

    // "日期计算"
    void SpeedButton1Click();
    void SpeedButton14Click();
    void Edit2KeyPress();
    void UpDown1Click(int position);
    std::vector<std::string> ReadDateList(std::string_view section) const;

    Platform& platform_;
    Form1Environment environment_;
    EventRunner runner_;
    std::optional<quilvar::IniFile> iniSet;
    std::optional<quilvar::IniFile> iniSet2;
    TForm2* Form2 = nullptr;
    Tfrmfen* frmfen = nullptr;

    // Banner band
    QFrame* Panel3 = nullptr;
    QFrame* Panel7 = nullptr;
    QFrame* Panel11 = nullptr;
    ClickableLabel* Image3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    // Amount band
    QFrame* Panel6 = nullptr;
    QLabel* Label33 = nullptr;
    PlainFocusLineEdit* edtBd = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label24 = nullptr;
    ClickableLabel* Image4 = nullptr;
    // Tabs
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet5 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QWidget* TabSheet6 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet8 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    // "受理费"
    QFrame* Panel4 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RBall = nullptr;
    QRadioButton* RBhalf = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* RBxiao = nullptr;
    QRadioButton* RBda = nullptr;
    QLabel* Label29 = nullptr;
    QToolButton* SpeedButtonjishu = nullptr;
    QToolButton* SpeedButton11 = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    ResultSlot* SpeedButton3 = nullptr;
    ResultSlot* SpeedButton5 = nullptr;
    ResultSlot* SpeedButton6 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label26 = nullptr;
    // "申请费"
    QFrame* Panel5 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    ResultSlot* SpeedButton4 = nullptr;
    ResultSlot* SpeedButton7 = nullptr;
    ResultSlot* SpeedButton8 = nullptr;
    QPlainTextEdit* RichEdit1 = nullptr;
    QLabel* Label36 = nullptr;
    QPlainTextEdit* Memo6 = nullptr;
    std::map<QWidget*, void (TForm1::*)()> pageBuilders_;
    // "迟延利息"
    QFrame* Panel8 = nullptr;
    QLabel* Label1 = nullptr;
    QDateEdit* DateTimePickerstart = nullptr;
    QLabel* Label10 = nullptr;
    QDateEdit* DateTimePickerend = nullptr;
    QLabel* Label3 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    // "违约金"
    QFrame* Panel9 = nullptr;
    QLabel* Label27 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label15 = nullptr;
    QDateEdit* DateTimePicker2 = nullptr;
    QLabel* Label16 = nullptr;
    QDateEdit* DateTimePicker3 = nullptr;
    QLabel* jiange = nullptr;
    QPlainTextEdit* Memo4 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
    // "日期计算"
    QFrame* Panel1 = nullptr;
    QLabel* Label7 = nullptr;
    QDateEdit* fromCalendar = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Edit2 = nullptr;
    UpDownArrows* UpDown1 = nullptr;
    QLabel* Label9 = nullptr;
    QDateEdit* GGdate = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QCalendarWidget* MonthCalendar1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    // Status band
    QFrame* Panel10 = nullptr;
    QFrame* Bevel4 = nullptr;
    QLabel* Label35 = nullptr;
};

// The whole set of forms as the program starts them: the main window, then the two
// dialogs, hidden, owned by the main window.
std::unique_ptr<TForm1> CreateForms(Platform& platform, Form1Environment environment);
