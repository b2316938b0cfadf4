// SPDX-License-Identifier: Apache-2.0
#include "ui/platform/Startup.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QList>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler qtHandler = nullptr;
QList<HeldMessage> held;

// Qt says why it cannot start in several warnings and then a fatal message; a user without
// a display gets one line instead. When Qt does start, what it said is passed on.
void HandleStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", kNoDisplayMessage);
        std::fflush(stderr);
        std::_Exit(1);
    }
    held.append({ type, QByteArray(context.category), message });
}

} // namespace

void BeginStartupChecks()
{
    qtHandler = qInstallMessageHandler(HandleStartupMessage);
}

void EndStartupChecks()
{
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage& message : std::exchange(held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        if (qtHandler != nullptr)
            qtHandler(message.type, context, message.text);
    }
}

QString MissingChineseFontMessage()
{
    if (!QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
        return {};
    // Said in English too: without such a font the Chinese lines are themselves boxes.
    return QStringLiteral("没有找到能显示中文的字体，界面上的文字会显示为方框。\n"
                          "请安装中文字体，在 Debian 或 Ubuntu 上为 fonts-noto-cjk：\n"
                          "sudo apt install fonts-noto-cjk\n"
                          "\n"
                          "No font for Chinese was found: the program's texts will show as boxes.\n"
                          "Please install one; on Debian or Ubuntu, fonts-noto-cjk:\n"
                          "sudo apt install fonts-noto-cjk");
}
