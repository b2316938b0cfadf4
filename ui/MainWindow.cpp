// SPDX-License-Identifier: Apache-2.0
#include "ui/MainWindow.h"

#include "core/number_text.h"
#include "core/sheets/sheet.h"
#include "settings/state_file.h"
#include "ui/AmountBand.h"
#include "ui/Notices.h"
#include "ui/dialogs/FeeAllocationDialog.h"
#include "ui/dialogs/FeeBaseDialog.h"
#include "ui/dialogs/HolidayDialog.h"
#include "ui/dialogs/OtherFeesDialog.h"
#include "ui/dialogs/SheetPreviewDialog.h"
#include "ui/dialogs/TextViewerDialog.h"
#include "ui/platform/Platform.h"
#include "ui/tabs/AcceptanceFeeTab.h"
#include "ui/tabs/ApplicationFeeTab.h"
#include "ui/tabs/DamagesTab.h"
#include "ui/tabs/DateTab.h"
#include "ui/tabs/DelayedInterestTab.h"
#include "ui/tabs/LedgerTab.h"
#include "ui/tabs/LprTab.h"
#include "ui/tabs/ReferenceTabs.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/FixedTabWidget.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/widgets/Text.h"

#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>

namespace {

constexpr int kClientWidth = 625;
constexpr int kClientHeight = 449;
constexpr int kBannerHeight = 57;
constexpr int kAmountBandHeight = 38;
constexpr int kStatusBandHeight = 27;
constexpr int kLedgerTabIndex = 5;
const QUrl kHomePage(QStringLiteral("https://quilvar.org/"));

// Qt lays out the text of each new line edit once in the application font before the edit
// takes its own, which would load the default font (a fontconfig alias, found through a
// fallback search) only for that. While the window's bands and first tab are built, the
// window's face stands in. QGuiApplication::setFont, unlike QApplication's, leaves the fonts
// the platform theme gives menus and tooltips alone; it does mark the application font as
// set, so a change of the desktop's font later no longer reaches message boxes.
class ApplicationFontWhileBuilding {
public:
    explicit ApplicationFontWhileBuilding(const QFont& face)
        : default_(QGuiApplication::font())
    {
        QGuiApplication::setFont(face);
    }
    ~ApplicationFontWhileBuilding() { QGuiApplication::setFont(default_); }
    ApplicationFontWhileBuilding(const ApplicationFontWhileBuilding&) = delete;
    ApplicationFontWhileBuilding& operator=(const ApplicationFontWhileBuilding&) = delete;

private:
    QFont default_;
};

// A settings file in the directory given; with none, where the system keeps that file (on
// Windows each file on its own, in C:\ or in %APPDATA%\Quilvar).
std::filesystem::path SettingsFileIn(const std::filesystem::path& directory, std::string_view name)
{
    return directory.empty() ? quilvar::SettingsFilePath(name) : directory / std::string(name);
}

} // namespace

QPoint OpeningPosition(QSize frameSize, QRect available)
{
    const QPoint designed(293, 55);
    if (available.contains(QRect(designed, frameSize)))
        return designed;
    const QPoint centred = available.center() - QPoint(frameSize.width() / 2, frameSize.height() / 2);
    return QPoint(std::max(available.left(), centred.x()), std::max(available.top(), centred.y()));
}

static void InitResources()
{
    Q_INIT_RESOURCE(quilvar);
}

MainWindow::MainWindow(Platform& platform, WindowEnvironment environment, QWidget* parent)
    : QWidget(parent)
    , platform_(platform)
    , environment_(std::move(environment))
    , holidayFile_(SettingsFileIn(environment_.settingsDirectory, quilvar::kHolidayFileName))
    , feeBaseFile_(SettingsFileIn(environment_.settingsDirectory, quilvar::kFeeBaseFileName))
    , lprFile_(SettingsFileIn(environment_.settingsDirectory, quilvar::kLprFileName))
    , stateFile_(SettingsFileIn(environment_.settingsDirectory, quilvar::kStateFileName))
{
    InitResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("QuilvarV16  计算结果仅供参考 "));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowCloseButtonHint);
    // Pictures are read with their format named, so no image plugin is probed at start.
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/quilvar/quilvar-64.png"), "PNG")));
    // The window's face is made on a page of its own size, which a screen too small for the
    // whole window (at 2x, say) shows scrolled.
    content_ = new QWidget(this);
    content_->setFixedSize(kClientWidth, kClientHeight);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QSize client = ClientSizeWithin(content_->size(), available);
    setFixedSize(client);
    if (client != content_->size()) {
        auto* scroll = new QScrollArea(this);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setGeometry(rect());
        scroll->setWidget(content_);
    }
    move(OpeningPosition(size() + kFrameAllowance, available));
    setFont(WindowFont());

    {
        const ApplicationFontWhileBuilding windowFace(font());
        BuildBanner();
        amountBand_ = new AmountBand(QRect(0, kBannerHeight, kClientWidth, kAmountBandHeight), content_);
        connect(amountBand_, &AmountBand::changed, this, &MainWindow::AmountChanged);
        connect(amountBand_, &AmountBand::calculatorRequested, this, [this] { platform_.StartCalculator(); });
        BuildPages();
        BuildStatusBand();
    }

    feeBaseDialog_ = new FeeBaseDialog(platform_, feeBaseFile_, this);
    feeAllocationDialog_ = new FeeAllocationDialog(platform_, environment_.today, this);
    connect(feeAllocationDialog_, &FeeAllocationDialog::sheetRequested, this, &MainWindow::ShowSheet);
    otherFeesDialog_ = new OtherFeesDialog(this);
    connect(otherFeesDialog_, &OtherFeesDialog::copyRequested, this, &MainWindow::CopyText);
    holidayDialog_ = new HolidayDialog(platform_, holidayFile_, this);
    textViewer_ = new TextViewerDialog(this);
    sheetPreview_ = new SheetPreviewDialog(platform_, this);
    connect(sheetPreview_, &SheetPreviewDialog::copyRequested, this, &MainWindow::CopyText);
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildBanner()
{
    banner_ = new QFrame(content_);
    banner_->setObjectName(QStringLiteral("Panel3"));
    banner_->setGeometry(0, 0, kClientWidth, kBannerHeight);

    // The browser panel is never given a page; the picture covers it.
    browserPanel_ = new QFrame(banner_);
    browserPanel_->setObjectName(QStringLiteral("Panel7"));
    browserPanel_->setGeometry(banner_->rect());

    // Holds the text that a result slot put on the clipboard last; never shown.
    clipboardEdit_ = new QLineEdit(QStringLiteral("Edit1"), banner_);
    clipboardEdit_->setObjectName(QStringLiteral("Edit1"));
    clipboardEdit_->setVisible(false);

    pictureFrame_ = new QFrame(banner_);
    pictureFrame_->setObjectName(QStringLiteral("Panel11"));
    pictureFrame_->setGeometry(banner_->rect());
    picture_ = new ClickableLabel(pictureFrame_);
    picture_->setObjectName(QStringLiteral("Image3"));
    picture_->setGeometry(pictureFrame_->rect());
    picture_->setPixmap(QPixmap(QStringLiteral(":/quilvar/banner.jpg"), "JPG"));
    picture_->setScaledContents(true);
    picture_->setCursor(Qt::PointingHandCursor);
    connect(picture_, &ClickableLabel::clicked, this, [this] { platform_.OpenWebPage(kHomePage); });
}

void MainWindow::AddPage(TabPage* page, const QString& caption)
{
    page->setFont(SongFont(12));
    pages_->addTab(page, caption);
    connect(page, &TabPage::copyRequested, this, &MainWindow::CopyText);
    connect(page, &TabPage::sheetRequested, this, &MainWindow::ShowSheet);
}

void MainWindow::AddCalculator(CalculatorTab* tab, const QString& caption)
{
    AddPage(tab, caption);
    connect(tab, &CalculatorTab::amountEchoed, amountBand_, &AmountBand::ShowEcho);
    connect(tab, &CalculatorTab::amountRefused, amountBand_, &AmountBand::DropAmount);
    connect(tab, &CalculatorTab::amountFocusWanted, amountBand_, &AmountBand::Focus);
}

void MainWindow::BuildPages()
{
    auto* tabs = new FixedTabWidget(QSize(70, 25), content_);
    // Nine tabs of 70 would not fit the window: the sixth gives up 5 pixels, its four
    // characters still whole.
    tabs->SetTabWidth(kLedgerTabIndex, 65);
    pages_ = tabs;
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->setGeometry(0, kBannerHeight + kAmountBandHeight, kClientWidth,
        kClientHeight - kBannerHeight - kAmountBandHeight - kStatusBandHeight);
    // Unshaped like the other captions at start: the bold face at this size draws "LPR利息" the
    // same either way, and no shaping tables are loaded before the first paint.
    pages_->tabBar()->setFont(SongCaptionFont(13, true));
    pages_->setUsesScrollButtons(false);

    const AmountBand& amount = *amountBand_;
    const QDate today = environment_.today;
    acceptanceFeeTab_ = new AcceptanceFeeTab(amount, feeBaseFile_, platform_, today);
    AddCalculator(acceptanceFeeTab_, QStringLiteral("受理费"));
    // The first tab shows fixed captions only, like the window's bands; the others show Latin
    // text too (dates, "LPR", "V16").
    acceptanceFeeTab_->setFont(WindowFont());
    connect(acceptanceFeeTab_, &AcceptanceFeeTab::allocationRequested, this, &MainWindow::AllocateFee);
    connect(acceptanceFeeTab_, &AcceptanceFeeTab::feeBasesRequested, this, &MainWindow::EditFeeBases);
    connect(acceptanceFeeTab_, &AcceptanceFeeTab::otherFeesRequested, this, &MainWindow::OpenOtherFees);

    auto* applicationFees = new ApplicationFeeTab(amount, today);
    AddCalculator(applicationFees, QStringLiteral("申请费"));
    connect(applicationFees, &ApplicationFeeTab::otherFeesRequested, this, &MainWindow::OpenOtherFees);

    AddCalculator(new DelayedInterestTab(amount, platform_, today), QStringLiteral("迟延利息"));

    auto* damages = new DamagesTab(amount, platform_, today);
    AddCalculator(damages, QStringLiteral("违约金"));
    connect(damages, &DamagesTab::amountClearRequested, amountBand_, &AmountBand::Clear);

    AddCalculator(new LprTab(amount, lprFile_, today), QStringLiteral("LPR利息"));

    AddCalculator(new LedgerTab(amount, lprFile_, stateFile_, platform_, today), QStringLiteral("还款冲抵"));

    auto* dates = new DateTab(holidayFile_, platform_, today);
    AddPage(dates, QStringLiteral("日期计算"));
    connect(dates, &DateTab::holidayImportRequested, this, [this] { holidayDialog_->Open(); });

    AddPage(new DecreeTab(environment_.dataDirectory), QStringLiteral("交纳办法"));

    auto* about = new AboutTab;
    AddPage(about, QStringLiteral("关于"));
    connect(about, &AboutTab::noticesRequested, this, &MainWindow::ShowNotices);

    pages_->setCurrentIndex(0);
    acceptanceFeeTab_->EnsureBuilt();
    connect(pages_, &QTabWidget::currentChanged, this, &MainWindow::PageShown);
    AddTabShortcuts();
}

void MainWindow::AddTabShortcuts()
{
    const auto add = [this](const QKeySequence& keys, const std::function<int(int)>& target) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this,
            [this, target] { ShowPageAt(target(pages_->currentIndex())); });
    };
    const auto next = [this](int index) { return (index + 1) % pages_->count(); };
    const auto previous = [this](int index) { return (index + pages_->count() - 1) % pages_->count(); };
    add(QKeySequence(Qt::CTRL | Qt::Key_Tab), next);
    add(QKeySequence(Qt::CTRL | Qt::Key_PageDown), next);
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), previous);
    add(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), previous);
    add(QKeySequence(Qt::CTRL | Qt::Key_PageUp), previous);
    for (int page = 0; page < pages_->count() && page < 9; ++page)
        add(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + page)), [page](int) { return page; });
}

void MainWindow::ShowPageAt(int index)
{
    pages_->setCurrentIndex(index);
}

void MainWindow::BuildStatusBand()
{
    statusBand_ = new QFrame(content_);
    statusBand_->setObjectName(QStringLiteral("Panel10"));
    statusBand_->setGeometry(0, kClientHeight - kStatusBandHeight, kClientWidth, kStatusBandHeight);
    statusFrame_ = new QFrame(statusBand_);
    statusFrame_->setObjectName(QStringLiteral("Bevel4"));
    statusFrame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusFrame_->setGeometry(2, 2, kClientWidth - 4, kStatusBandHeight - 4);
    AddLabel(statusBand_, "Label35",
        QStringLiteral("本程序计算结果仅供参考，具体数额以法律规定和人民法院的裁判为准。"),
        QRect(10, 4, kClientWidth - 20, kStatusBandHeight - 8));
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Activate();
    return QWidget::event(event);
}

void MainWindow::Activate()
{
    pictureFrame_->setVisible(true);
    amountBand_->Focus();
    acceptanceFeeTab_->ShowFeeBases();
}

void MainWindow::PageShown(int index)
{
    auto* page = static_cast<TabPage*>(pages_->widget(index));
    page->EnsureBuilt();
    page->Shown();
    RecalculateShowingTab();
}

void MainWindow::AmountChanged(const QString& text)
{
    if (auto* calculator = qobject_cast<CalculatorTab*>(pages_->currentWidget()))
        calculator->Recalculate(ToStd(text));
}

void MainWindow::RecalculateShowingTab()
{
    if (auto* calculator = qobject_cast<CalculatorTab*>(pages_->currentWidget()))
        calculator->Recalculate();
}

void MainWindow::EditFeeBases()
{
    feeBaseDialog_->Open(quilvar::ReadFeeBases(feeBaseFile_));
}

void MainWindow::AllocateFee(double fee, const QString& caseName)
{
    const std::string amountText = amountBand_->Text();
    if (quilvar::IsBlankText(amountText))
        return;
    feeAllocationDialog_->Open(fee, QString::fromStdString(amountText), caseName);
}

void MainWindow::OpenOtherFees()
{
    otherFeesDialog_->Open(amountBand_->Text());
}

void MainWindow::ShowNotices()
{
    const QString path = ThirdPartyNoticesPath();
    if (path.isEmpty() || !textViewer_->Open(QStringLiteral("第三方组件说明"), path))
        platform_.ShowMessage(
            this, QStringLiteral("未找到第三方组件说明文件 %1。").arg(QString::fromLatin1(kNoticesFileName)));
}

void MainWindow::ShowSheet(const quilvar::SheetOutcome& outcome)
{
    if (outcome.sheet)
        sheetPreview_->Open(*outcome.sheet);
    else
        platform_.ShowMessage(this, QString::fromStdString(outcome.message));
}

void MainWindow::CopyText(const QString& text)
{
    // The hidden edit shows what was copied last.
    clipboardEdit_->setText(text);
    QGuiApplication::clipboard()->setText(text);
}
