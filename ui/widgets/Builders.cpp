// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/Builders.h"

#include "ui/widgets/Fonts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    // The parent owns the label. There is no layout, so the geometry is absolute in the parent's
    // coordinates; the other builders here work the same way.
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    return label;
}

QLineEdit* AddEdit(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(geometry);
    return edit;
}

QPlainTextEdit* AddMemo(QWidget* parent, const char* name, QRect geometry, int fontPixels)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setFont(SongFont(fontPixels));
    memo->setBackgroundRole(QPalette::Button);
    // The viewport paints the text area, so it needs the Button role as well, or the memo would
    // show the base colour inside its frame.
    memo->viewport()->setBackgroundRole(QPalette::Button);
    memo->setGeometry(geometry);
    return memo;
}

void SetLines(QPlainTextEdit* memo, const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts << QString::fromStdString(line);
    // Setting one joined text replaces the memo's content in one step; an empty vector leaves the
    // memo empty.
    memo->setPlainText(texts.join(QLatin1Char('\n')));
}

QFrame* AddTabPanel(QWidget* page, const char* name)
{
    auto* panel = new QFrame(page);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Every tab panel gets the same fixed place and size on its page.
    panel->setGeometry(6, 6, 607, 284);
    return panel;
}

QGroupBox* AddChoiceBox(QWidget* panel, const char* name, int left)
{
    auto* group = new QGroupBox(panel);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(left, 6, 150, 40);
    return group;
}

QRadioButton* AddChoice(QGroupBox* group, const char* name, const QString& caption, int left)
{
    auto* button = new QRadioButton(caption, group);
    button->setObjectName(QString::fromLatin1(name));
    // left is measured inside the group box, not the panel.
    button->setGeometry(left, 10, 64, 24);
    return button;
}

void SetTabOrder(std::initializer_list<QWidget*> chain)
{
    QWidget* previous = nullptr;
    for (QWidget* widget : chain) {
        // Links each widget to the next: {a, b, c} sets a→b and b→c. A list with fewer than two
        // widgets sets nothing.
        if (previous != nullptr)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

QPushButton* AddDialogCommand(QBoxLayout* row, const char* name, const QString& caption)
{
    // The button is made without a parent. Adding it to the row gives it the parent of the widget
    // that holds the row's layout.
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}
