// SPDX-License-Identifier: Apache-2.0
// A flat button that shows one result: a click copies its caption, and while the
// pointer is over it the name of its row turns red. A figure too long for the slot is
// shown with its middle elided, never cut off at an edge; the caption, which is copied,
// stays whole.
#pragma once

#include <QToolButton>

class ResultSlot : public QToolButton {
    Q_OBJECT
public:
    ResultSlot(QWidget* rowLabel, QWidget* parent);

    // Shows a result; a screen reader then says the row's name and the figure.
    void ShowResult(const QString& text);
    // The caption as the slot draws it.
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QWidget* rowLabel_;
};
