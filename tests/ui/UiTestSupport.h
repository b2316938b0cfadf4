// Helpers for driving the real forms on the offscreen platform.
#pragma once

#include "tests/ui/RecordingPlatform.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

template <class T> T* Find(QObject* root, const char* name)
{
    T* child = root->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no control named %s", name);
    return child;
}

inline void Activate(QWidget* window)
{
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
}

inline void WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Clicks a main-window command that opens a modal dialog and runs the body inside the
// dialog's own event loop. The dialog is closed after the body, whatever it did or
// failed, so no modal loop is left running. Returns whether the dialog opened.
inline bool WhileDialogOpen(QWidget* opener, QDialog* dialog, const std::function<void()>& body)
{
    bool opened = false;
    QTimer inside;
    inside.setSingleShot(true);
    QObject::connect(&inside, &QTimer::timeout, dialog, [&] {
        opened = dialog->isVisible();
        if (opened)
            body();
        if (dialog->isVisible())
            dialog->reject();
    });
    inside.start(0);
    QTest::mouseClick(opener, Qt::LeftButton);
    return opened;
}

// The real forms over a temporary settings directory, with "today" pinned.
struct FormsUnderTest {
    explicit FormsUnderTest(QDate today = QDate(2015, 7, 1), QString dataDirectory = QString())
    {
        if (dataDirectory.isNull())
            dataDirectory = QStringLiteral(QUILVAR_SHARED_REFERENCE_DIR);
        form1 = CreateForms(
            platform, Form1Environment { today, settings.path().toStdString(), std::move(dataDirectory) });
        form1->show();
        form1->activateWindow();
        if (!QTest::qWaitForWindowActive(form1.get()))
            Activate(form1.get());
    }

    QString SettingsPath(const char* name) const
    {
        return QDir(settings.path()).filePath(QString::fromLatin1(name));
    }

    QTemporaryDir settings;
    RecordingPlatform platform;
    std::unique_ptr<TForm1> form1;
};
