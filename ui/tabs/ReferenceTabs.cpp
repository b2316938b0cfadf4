// SPDX-License-Identifier: Apache-2.0
#include "ui/tabs/ReferenceTabs.h"

#include "ui/widgets/Builders.h"
#include "ui/widgets/Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

// The environment value is returned as it stands, neither cleaned nor checked for the decree file.
// The installed folder counts only when the decree file itself is there, not merely the folder.
QString DefaultDataDirectory()
{
    const QString overridden = qEnvironmentVariable("QUILVAR_DATA_DIR");
    if (!overridden.isEmpty())
        return overridden;
    const QDir executableDir(QCoreApplication::applicationDirPath());
    // For an executable in /opt/q/bin this gives /opt/q/bin/../share/quilvar, which cleanPath
    // turns into /opt/q/share/quilvar before it is returned.
    const QString installed = executableDir.absoluteFilePath(QStringLiteral("../share/quilvar"));
    if (QFileInfo::exists(QDir(installed).filePath(QString::fromLatin1(kDecreeFileName))))
        return QDir::cleanPath(installed);
    // The last choice is not checked for the file, so a missing decree shows up later as
    // MissingDecreeText rather than here.
    return executableDir.absolutePath();
}

std::optional<QString> ReadDecreeText(const QString& dataDirectory)
{
    QFile file(QDir(dataDirectory).filePath(QString::fromLatin1(kDecreeFileName)));
    // A file that is missing or cannot be opened gives nullopt. An empty file still gives an empty
    // string, and that counts as loaded.
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = QString::fromUtf8(file.readAll());
    // CRLF becomes LF before trailing line feeds are removed, so "a\r\nb\r\n\r\n" ends as "a\nb"
    // and the view ends on its last line of text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

QString MissingDecreeText(const QString& dataDirectory)
{
    // %1 is the file name and %2 is the directory as an absolute path with the platform's
    // separators, so the user sees exactly where to put the file.
    return QStringLiteral("            诉讼费用交纳办法\n"
                          "           (国务院令第481号)\n"
                          "\n"
                          "未找到全文数据文件 %1，请将该文件放入程序的数据目录（%2）后重新打开本页。")
        .arg(QString::fromLatin1(kDecreeFileName),
            QDir::toNativeSeparators(QDir(dataDirectory).absolutePath()));
}

QString VersionHistoryText()
{
    return QStringLiteral(
        "V16\n"
        "  · 新增“LPR利息”页：2019年8月20日前按人民银行贷款基准利率、此后按贷款市场报价利率分段计息。\n"
        "  · 界面与计算核心分离，全部计算结果逐字核对。\n"
        "  · 设置文件改为原子写入，写入失败时原文件保持不变。\n"
        "  · 交纳办法全文随程序数据目录提供。\n"
        "V15\n"
        "  · 违约金页增加人民银行同期贷款基准利率分段计算及明细。\n"
        "V14\n"
        "  · 日期计算页增加节假日、调休工作日提示及两日期间隔计算。\n"
        "V13\n"
        "  · 受理费页增加诉讼费按胜败诉比例分配功能。\n"
        "  · 离婚案件、人格权案件起算基数可自行设定。\n"
        "V12\n"
        "  · 增加迟延履行期间的债务利息计算。\n"
        "V11\n"
        "  · 增加申请费（执行、保全、支付令）计算。\n"
        "V10\n"
        "  · 按《诉讼费用交纳办法》计算案件受理费，支持大写金额。");
}

namespace {

// The texts are sized from the tab control that holds their page.
QSize TabControlSize(QWidget* page)
{
    // Walks up from the page to the nearest QTabWidget ancestor. A page that is not yet inside one
    // is sized from itself.
    for (QWidget* widget = page; widget != nullptr; widget = widget->parentWidget()) {
        if (const auto* tabs = qobject_cast<QTabWidget*>(widget))
            return tabs->size();
    }
    return page->size();
}

} // namespace

DecreeTab::DecreeTab(QString dataDirectory, QWidget* parent)
    : TabPage("TabSheet8", parent)
    , dataDirectory_(std::move(dataDirectory))
{
}

void DecreeTab::Build()
{
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("RichEdit1"));
    text_->setReadOnly(true);
    text_->setFont(SongFont(13));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette cream = text_->palette();
    cream.setColor(QPalette::Base, QColor(0xFF, 0xFB, 0xF0));
    cream.setColor(QPalette::Text, Qt::black);
    text_->setPalette(cream);
    const QSize area = TabControlSize(this);
    // The size is taken once, when the page is built, so later resizing of the tab control does
    // not resize the text.
    text_->setGeometry(0, 0, area.width() - 6, area.height() - 32);
    text_->setAccessibleName(QStringLiteral("诉讼费用交纳办法"));
    Load();
}

void DecreeTab::Load()
{
    const std::optional<QString> text = ReadDecreeText(dataDirectory_);
    // Only this flag makes Shown read the file again. Once a read succeeds, changes to the file
    // are not picked up while the page lives.
    loaded_ = text.has_value();
    // A failed read still fills the view, with the title lines and the expected path, so the page
    // is never blank.
    text_->setPlainText(loaded_ ? *text : MissingDecreeText(dataDirectory_));
}

void DecreeTab::Shown()
{
    if (!loaded_)
        Load();
}

AboutTab::AboutTab(QWidget* parent)
    : TabPage("TabSheet3", parent)
{
}

void AboutTab::Build()
{
    QLabel* caption = AddLabel(this, "Label36", QStringLiteral("版本更新历史"), QRect(12, 8, 200, 20));
    caption->setFont(SongFont(13, true));
    const QSize area = TabControlSize(this);
    QPlainTextEdit* history
        = AddMemo(this, "Memo6", QRect(12, 32, area.width() - 30, area.height() - 70), 12);
    history->setFrameShape(QFrame::NoFrame);
    history->setAccessibleName(QStringLiteral("版本更新历史"));
    history->setPlainText(VersionHistoryText());

    auto* noticesLink = new QToolButton(this);
    noticesLink->setObjectName(QStringLiteral("NoticesLink"));
    noticesLink->setText(QStringLiteral("第三方组件说明"));
    noticesLink->setAutoRaise(true);
    noticesLink->setCursor(Qt::PointingHandCursor);
    noticesLink->setToolTip(QStringLiteral("本程序使用的第三方软件及其许可证"));
    SetTextColor(noticesLink, Qt::darkBlue);
    noticesLink->setGeometry(area.width() - 150, 6, 130, 24);
    // The button only relays the click as noticesRequested; showing the notices is up to whatever
    // is connected to that signal.
    connect(noticesLink, &QToolButton::clicked, this, &AboutTab::noticesRequested);
}
