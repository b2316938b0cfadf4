// Helpers for driving the real forms on the offscreen platform.
#pragma once

#include "tests/ui/RecordingPlatform.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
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
