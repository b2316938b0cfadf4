// SPDX-License-Identifier: Apache-2.0
// The few ways the forms make their controls, so that each form lists only what differs:
// names, captions and places.
#pragma once

#include <QRect>
#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

class QBoxLayout;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect geometry);
QLineEdit* AddEdit(QWidget* parent, const char* name, const QString& text, QRect geometry);

// A read-only memo on the button-face background.
QPlainTextEdit* AddMemo(QWidget* parent, const char* name, QRect geometry, int fontPixels);

// Fills a memo with its lines in one go: adding them one by one would lay the document
// out again at every line, at every keystroke. Entries may hold line feeds.
void SetLines(QPlainTextEdit* memo, const std::vector<std::string>& lines);

// The sunken panel that fills a calculator tab.
QFrame* AddTabPanel(QWidget* page, const char* name);

// A frame of two radio buttons at the top of a fee tab.
QGroupBox* AddChoiceBox(QWidget* panel, const char* name, int left);
QRadioButton* AddChoice(QGroupBox* group, const char* name, const QString& caption, int left);

void SetTabOrder(std::initializer_list<QWidget*> chain);

// A dialog's command in a row of commands; Enter in the dialog's edits does not press it.
QPushButton* AddDialogCommand(QBoxLayout* row, const char* name, const QString& caption);
