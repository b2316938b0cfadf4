// SPDX-License-Identifier: Apache-2.0
// Helpers for driving the real window and dialogs on the offscreen platform, shared by
// every UI test.
#pragma once

#include "tests/ui/RecordingPlatform.h"
#include "ui/MainWindow.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QDialog;
class QLineEdit;

// The named control under root; the test ends at once when there is none.
template <class T> T* Find(QObject* root, const char* name)
{
    T* child = root->findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr)
        qFatal("no control named %s", name);
    return child;
}

// As when the user comes back to the window.
void Activate(QWidget* window);

// A fixture file; a test ends when it cannot be written: QVERIFY(WriteFile(...)).
[[nodiscard]] bool WriteFile(const QString& path, const QByteArray& content);
QByteArray ReadFile(const QString& path);

// Replaces an edit's text key by key, as the user does after selecting it all.
void TypeInto(QLineEdit* edit, const QString& text);
void TypeAmount(QWidget* window, const QString& text);
void Click(QObject* root, const char* name);
void ShowTab(QWidget* window, const char* pageName);

QString LabelText(QObject* root, const char* name);
QString Caption(QObject* root, const char* name);
QStringList Captions(QObject* root, std::initializer_list<const char*> names);
QStringList Captions(QObject* root, const QStringList& names);
QStringList MemoLines(QObject* root, const char* name);
QStringList ToStringList(const std::vector<std::string>& lines);

// pdftotext (Debian's poppler-utils) reads back what a saved sheet says.
bool HavePdfToText();
// The whole text of a PDF.
QString PdfText(const QString& pdf);
// The text of each page of a PDF, laid out as on the page.
QStringList PdfPages(const QString& pdf);

// Clicks a command that opens a modal dialog and runs the body inside the dialog's own
// event loop. The dialog is closed after the body, whatever it did or failed, so no
// modal loop is left running. Returns whether the dialog opened.
bool WhileDialogOpen(QWidget* opener, QDialog* dialog, const std::function<void()>& body);

// The real window over a temporary settings directory, with "today" pinned; the decree
// is looked for beside the project unless another data directory is given.
struct WindowUnderTest {
    explicit WindowUnderTest(QDate today = QDate(2015, 7, 1), QString dataDirectory = QString());

    QString SettingsPath(const char* name) const;

    QTemporaryDir settings;
    RecordingPlatform platform;
    std::unique_ptr<MainWindow> window;
};
