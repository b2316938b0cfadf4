// SPDX-License-Identifier: Apache-2.0
// Quilvar: court fees, interest and deadlines for civil litigation.

#include "ui/CommandLine.h"
#include "ui/MainWindow.h"
#include "ui/platform/Platform.h"
#include "ui/platform/Startup.h"
#include "ui/platform/Translations.h"
#include "ui/tabs/ReferenceTabs.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <exception>

namespace {

// With QUILVAR_QUIT_AFTER_FIRST_PAINT=1 the program ends once the main window has painted
// for the first time, so that start-up can be timed and the installed package smoke-tested.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            // Queued, so the paint event is handled in full before the loop ends.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool quitting_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version need no display.
    if (const std::optional<int> status = HandleCommandLine(argc, argv, stdout, stderr))
        return *status;
    BeginStartupChecks();
    QApplication application(argc, argv);
    EndStartupChecks();
    QApplication::setApplicationName(QStringLiteral("Quilvar"));
    InstallQtTranslations(application);
    // Lets the desktop match the window with its installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quilvar.Quilvar"));
    QtPlatform platform;
    try {
        WindowEnvironment environment { QDate::currentDate(), {}, DefaultDataDirectory() };
        MainWindow window(platform, std::move(environment));
        if (qgetenv("QUILVAR_QUIT_AFTER_FIRST_PAINT") == "1")
            window.installEventFilter(new QuitAfterFirstPaint(&window));
        window.show();
        // Without a font for Chinese every caption is a box: say so once, then go on.
        if (const QString missing = MissingChineseFontMessage(); !missing.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(missing));
            QTimer::singleShot(
                0, &window, [&platform, &window, missing] { platform.ShowMessage(&window, missing); });
        }
        return QApplication::exec();
    } catch (const std::exception& error) {
        platform.ShowError(nullptr, QString::fromStdString(error.what()));
        return 1;
    }
}
