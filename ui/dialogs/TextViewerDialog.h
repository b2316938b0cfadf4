// SPDX-License-Identifier: Apache-2.0
// A plain read-only window for a text file that ships with the program, such as the
// third-party notices.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class TextViewerDialog : public QDialog {
    Q_OBJECT
public:
    explicit TextViewerDialog(QWidget* parent);

    // Shows the file's text, modally until the window closes; false when it cannot be read.
    bool Open(const QString& title, const QString& path);

private:
    QPlainTextEdit* text_ = nullptr;
};
