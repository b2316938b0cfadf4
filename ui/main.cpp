// SPDX-License-Identifier: Apache-2.0
// Quilvar: court fees, interest and deadlines for civil litigation.

#include "ui/CommandLine.h"
#include "ui/MainWindow.h"
#include "ui/platform/Platform.h"
#include "ui/platform/Startup.h"
#include "ui/platform/Translations.h"
#include "ui/tabs/ReferenceTabs.h"
#include "ui/widgets/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <memory>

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

// Qt lays out the text of each new line edit once in the application font before the edit
// takes its own, which would load the default font (a fontconfig alias, found through a
// fallback search) only for that. While the window is built, its own face stands in; message
// boxes and menus keep the default font. QGuiApplication::setFont, unlike QApplication's,
// leaves the fonts the platform theme gives menus and tooltips alone.
class WindowFontWhileBuilding {
public:
    WindowFontWhileBuilding()
        : default_(QGuiApplication::font())
    {
        QGuiApplication::setFont(WindowFont());
    }
    ~WindowFontWhileBuilding()
    {
        QGuiApplication::setFont(default_);
        // The dialogs made meanwhile take the default font back.
        QEvent change(QEvent::ApplicationFontChange);
        for (QWidget* window : QApplication::topLevelWidgets())
            QCoreApplication::sendEvent(window, &change);
    }
    WindowFontWhileBuilding(const WindowFontWhileBuilding&) = delete;
    WindowFontWhileBuilding& operator=(const WindowFontWhileBuilding&) = delete;

private:
    QFont default_;
};

std::unique_ptr<MainWindow> BuildWindow(Platform& platform, WindowEnvironment environment)
{
    const WindowFontWhileBuilding windowFont;
    return std::make_unique<MainWindow>(platform, std::move(environment));
}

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
        const std::unique_ptr<MainWindow> built = BuildWindow(platform, std::move(environment));
        MainWindow& window = *built;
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
