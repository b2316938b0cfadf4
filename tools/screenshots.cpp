// Renders the windows of the program with sample inputs into PNG files, so that the
// pictures in the README can be made again after any change:
//
//   xvfb-run -a build/release/bin/quilvar_screenshots docs/screenshots
//
// It uses a temporary settings directory and never touches the user's files.

#include "ui/Platform.h"
#include "ui/ReferenceTexts.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <iostream>

namespace {

class SilentPlatform final : public Platform {
public:
    void ShowMessage(QWidget*, const QString&) override { }
    void ShowError(QWidget*, const QString&) override { }
    void OpenWebPage(const QUrl&) override { }
    void StartCalculator() override { }
};

struct Scene {
    const char* file;
    std::function<QWidget*(TForm1&)> prepare; // returns the widget to grab
};

template <class T> T* Child(QObject& root, const char* name)
{
    return root.findChild<T*>(QString::fromLatin1(name));
}

void TypeAmount(TForm1& form, const char* amount)
{
    auto* edit = Child<QLineEdit>(form, "edtBd");
    edit->clear();
    QTest::keyClicks(edit, QString::fromUtf8(amount));
}

[[maybe_unused]] void ShowTab(TForm1& form, const char* name)
{
    Child<QTabWidget>(form, "PageControl1")->setCurrentWidget(Child<QWidget>(form, name));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quilvar"));
    const QString outputDirectory
        = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
    QDir().mkpath(outputDirectory);

    const std::vector<Scene> scenes = {
        { "main-window.png",
            [](TForm1& form) -> QWidget* {
                TypeAmount(form, "250000");
                return &form;
            } },
    };

    SilentPlatform platform;
    for (const Scene& scene : scenes) {
        QTemporaryDir settings;
        auto form = CreateForms(platform,
            Form1Environment { QDate(2015, 7, 1), settings.path().toStdString(), DefaultDataDirectory() });
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowExposed(form.get()))
            std::cerr << "the window was not exposed\n";
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activate);
        QWidget* target = scene.prepare(*form);
        QApplication::processEvents();
        const QString path = QDir(outputDirectory).filePath(QString::fromLatin1(scene.file));
        if (!target->grab().save(path)) {
            std::cerr << "cannot write " << path.toStdString() << '\n';
            return 1;
        }
        std::cout << path.toStdString() << '\n';
    }
    return 0;
}
