/*
 * Builds and drives a single fixed-size window: a banner, an amount band, seven tabs and a status
 * band, with widgets placed by absolute geometry. Each calculating tab has a hidden command button
 * whose click handler reads the tab's controls, calls the core functions and writes the results.
 * RecalcShowingTab clicks the button for the showing tab whenever the amount or the tab changes.
 * Only the acceptance fee tab is built at start; the other tabs are built on first display through
 * pageBuilders_. Every signal handler is wrapped in runner_.Run. Two settings files are held open
 * across calls: holidays in iniSet and fee bases in iniSet2.
 */
#include "ui/Unit1.h"

#include "core/deadline.h"
#include "core/fees.h"
#include "core/interest.h"
#include "core/number_text.h"
#include "core/numerals.h"
#include "ui/Platform.h"
#include "ui/ReferenceTexts.h"
#include "ui/Unit2.h"
#include "ui/Unit4.h"
#include "ui/Widgets.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The client area splits top to bottom into banner, amount band, tab control and status band;
// BuildPages derives the tab control's height from these four values.
constexpr int kClientWidth = 625;
constexpr int kClientHeight = 449;
constexpr int kBannerHeight = 57;
constexpr int kAmountBandHeight = 38;
constexpr int kStatusBandHeight = 27;
const QUrl kHomePage(QStringLiteral("https://quilvar.org/"));

// Turns the divorce and personality bases into the caption shown on the base-setting button,
// converting core's std::string as UTF-8.
QString FeeBaseCaption(const quilvar::FeeBases& bases)
{
    return QString::fromStdString(quilvar::FeeBaseCaption(bases.divorce, bases.personality));
}

// When digits is true the plain-figure format is used, otherwise the capital-numeral format; each
// tab takes the choice from its own pair of radio buttons.
QString ResultText(double value, bool digits)
{
    return QString::fromStdString(
        quilvar::FormatResult(value, digits ? quilvar::DisplayMode::Digits : quilvar::DisplayMode::Capital));
}

// Every calculating tab lays its controls on one sunken panel, 607 by 284 at (6, 6), so all tabs
// share the same frame inside the page.
QFrame* LoweredPanel(QWidget* page, const char* name)
{
    auto* panel = new QFrame(page);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(6, 6, 607, 284);
    return panel;
}

// A string_view need not end in a terminator, so its length is passed explicitly; the bytes are
// read as UTF-8.
QString FromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Fills a memo with its lines in one go: adding them one by one would lay the
// document out again at every line, at every keystroke. Entries may hold line feeds.
void SetLines(QPlainTextEdit* memo, const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << QString::fromStdString(line);
    memo->setPlainText(texts.join(QLatin1Char('\n')));
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

// Result memos are read-only. The button background role is set on the viewport as well, because
// the viewport, not the frame, paints behind the text.
QPlainTextEdit* AddMemo(QWidget* parent, const char* name, QRect geometry, int fontPixels)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setFont(SongFont(fontPixels));
    memo->setBackgroundRole(QPalette::Button);
    memo->viewport()->setBackgroundRole(QPalette::Button);
    memo->setGeometry(geometry);
    return memo;
}

// Links each widget to the one after it: a chain of n widgets makes n - 1 links, and a chain of
// zero or one widget changes nothing.
void SetTabOrder(std::initializer_list<QWidget*> chain)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : chain) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

// A 150 by 40 box at the top of the panel. Radio buttons are exclusive only among siblings, so
// each box holds an independent pair of choices.
QGroupBox* ChoiceBox(QWidget* panel, const char* name, int left)
{
    auto* group = new QGroupBox(panel);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(left, 6, 150, 40);
    return group;
}

} // namespace

// Q_INIT_RESOURCE may not be used inside a namespace, so it sits in a plain static function rather
// than in the anonymous namespace above.
static void InitResources()
{
    Q_INIT_RESOURCE(quilvar);
}

// runner_ gets an error callback that reports a message through platform_.ShowError, with this
// window as the dialog's parent.
TForm1::TForm1(Platform& platform, Form1Environment environment, QWidget* parent)
    : QWidget(parent)
    , platform_(platform)
    , environment_(std::move(environment))
    , runner_([this](const QString& message) { platform_.ShowError(this, message); })
{
    InitResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("QuilvarV16  计算结果仅供参考 "));
    // Customising the hints and naming only the title, system menu and close button leaves out the
    // minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    // Pictures are read with their format named, so no image plugin is probed at start.
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/quilvar/quilvar-64.png"), "PNG")));
    // The window cannot be resized, which the absolute child geometry below relies on.
    setFixedSize(kClientWidth, kClientHeight);
    move(293, 55);
    setFont(SongFont(12));

    // Bands are built top to bottom. BuildPages must follow BuildAmountBand because BuildFeeTab
    // puts edtBd first in its tab order.
    BuildBanner();
    BuildAmountBand();
    BuildPages();
    BuildStatusBand();

    // The holiday file lives in the settings directory. ReadDateList reads its day-off and
    // working-day lists for every deadline calculation.
    iniSet.emplace(environment_.settingsDirectory / std::string(quilvar::kHolidayFileName));
    OpenFeeBaseSettings();
    // The three fees hold the figures from the last Button1Click that found an amount; the row
    // names pass these stored values to the allocation dialog rather than recomputing.
    PropertyFee = DivorceFee = PersonalityFee = 0;
}

TForm1::~TForm1() = default;

// Form2 is used by SpeedButtonjishuClick and frmfen by OpenAllocation. CreateForms attaches both
// right after construction, since both dialogs are built from this window.
void TForm1::AttachDialogs(TForm2* form2, Tfrmfen* fen)
{
    Form2 = form2;
    frmfen = fen;
}

void TForm1::BuildBanner()
{
    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(0, 0, kClientWidth, kBannerHeight);

    // The browser panel is never given a page; the picture covers it.
    Panel7 = new QFrame(Panel3);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setGeometry(Panel3->rect());

    // Edit1 stays hidden; CopySlot uses it as a scratch field for putting a result on the
    // clipboard.
    Edit1 = new QLineEdit(QStringLiteral("Edit1"), Panel3);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setVisible(false);

    // Panel11 and its picture cover the whole banner and, being made after Panel7, lie above it.
    // Clicking the picture opens the home page through the platform.
    Panel11 = new QFrame(Panel3);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    Panel11->setGeometry(Panel3->rect());
    Image3 = new ClickableLabel(Panel11);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(Panel11->rect());
    Image3->setPixmap(QPixmap(QStringLiteral(":/quilvar/banner.jpg"), "JPG"));
    Image3->setScaledContents(true);
    Image3->setCursor(Qt::PointingHandCursor);
    connect(Image3, &ClickableLabel::clicked, this, &TForm1::Image3Click);
}

void TForm1::BuildAmountBand()
{
    Panel6 = new QFrame(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setGeometry(0, kBannerHeight, kClientWidth, kAmountBandHeight);

    Label33 = new QLabel(QStringLiteral("标的金额"), Panel6);
    Label33->setObjectName(QStringLiteral("Label33"));
    Label33->setFont(SongFont(15, true));
    SetTextColor(Label33, Qt::darkBlue);
    Label33->setGeometry(8, 6, 72, 26);

    // The amount entry takes at most 11 characters. Every change recalculates the showing tab, and
    // Enter empties the entry for the next amount.
    edtBd = new PlainFocusLineEdit(Panel6);
    edtBd->setObjectName(QStringLiteral("edtBd"));
    edtBd->setMaxLength(11);
    edtBd->setFont(SongFont(17, true));
    edtBd->setGeometry(82, 5, 150, 28);
    edtBd->setAccessibleName(QStringLiteral("标的金额"));
    connect(edtBd, &QLineEdit::textChanged, this, [this] { runner_.Run([this] { edtBdChange(); }); });
    connect(edtBd, &QLineEdit::returnPressed, this, [this] { runner_.Run([this] { edtBdKeyPress(); }); });

    Label8 = new QLabel(QStringLiteral("元"), Panel6);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setFont(HeiFont(16));
    SetTextColor(Label8, Qt::darkBlue);
    Label8->setGeometry(237, 6, 20, 26);

    // Label24 is the amount's echo: EchoAmount writes the amount here in capital numerals, and the
    // amount readers clear it when the entry is empty.
    Label24 = new QLabel(Panel6);
    Label24->setObjectName(QStringLiteral("Label24"));
    Label24->setFont(SongFont(15));
    SetTextColor(Label24, Qt::black);
    Label24->setGeometry(260, 6, 330, 26);

    Image4 = new ClickableLabel(Panel6);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPixmap(QPixmap(QStringLiteral(":/quilvar/calculator.png"), "PNG"));
    // Right-aligned with a 10-pixel margin: 625 - 19 - 10 puts the icon at x = 596.
    Image4->setGeometry(kClientWidth - 19 - 10, 7, 19, 24);
    Image4->setCursor(Qt::PointingHandCursor);
    Image4->setToolTip(QStringLiteral("打开计算器"));
    connect(Image4, &ClickableLabel::clicked, this, &TForm1::Image4Click);
}

QWidget* TForm1::AddPage(const char* name, const QString& caption)
{
    // Pages are made without a parent; addTab reparents them into the tab control. The order of
    // the AddPage calls fixes each tab's index.
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    page->setFont(SongFont(12));
    PageControl1->addTab(page, caption);
    return page;
}

// Each calculating tab gets one hidden button whose clicked handler is that tab's calculation.
// Because it is hidden explicitly, EnsurePageBuilt later leaves it hidden.
QPushButton* TForm1::AddCommandButton(QWidget* page, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, page);
    button->setObjectName(QString::fromLatin1(name));
    button->setVisible(false);
    return button;
}

void TForm1::BuildPages()
{
    PageControl1 = new FixedTabWidget(QSize(70, 25), this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tab control fills the space between the amount band and the status band: it starts at y
    // = 57 + 38 = 95 and is 449 - 57 - 38 - 27 = 327 pixels high.
    PageControl1->setGeometry(0, kBannerHeight + kAmountBandHeight, kClientWidth,
        kClientHeight - kBannerHeight - kAmountBandHeight - kStatusBandHeight);
    PageControl1->tabBar()->setFont(SongFont(13, true));
    PageControl1->setUsesScrollButtons(false);

    TabSheet1 = AddPage("TabSheet1", QStringLiteral("受理费"));
    TabSheet5 = AddPage("TabSheet5", QStringLiteral("申请费"));
    TabSheet4 = AddPage("TabSheet4", QStringLiteral("迟延利息"));
    TabSheet6 = AddPage("TabSheet6", QStringLiteral("违约金"));
    TabSheet2 = AddPage("TabSheet2", QStringLiteral("日期计算"));
    TabSheet8 = AddPage("TabSheet8", QStringLiteral("交纳办法"));
    TabSheet3 = AddPage("TabSheet3", QStringLiteral("关于"));

    // The command buttons exist from the start, before the lazy tab content. Button3 belongs to
    // the damages tab and Button4 to the delayed interest tab.
    Button1 = AddCommandButton(TabSheet1, "Button1", QStringLiteral("输入完毕"));
    Button2 = AddCommandButton(TabSheet5, "Button2", QStringLiteral("Button2"));
    Button4 = AddCommandButton(TabSheet4, "Button4", QStringLiteral("Button4"));
    Button3 = AddCommandButton(TabSheet6, "Button3", QStringLiteral("Button3"));
    connect(Button1, &QPushButton::clicked, this, [this] { runner_.Run([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { runner_.Run([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { runner_.Run([this] { Button3Click(); }); });
    connect(Button4, &QPushButton::clicked, this, [this] { runner_.Run([this] { Button4Click(); }); });

    // The fee tab is built at once because it is the tab shown at start and has no entry in
    // pageBuilders_.
    BuildFeeTab();
    // The other tabs are built when first shown, so that starting the program costs no
    // more than the tab it shows.
    pageBuilders_ = {
        { TabSheet5, &TForm1::BuildApplicationTab },
        { TabSheet4, &TForm1::BuildDelayedInterestTab },
        { TabSheet6, &TForm1::BuildDamagesTab },
        { TabSheet2, &TForm1::BuildDateTab },
        { TabSheet8, &TForm1::BuildDecreeTab },
        { TabSheet3, &TForm1::BuildAboutTab },
    };

    // QTabWidget emits currentChanged when its first tab is added. Connecting only after the page
    // is chosen keeps those emissions from reaching PageControl1Change during construction.
    PageControl1->setCurrentWidget(TabSheet1);
    connect(PageControl1, &QTabWidget::currentChanged, this,
        [this](int index) { runner_.Run([this, index] { PageControl1Change(index); }); });
}

// Each radio button is 64 by 24 at y = 10 inside its 40-pixel-high box.
QRadioButton* TForm1::AddRadioButton(QGroupBox* group, const char* name, const QString& caption, int left)
{
    auto* button = new QRadioButton(caption, group);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 10, 64, 24);
    return button;
}

// A result slot sits right of its row name, at the same top. The row name is read through its text
// property, which both QToolButton and QLabel carry, so the fee and application rows can both use
// it. Clicking a slot copies its text.
ResultSlot* TForm1::AddResultSlot(QWidget* page, const char* name, QWidget* rowLabel, int top)
{
    auto* slot = new ResultSlot(rowLabel, page);
    slot->setObjectName(QString::fromLatin1(name));
    slot->setGeometry(236, top, 336, 34);
    slot->setAccessibleName(rowLabel->property("text").toString());
    connect(
        slot, &QToolButton::clicked, this, [this, slot] { runner_.Run([this, slot] { CopySlot(slot); }); });
    return slot;
}

void TForm1::BuildFeeTab()
{
    Panel4 = LoweredPanel(TabSheet1, "Panel4");
    GroupBox1 = ChoiceBox(Panel4, "GroupBox1", 10);
    RBall = AddRadioButton(GroupBox1, "RBall", QStringLiteral("全额"), 12);
    RBhalf = AddRadioButton(GroupBox1, "RBhalf", QStringLiteral("减半"), 80);
    GroupBox2 = ChoiceBox(Panel4, "GroupBox2", 170);
    RBxiao = AddRadioButton(GroupBox2, "RBxiao", QStringLiteral("小写"), 12);
    RBda = AddRadioButton(GroupBox2, "RBda", QStringLiteral("大写"), 80);
    RBall->setChecked(true);
    RBxiao->setChecked(true);
    // Changing either the fee scope or the number format recalculates the fees at once.
    for (QRadioButton* choice : { RBall, RBhalf, RBxiao, RBda })
        connect(choice, &QRadioButton::clicked, this, [this] { runner_.Run([this] { Button1Click(); }); });
    // A right click on the half-fee button runs RBhalfContextPopup instead of opening a context
    // menu.
    RBhalf->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RBhalf, &QWidget::customContextMenuRequested, this,
        [this] { runner_.Run([this] { RBhalfContextPopup(); }); });

    Label29 = new QLabel(QStringLiteral("基数设置"), Panel4);
    Label29->setObjectName(QStringLiteral("Label29"));
    SetTextColor(Label29, Qt::darkBlue);
    Label29->setGeometry(360, 16, 64, 22);
    // Its caption is written by ShowFeeBases, so it always shows the bases last read; clicking it
    // opens the base dialog.
    SpeedButtonjishu = new QToolButton(Panel4);
    SpeedButtonjishu->setObjectName(QStringLiteral("SpeedButtonjishu"));
    SpeedButtonjishu->setAutoRaise(true);
    SpeedButtonjishu->setCursor(Qt::PointingHandCursor);
    SpeedButtonjishu->setToolTip(QStringLiteral("点击此处，设置起算基数"));
    SpeedButtonjishu->setFont(SongFont(13));
    SetTextColor(SpeedButtonjishu, Qt::red);
    SpeedButtonjishu->setGeometry(424, 12, 176, 30);
    connect(SpeedButtonjishu, &QToolButton::clicked, this,
        [this] { runner_.Run([this] { SpeedButtonjishuClick(); }); });

    // The watermark lies beneath the slots, so it is made first.
    Label26 = new QLabel(QStringLiteral("50%"), Panel4);
    Label26->setObjectName(QStringLiteral("Label26"));
    // The watermark ignores the mouse and starts hidden; Button1Click shows it exactly when the
    // half scope is chosen.
    Label26->setFont(SongFont(133));
    SetTextColor(Label26, palette().color(QPalette::ToolTipBase));
    Label26->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label26->setAlignment(Qt::AlignCenter);
    Label26->setGeometry(200, 54, 400, 170);
    Label26->setVisible(false);

    // Row names are flat buttons. Clicking one hands that row's stored fee to the allocation
    // dialog.
    const auto rowName = [this](const char* name, const QString& caption, int top) {
        auto* button = new QToolButton(Panel4);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(QStringLiteral("点击进入诉讼费分配窗口"));
        button->setFont(SongFont(15, true));
        SetTextColor(button, Qt::black);
        button->setGeometry(14, top, 212, 34);
        return button;
    };
    SpeedButton11 = rowName("SpeedButton11", QStringLiteral("财产案件"), 66);
    SpeedButton12 = rowName("SpeedButton12", QStringLiteral("离婚案件(涉及财产)"), 120);
    SpeedButton13 = rowName("SpeedButton13", QStringLiteral("人格权侵权损害赔偿"), 174);
    connect(SpeedButton11, &QToolButton::clicked, this,
        [this] { runner_.Run([this] { SpeedButton11Click(); }); });
    connect(SpeedButton12, &QToolButton::clicked, this,
        [this] { runner_.Run([this] { SpeedButton12Click(); }); });
    connect(SpeedButton13, &QToolButton::clicked, this,
        [this] { runner_.Run([this] { SpeedButton13Click(); }); });
    // The rows sit 54 pixels apart, at tops 66, 120 and 174, and each slot shares its row name's
    // top.
    SpeedButton3 = AddResultSlot(Panel4, "SpeedButton3", SpeedButton11, 66);
    SpeedButton5 = AddResultSlot(Panel4, "SpeedButton5", SpeedButton12, 120);
    SpeedButton6 = AddResultSlot(Panel4, "SpeedButton6", SpeedButton13, 174);

    // Each row's name, then its figure.
    SetTabOrder({ edtBd, RBall, RBxiao, SpeedButtonjishu, SpeedButton11, SpeedButton3, SpeedButton12,
        SpeedButton5, SpeedButton13, SpeedButton6 });

    Label6 = new QLabel(QStringLiteral("点击上列名称，按胜败诉金额比例分配诉讼费"), Panel4);
    Label6->setObjectName(QStringLiteral("Label6"));
    SetTextColor(Label6, Qt::gray);
    Label6->setGeometry(18, 240, 400, 22);
}

// Built on first display. Here the row names are plain labels, so no allocation is offered, and
// only the number format choice recalculates.
void TForm1::BuildApplicationTab()
{
    Panel5 = LoweredPanel(TabSheet5, "Panel5");
    GroupBox3 = ChoiceBox(Panel5, "GroupBox3", 10);
    RadioButton4 = AddRadioButton(GroupBox3, "RadioButton4", QStringLiteral("小写"), 12);
    RadioButton5 = AddRadioButton(GroupBox3, "RadioButton5", QStringLiteral("大写"), 80);
    RadioButton4->setChecked(true);
    for (QRadioButton* choice : { RadioButton4, RadioButton5 })
        connect(choice, &QRadioButton::clicked, this, [this] { runner_.Run([this] { Button2Click(); }); });

    const auto rowName = [this](const char* name, const QString& caption, int top) {
        auto* label = new QLabel(caption, Panel5);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(SongFont(15, true));
        SetTextColor(label, Qt::black);
        label->setGeometry(24, top, 200, 34);
        return label;
    };
    Label18 = rowName("Label18", QStringLiteral("执行案件"), 66);
    Label20 = rowName("Label20", QStringLiteral("财产保全"), 120);
    Label21 = rowName("Label21", QStringLiteral("支付令"), 174);
    SpeedButton4 = AddResultSlot(Panel5, "SpeedButton4", Label18, 66);
    SpeedButton7 = AddResultSlot(Panel5, "SpeedButton7", Label20, 120);
    SpeedButton8 = AddResultSlot(Panel5, "SpeedButton8", Label21, 174);
}

void TForm1::BuildDelayedInterestTab()
{
    Panel8 = LoweredPanel(TabSheet4, "Panel8");
    Label1 = AddLabel(Panel8, "Label1", QStringLiteral("起算日"), QRect(12, 12, 48, 22));
    // Both dates start at environment_.today, so a test can fix them. Memo3 first shows the
    // explanation lines, which a successful calculation replaces.
    DateTimePickerstart = MakeDatePicker(Panel8, "DateTimePickerstart", environment_.today);
    DateTimePickerstart->setGeometry(62, 8, 136, 28);
    DateTimePickerstart->setAccessibleName(QStringLiteral("起算日"));
    Label10 = AddLabel(Panel8, "Label10", QStringLiteral("截止日"), QRect(214, 12, 48, 22));
    DateTimePickerend = MakeDatePicker(Panel8, "DateTimePickerend", environment_.today);
    DateTimePickerend->setGeometry(264, 8, 136, 28);
    DateTimePickerend->setAccessibleName(QStringLiteral("截止日"));
    Label3 = AddLabel(Panel8, "Label3", QString(), QRect(414, 12, 188, 22));
    Memo3 = AddMemo(Panel8, "Memo3", QRect(6, 44, 595, 234), 15);
    SetLines(Memo3, quilvar::DelayedInterestExplanationLines());

    // Each date change goes through its own handler, which empties Memo3 before recalculating.
    connect(DateTimePickerstart, &QDateEdit::dateChanged, this,
        [this] { runner_.Run([this] { DateTimePickerstartChange(); }); });
    connect(DateTimePickerend, &QDateEdit::dateChanged, this,
        [this] { runner_.Run([this] { DateTimePickerendChange(); }); });
}

void TForm1::BuildDamagesTab()
{
    Panel9 = LoweredPanel(TabSheet6, "Panel9");
    Label27 = AddLabel(Panel9, "Label27", QStringLiteral("利率选项:"), QRect(10, 10, 66, 22));
    // All four options share Panel9 as their parent, so exactly one stays checked; each click
    // recomputes the damages.
    const auto option = [this](const char* name, const QString& caption, QRect geometry) {
        auto* button = new QRadioButton(caption, Panel9);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(geometry);
        connect(button, &QRadioButton::clicked, this, [this] { runner_.Run([this] { Button3Click(); }); });
        return button;
    };
    RadioButton1 = option("RadioButton1", QStringLiteral("日利率"), QRect(78, 8, 70, 24));
    RadioButton2 = option("RadioButton2", QStringLiteral("月利率"), QRect(148, 8, 70, 24));
    RadioButton3 = option("RadioButton3", QStringLiteral("年利率"), QRect(218, 8, 70, 24));
    RadioButton6 = option("RadioButton6", QStringLiteral("人民银行同期贷款基准利率"), QRect(288, 8, 196, 24));
    RadioButton1->setChecked(true);
    // The agreed rate is passed to core as typed. Button3Click disables this entry while the
    // benchmark option is chosen.
    Edit4 = new QLineEdit(Panel9);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setGeometry(490, 6, 90, 28);
    Edit4->setAccessibleName(QStringLiteral("约定利率"));
    Label30 = AddLabel(Panel9, "Label30", QStringLiteral("%"), QRect(584, 10, 16, 22));

    Label15 = AddLabel(Panel9, "Label15", QStringLiteral("起算日"), QRect(12, 46, 48, 22));
    DateTimePicker2 = MakeDatePicker(Panel9, "DateTimePicker2", environment_.today);
    DateTimePicker2->setGeometry(62, 42, 136, 28);
    DateTimePicker2->setAccessibleName(QStringLiteral("起算日"));
    Label16 = AddLabel(Panel9, "Label16", QStringLiteral("截止日"), QRect(214, 46, 48, 22));
    DateTimePicker3 = MakeDatePicker(Panel9, "DateTimePicker3", environment_.today);
    DateTimePicker3->setGeometry(264, 42, 136, 28);
    DateTimePicker3->setAccessibleName(QStringLiteral("截止日"));
    // jiange receives the interval between the two dates each time Button3Click runs.
    jiange = AddLabel(Panel9, "jiange", QStringLiteral("jiange"), QRect(414, 46, 188, 22));

    Memo4 = AddMemo(Panel9, "Memo4", QRect(6, 78, 595, 200), 13);
    Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetLines(Memo4, quilvar::DamagesExplanationLines());

    SpeedButton10 = new QToolButton(Panel9);
    SpeedButton10->setObjectName(QStringLiteral("SpeedButton10"));
    SpeedButton10->setText(QStringLiteral("清空"));
    SpeedButton10->setVisible(false);
    connect(SpeedButton10, &QToolButton::clicked, this,
        [this] { runner_.Run([this] { SpeedButton10Click(); }); });

    // The rate text and both dates rerun Button3Click directly, just as the rate options do.
    connect(Edit4, &QLineEdit::textChanged, this, [this] { runner_.Run([this] { Button3Click(); }); });
    for (QDateEdit* picker : { DateTimePicker2, DateTimePicker3 })
        connect(picker, &QDateEdit::dateChanged, this, [this] { runner_.Run([this] { Button3Click(); }); });
}

// Three inputs are linked both ways: a start date and a day count give the deadline
// (SpeedButton1Click), a deadline gives the day count (SpeedButton14Click), and the arrows step
// the count.
void TForm1::BuildDateTab()
{
    Panel1 = LoweredPanel(TabSheet2, "Panel1");
    const auto caption = [this](const char* name, const QString& text, const QFont& font, QRect geometry) {
        auto* label = new QLabel(text, Panel1);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(font);
        label->setGeometry(geometry);
        return label;
    };
    Label7 = caption("Label7", QStringLiteral("起始日(从第二日起计)"), SongFont(13), QRect(16, 8, 170, 20));
    fromCalendar = MakeDatePicker(Panel1, "fromCalendar", environment_.today);
    fromCalendar->setFont(SongFont(13, true));
    fromCalendar->setGeometry(16, 30, 150, 30);
    fromCalendar->setAccessibleName(QStringLiteral("起始日"));

    Label5 = caption("Label5", QStringLiteral("间隔总天数"), SongFont(15, true), QRect(232, 8, 120, 20));
    Edit2 = new QLineEdit(QStringLiteral("0"), Panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setFont(SongFont(21, true));
    Edit2->setGeometry(232, 28, 104, 34);
    Edit2->setAccessibleName(QStringLiteral("间隔总天数"));
    // The arrows run from 0 to kDayCountArrowMaximum; the typed day count is not bounded here.
    UpDown1 = new UpDownArrows(0, quilvar::kDayCountArrowMaximum, Panel1);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setGeometry(337, 28, 18, 34);

    Label9 = caption("Label9", QStringLiteral("截止日"), SongFont(13), QRect(440, 8, 120, 20));
    GGdate = MakeDatePicker(Panel1, "GGdate", environment_.today);
    GGdate->setFont(SongFont(13, true));
    GGdate->setGeometry(440, 30, 150, 30);
    GGdate->setAccessibleName(QStringLiteral("截止日"));

    // Label2 shows the span in years, months and days, Label13 the deadline's weekday, and Label14
    // core's note on the deadline.
    Label2 = caption("Label2", QStringLiteral("0年0个月0天"), SongFont(15, true), QRect(200, 68, 230, 24));
    Label2->setAlignment(Qt::AlignCenter);
    Label13 = caption("Label13", QString(), SongFont(13, true), QRect(420, 68, 52, 24));
    SetTextColor(Label13, QColor(128, 0, 0));
    Label14 = caption("Label14", QString(), SongFont(19, true), QRect(474, 64, 130, 30));
    SetTextColor(Label14, Qt::red);

    Memo2 = new QPlainTextEdit(Panel1);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setFont(SongFont(13));
    Memo2->setBackgroundRole(QPalette::Button);
    Memo2->viewport()->setBackgroundRole(QPalette::Button);
    Memo2->setFrameShape(QFrame::NoFrame);
    Memo2->setGeometry(10, 98, 300, 184);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Joined into one text for the same reason as SetLines, with a single layout pass.
    QStringList reminder;
    for (const std::string& line : quilvar::DeadlineReminderLines())
        reminder << QString::fromStdString(line);
    Memo2->setPlainText(reminder.join(QLatin1Char('\n')));

    // Shows the deadline's month; the user does not pick in it.
    MonthCalendar1 = new QCalendarWidget(Panel1);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setGeometry(322, 100, 278, 178);
    MonthCalendar1->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    // The range follows fromCalendar, so any date the picker can reach can also be shown as
    // selected.
    MonthCalendar1->setDateRange(fromCalendar->minimumDate(), fromCalendar->maximumDate());
    MonthCalendar1->setSelectedDate(environment_.today);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthCalendar1->setNavigationBarVisible(true);
    // Mouse transparency and NoFocus on the calendar and on every inner widget make it
    // display-only. The inner widgets exist once its constructor has returned, so findChildren
    // reaches them here.
    MonthCalendar1->setAttribute(Qt::WA_TransparentForMouseEvents);
    MonthCalendar1->setFocusPolicy(Qt::NoFocus);
    MonthCalendar1->setStyleSheet(
        QStringLiteral("QCalendarWidget QWidget#qt_calendar_navigationbar { background: #808000; }"
                       "QCalendarWidget QAbstractItemView { selection-background-color: #808000; }"));
    for (QWidget* child : MonthCalendar1->findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);

    connect(fromCalendar, &QDateEdit::dateChanged, this,
        [this] { runner_.Run([this] { SpeedButton1Click(); }); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { runner_.Run([this] { SpeedButton1Click(); }); });
    connect(Edit2, &QLineEdit::returnPressed, this, [this] { runner_.Run([this] { Edit2KeyPress(); }); });
    connect(UpDown1, &UpDownArrows::stepped, this,
        [this](int position) { runner_.Run([this, position] { UpDown1Click(position); }); });
    connect(GGdate, &QDateEdit::dateChanged, this, [this] { runner_.Run([this] { SpeedButton14Click(); }); });
}

void TForm1::BuildDecreeTab()
{
    RichEdit1 = new QPlainTextEdit(TabSheet8);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setReadOnly(true);
    RichEdit1->setFont(SongFont(13));
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette cream = RichEdit1->palette();
    cream.setColor(QPalette::Base, QColor(0xFF, 0xFB, 0xF0));
    cream.setColor(QPalette::Text, Qt::black);
    RichEdit1->setPalette(cream);
    // Sized from the tab control, whose geometry is set before any lazy builder runs: 625 - 6 =
    // 619 by 327 - 32 = 295 pixels.
    RichEdit1->setGeometry(0, 0, PageControl1->width() - 6, PageControl1->height() - 32);
    RichEdit1->setAccessibleName(QStringLiteral("诉讼费用交纳办法"));
    // The decree is read from the data directory on the first display of this tab, not at start.
    RichEdit1->setPlainText(LoadDecreeText(environment_.dataDirectory));
}

void TForm1::BuildAboutTab()
{
    Label36 = new QLabel(QStringLiteral("版本更新历史"), TabSheet3);
    Label36->setObjectName(QStringLiteral("Label36"));
    Label36->setFont(SongFont(13, true));
    Label36->setGeometry(12, 8, 200, 20);
    Memo6 = new QPlainTextEdit(TabSheet3);
    Memo6->setObjectName(QStringLiteral("Memo6"));
    Memo6->setReadOnly(true);
    Memo6->setFrameShape(QFrame::NoFrame);
    Memo6->setBackgroundRole(QPalette::Button);
    Memo6->viewport()->setBackgroundRole(QPalette::Button);
    // 625 - 30 = 595 by 327 - 70 = 257 pixels, below the heading.
    Memo6->setGeometry(12, 32, PageControl1->width() - 30, PageControl1->height() - 70);
    Memo6->setAccessibleName(QStringLiteral("版本更新历史"));
    Memo6->setPlainText(VersionHistoryText());
}

// Runs a page's builder on its first display. Pages without an entry, such as the fee tab, are
// left alone.
void TForm1::EnsurePageBuilt(QWidget* page)
{
    const auto found = pageBuilders_.find(page);
    if (found == pageBuilders_.end())
        return;
    const auto build = found->second;
    // The entry is removed before the builder runs, so each page is built at most once, even if
    // building shows the page again.
    pageBuilders_.erase(found);
    (this->*build)();
    // Children added to a page that is already showing stay hidden until shown.
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Children that were hidden explicitly, such as the command buttons, keep their state;
        // grandchildren follow their own parent's visibility.
        if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
            child->show();
    }
}

void TForm1::BuildStatusBand()
{
    Panel10 = new QFrame(this);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    Panel10->setGeometry(0, kClientHeight - kStatusBandHeight, kClientWidth, kStatusBandHeight);
    Bevel4 = new QFrame(Panel10);
    Bevel4->setObjectName(QStringLiteral("Bevel4"));
    Bevel4->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel4->setGeometry(2, 2, kClientWidth - 4, kStatusBandHeight - 4);
    Label35 = new QLabel(
        QStringLiteral("本程序计算结果仅供参考，具体数额以法律规定和人民法院的裁判为准。"), Panel10);
    Label35->setObjectName(QStringLiteral("Label35"));
    Label35->setGeometry(10, 4, kClientWidth - 20, kStatusBandHeight - 8);
}

bool TForm1::event(QEvent* event)
{
    // The activation is handled before the base class sees the event, and the event is still
    // passed on.
    if (event->type() == QEvent::WindowActivate)
        runner_.Run([this] { FormActivate(); });
    return QWidget::event(event);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Releases the holiday file before the base close handling. From then on ReadDateList returns
    // empty lists.
    FormClose();
    QWidget::closeEvent(event);
}

// Every activation reopens the fee base file and rewrites the base button's caption, so bases
// changed elsewhere show up; the amount entry also takes the focus.
void TForm1::FormActivate()
{
    Panel11->setVisible(true);
    edtBd->setFocus();
    OpenFeeBaseSettings();
    ShowFeeBases();
}

// Replaces iniSet2 with a fresh IniFile for the fee base file. ShowFeeBases and
// SpeedButtonjishuClick dereference it, so it must be emplaced first, as the constructor does.
void TForm1::OpenFeeBaseSettings()
{
    iniSet2.emplace(environment_.settingsDirectory / std::string(quilvar::kFeeBaseFileName));
}

quilvar::FeeBases TForm1::ShowFeeBases()
{
    const quilvar::FeeBases bases = quilvar::ReadFeeBases(*iniSet2);
    SpeedButtonjishu->setText(FeeBaseCaption(bases));
    return bases;
}

void TForm1::EchoAmount(double amount)
{
    Label24->setText(QString::fromStdString(quilvar::AmountToCapitalText(amount)));
}

// The interval label is written first, even when the dates are reversed. Nothing is returned for
// reversed dates or for an empty amount, and only the empty case clears the echo. The text comes
// back unparsed, and callers pass it to core as typed.
std::optional<std::string> TForm1::ReadInterestAmount(
    QLabel* intervalLabel, quilvar::Date start, quilvar::Date end)
{
    intervalLabel->setText(QString::fromStdString(quilvar::IntervalLabelText(start, end)));
    if (quilvar::DatesOutOfOrder(start, end))
        return std::nullopt;
    std::string amountText = edtBd->text().toStdString();
    if (amountText.empty()) {
        Label24->clear();
        return std::nullopt;
    }
    return amountText;
}

void TForm1::FormClose()
{
    iniSet.reset();
}

// Only the four calculating tabs have a command; on the date, decree and about tabs nothing runs.
void TForm1::RecalcShowingTab()
{
    QWidget* showing = PageControl1->currentWidget();
    if (showing == TabSheet5)
        RunCommand(Button2);
    else if (showing == TabSheet4)
        RunCommand(Button4);
    else if (showing == TabSheet1)
        RunCommand(Button1);
    else if (showing == TabSheet6)
        RunCommand(Button3);
}

// click() emits clicked at once, so the tab's handler runs inside this call through its
// runner_.Run connection, before RaisePending.
void TForm1::RunCommand(QPushButton* command)
{
    command->click();
    runner_.RaisePending();
}

// The page is built before recalculating, so the command's handler finds its widgets. For example,
// the first switch to the application tab builds Panel5 and its slots, and Button2Click then fills
// them from the amount.
void TForm1::PageControl1Change(int index)
{
    EnsurePageBuilt(PageControl1->widget(index));
    RecalcShowingTab();
}

void TForm1::edtBdChange()
{
    RecalcShowingTab();
}

// Enter in the amount entry empties it and keeps the focus there, ready for the next amount.
void TForm1::edtBdKeyPress()
{
    runner_.SetText(edtBd, QString());
    edtBd->setFocus();
}

// Without an open holiday file both lists come back empty, so a deadline is then computed with no
// configured days off or working days.
std::vector<std::string> TForm1::ReadDateList(std::string_view section) const
{
    return iniSet ? iniSet->ReadList(section) : std::vector<std::string> {};
}

void TForm1::SpeedButton1Click()
{
    // An empty day count clears only the span and leaves the deadline, weekday and note as they
    // were.
    if (Edit2->text().isEmpty()) {
        Label2->clear();
        return;
    }
    // The note is cleared before parsing, so a rejected count leaves no note behind.
    Label14->clear();
    try {
        const int days = quilvar::ParseWholeNumber(Edit2->text().toStdString());
        const auto deadline = quilvar::ComputeDeadline(ToCoreDate(fromCalendar->date()), days,
            ReadDateList(quilvar::kDayOffSection), ReadDateList(quilvar::kWorkingDaySection));
        // A deadline core cannot produce is raised as the same ConversionError as a bad number, so
        // both take the one reset path below.
        if (!deadline)
            throw quilvar::ConversionError("deadline out of range");
        SetDateQuietly(GGdate, ToQDate(deadline->date));
        Label13->setText(QString::fromStdString(deadline->weekday));
        Label14->setText(QString::fromStdString(deadline->note));
        Label2->setText(QString::fromStdString(deadline->span));
        MonthCalendar1->setSelectedDate(ToQDate(deadline->date));
        UpDown1->setPosition(deadline->arrowPosition);
    } catch (const quilvar::ConversionError&) {
        // Any rejected count shows the message and resets the count and the arrows to 0.
        platform_.ShowMessage(this, FromStd(quilvar::kDayCountResetMessage));
        runner_.SetText(Edit2, QStringLiteral("0"));
        UpDown1->setPosition(0);
    }
}

void TForm1::SpeedButton14Click()
{
    // A deadline before the start puts the error text into the span label and leaves the count,
    // the arrows and the calendar untouched.
    const QDate deadline = GGdate->date();
    const auto interval
        = quilvar::ComputeDateInterval(ToCoreDate(fromCalendar->date()), ToCoreDate(deadline));
    if (!interval) {
        Label2->setText(FromStd(quilvar::kDeadlineBeforeStartText));
        return;
    }
    Label2->setText(QString::fromStdString(interval->span));
    runner_.SetText(Edit2, QString::number(interval->days));
    UpDown1->setPosition(interval->arrowPosition);
    MonthCalendar1->setSelectedDate(deadline);
}

void TForm1::Edit2KeyPress()
{
    // Enter in the day count empties it and keeps the focus there.
    runner_.SetText(Edit2, QString());
    Edit2->setFocus();
}

void TForm1::UpDown1Click(int position)
{
    // The arrows' position becomes the text of the day count, so a stepped count takes the same
    // path as a typed one.
    runner_.SetText(Edit2, QString::number(position));
}

void TForm1::Image3Click()
{
    platform_.OpenWebPage(kHomePage);
}

void TForm1::Image4Click()
{
    platform_.StartCalculator();
}

// Only a strictly positive amount is returned. For example, "" clears the echo and returns
// nothing, and "1200" is echoed and returned as 1200. "0", "-5" or text that does not parse falls
// through to the emptying step below.
std::optional<double> TForm1::ReadFeeAmount()
{
    try {
        const QString text = edtBd->text();
        if (text.isEmpty()) {
            Label24->clear();
            return std::nullopt;
        }
        const double amount = quilvar::ParseDecimal(text.toStdString());
        if (amount > 0) {
            EchoAmount(amount);
            return amount;
        }
    } catch (const quilvar::ConversionError&) {
        // Falls through: an amount a fee schedule cannot use is dropped without a word.
    }
    // Emptying the entry runs the showing tab once more, which then clears the echo.
    runner_.SetText(edtBd, QString());
    return std::nullopt;
}

void TForm1::Button1Click()
{
    edtBd->setFocus();
    // The bases are read afresh on every calculation. Without an amount, the slots and the stored
    // fees keep their previous values.
    const quilvar::FeeBases bases = ShowFeeBases();
    const std::optional<double> amount = ReadFeeAmount();
    if (!amount)
        return;
    // The scope chooses between full and half fees, and the same choice decides whether the 50%
    // watermark shows.
    const bool half = RBhalf->isChecked();
    const quilvar::AcceptanceFees fees = quilvar::ComputeAcceptanceFees(
        *amount, bases.divorce, bases.personality, half ? quilvar::FeeScope::Half : quilvar::FeeScope::Full);
    PropertyFee = fees.property;
    DivorceFee = fees.divorce;
    PersonalityFee = fees.personality;
    Label26->setVisible(half);
    const bool digits = RBxiao->isChecked();
    SpeedButton3->ShowResult(ResultText(PropertyFee, digits));
    SpeedButton5->ShowResult(ResultText(DivorceFee, digits));
    SpeedButton6->ShowResult(ResultText(PersonalityFee, digits));
}

void TForm1::SpeedButtonjishuClick()
{
    // Reopens the fee base file so the dialog starts from the file as it is now; Button1Click then
    // reads the bases again and recalculates.
    OpenFeeBaseSettings();
    Form2->Open(quilvar::ReadFeeBases(*iniSet2));
    Button1Click();
}

void TForm1::SpeedButton11Click()
{
    OpenAllocation(PropertyFee);
}

void TForm1::SpeedButton12Click()
{
    OpenAllocation(DivorceFee);
}

void TForm1::SpeedButton13Click()
{
    OpenAllocation(PersonalityFee);
}

// A blank amount opens nothing. Otherwise the dialog gets the row's stored fee, formatted by
// FormatFixed2, together with the amount text as typed.
void TForm1::OpenAllocation(double fee)
{
    if (quilvar::IsBlankText(edtBd->text().toStdString()))
        return;
    frmfen->Open(QString::fromStdString(quilvar::FormatFixed2(fee)), edtBd->text());
}

void TForm1::RBhalfContextPopup()
{
    platform_.ShowMessage(this, QStringLiteral("ok"));
}

void TForm1::CopySlot(ResultSlot* slot)
{
    // The slot's text goes through the hidden Edit1: selecting it all and copying puts it on the
    // clipboard.
    Edit1->setText(slot->text());
    Edit1->selectAll();
    Edit1->copy();
}

void TForm1::Button2Click()
{
    // The same positive-amount rule as the fee tab applies, but no fee bases are involved; all
    // three application fees come from the amount alone.
    edtBd->setFocus();
    const std::optional<double> amount = ReadFeeAmount();
    if (!amount)
        return;
    const quilvar::ApplicationFees fees = quilvar::ComputeApplicationFees(*amount);
    const bool digits = RadioButton4->isChecked();
    SpeedButton4->ShowResult(ResultText(fees.execution, digits));
    SpeedButton7->ShowResult(ResultText(fees.preservation, digits));
    SpeedButton8->ShowResult(ResultText(fees.paymentOrder, digits));
}

void TForm1::Button4Click()
{
    // Memo3 is cleared only once the inputs pass. When they fail, the date handlers below have
    // already cleared it.
    const quilvar::Date start = ToCoreDate(DateTimePickerstart->date());
    const quilvar::Date end = ToCoreDate(DateTimePickerend->date());
    const std::optional<std::string> amountText = ReadInterestAmount(Label3, start, end);
    if (!amountText)
        return;
    Memo3->clear();
    EchoAmount(quilvar::ParseDecimal(*amountText));
    SetLines(Memo3, quilvar::DelayedInterestMemoLines(*amountText, start, end));
}

void TForm1::DateTimePickerstartChange()
{
    // Clearing first means that a date change leaving the inputs unusable, such as a start after
    // the end, shows an empty memo instead of the previous result.
    Memo3->clear();
    Button4Click();
}

void TForm1::DateTimePickerendChange()
{
    Memo3->clear();
    Button4Click();
}

void TForm1::Button3Click()
{
    const bool benchmark = RadioButton6->isChecked();
    // The rate entry is enabled or disabled before anything else is checked, so it follows the
    // option even when no calculation follows.
    Edit4->setEnabled(!benchmark);
    const quilvar::Date start = ToCoreDate(DateTimePicker2->date());
    const quilvar::Date end = ToCoreDate(DateTimePicker3->date());
    const std::optional<std::string> amountText = ReadInterestAmount(jiange, start, end);
    if (!amountText)
        return;
    // With the benchmark option, a start date that core rejects shows a message and keeps the
    // previous memo.
    if (benchmark && quilvar::StartsBeforeBenchmarkRates(start)) {
        platform_.ShowMessage(this, FromStd(quilvar::kStartBeforeBenchmarkRatesMessage));
        return;
    }
    Memo4->clear();
    EchoAmount(quilvar::ParseDecimal(*amountText));
    if (benchmark) {
        SetLines(Memo4, quilvar::BenchmarkMemoLines(*amountText, start, end));
        return;
    }
    // The Panel9 options are exclusive, and the benchmark case has already returned, so the last
    // branch stands for the yearly option.
    const auto option = RadioButton1->isChecked() ? quilvar::DamagesRateOption::PerDay
        : RadioButton2->isChecked()               ? quilvar::DamagesRateOption::PerMonth
                                                  : quilvar::DamagesRateOption::PerYear;
    SetLines(
        Memo4, quilvar::AgreedRateMemoLines(*amountText, Edit4->text().toStdString(), option, start, end));
}

void TForm1::SpeedButton10Click()
{
    // Empties the memo, the rate, the amount and its echo.
    Memo4->clear();
    runner_.SetText(Edit4, QString());
    runner_.SetText(edtBd, QString());
    Label24->clear();
}

std::unique_ptr<TForm1> CreateForms(Platform& platform, Form1Environment environment)
{
    // The main window is made first because both dialogs are built from it. The dialogs are then
    // attached before the window is returned, and the returned pointer owns the main window.
    auto form1 = std::make_unique<TForm1>(platform, std::move(environment));
    auto* form2 = new TForm2(*form1);
    auto* fen = new Tfrmfen(*form1);
    form1->AttachDialogs(form2, fen);
    return form1;
}
