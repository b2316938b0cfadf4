// SPDX-License-Identifier: Apache-2.0
// What an entry shows when it refuses what was typed or pasted into it: a red frame round
// the entry and one line under it (objectName: the entry's own + "Hint"), kept inside the
// window, until the entry takes something again.
#pragma once

#include <QObject>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

class InputHint : public QObject {
public:
    // Lives as long as the entry.
    explicit InputHint(QWidget* entry);

    void Show(const QString& text);
    void Hide();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* entry_;
    // Both made at the first refusal: an entry that never refuses costs nothing at start.
    QFrame* frame_ = nullptr;
    QLabel* line_ = nullptr;
};
