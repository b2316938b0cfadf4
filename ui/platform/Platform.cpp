// SPDX-License-Identifier: Apache-2.0
#include "ui/platform/Platform.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

namespace {

// ShowMessage and ShowError both come here, so the error box looks just like a plain message. The
// box is modal, and exec() blocks until OK is pressed.
void ShowPlainBox(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quilvar"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void QtPlatform::ShowMessage(QWidget* parent, const QString& text)
{
    ShowPlainBox(parent, text);
}

void QtPlatform::ShowError(QWidget* parent, const QString& text)
{
    ShowPlainBox(parent, text);
}

void QtPlatform::OpenWebPage(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void QtPlatform::StartCalculator()
{
    // The program is looked up again at each start, so a calculator installed while this runs is
    // still found.
    const QString program = CalculatorProgram();
    // An empty name means no calculator was found, and nothing starts. A failed detached start is
    // not reported either.
    if (!program.isEmpty())
        QProcess::startDetached(program, {});
}

QString QtPlatform::ChooseSavePath(QWidget* parent, const QString& suggestedPath, const QString& filter)
{
    // With an empty caption the dialog keeps Qt's default title. An empty result means the user
    // cancelled.
    return QFileDialog::getSaveFileName(parent, QString(), suggestedPath, filter);
}

QString QtPlatform::ChooseOpenPath(QWidget* parent, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}

bool QtPlatform::ChoosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString DocumentsFolder()
{
    // writableLocation can name a folder that does not exist yet, so the folder is checked before
    // use. An empty or missing folder falls back to the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

QString CalculatorProgram()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\WINDOWS\\system32\\calc.exe");
#else
    static const char* const candidates[] = { "gnome-calculator", "kcalc", "mate-calc", "galculator",
        "qalculate-gtk", "qalculate-qt", "xcalc" };
    // The candidates are tried in order, and the first one found on the search path wins.
    for (const char* name : candidates) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    // No candidate is installed: StartCalculator then does nothing.
    return {};
#endif
}
