// SPDX-License-Identifier: Apache-2.0
// The seam between the forms and everything a test cannot watch on screen: message
// boxes, the application's error box, the file and printer choices, the web page and
// the calculator program.
//
// The program passes QtPlatform to its forms; tests pass a recording fake.
#pragma once

#include <QString>
#include <QUrl>

class QPrinter;
class QWidget;

class Platform {
public:
    virtual ~Platform() = default;

    // A modal box with the text, one OK button, no icon and the title "Quilvar".
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // The application's error box for an error that ended an event.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
    // Failures are not reported; the user simply sees nothing open.
    virtual void OpenWebPage(const QUrl& url) = 0;
    virtual void StartCalculator() = 0;
    // Where to save a file, starting from the suggested path; empty when cancelled.
    virtual QString ChooseSavePath(QWidget* parent, const QString& suggestedPath, const QString& filter) = 0;
    // Which file to open, starting in the folder; empty when cancelled.
    virtual QString ChooseOpenPath(QWidget* parent, const QString& folder, const QString& filter) = 0;
    // The print dialog: false when cancelled.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer) = 0;
};

class QtPlatform final : public Platform {
public:
    void ShowMessage(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& text) override;
    void OpenWebPage(const QUrl& url) override;
    void StartCalculator() override;
    QString ChooseSavePath(QWidget* parent, const QString& suggestedPath, const QString& filter) override;
    QString ChooseOpenPath(QWidget* parent, const QString& folder, const QString& filter) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer) override;
};

// Shows and starts nothing: for the tools that render or time the forms unattended.
class SilentPlatform final : public Platform {
public:
    void ShowMessage(QWidget*, const QString&) override { }
    void ShowError(QWidget*, const QString&) override { }
    void OpenWebPage(const QUrl&) override { }
    void StartCalculator() override { }
    QString ChooseSavePath(QWidget*, const QString&, const QString&) override { return {}; }
    QString ChooseOpenPath(QWidget*, const QString&, const QString&) override { return {}; }
    bool ChoosePrinter(QWidget*, QPrinter&) override { return false; }
};

// Where files are saved and opened from when there is no better place: the documents
// folder, or the home folder where there is none (a bare account, a server).
QString DocumentsFolder();

// The calculator program of this platform: calc.exe on Windows, elsewhere the first of
// the usual desktop calculators that is installed; empty when there is none.
QString CalculatorProgram();
