// SPDX-License-Identifier: Apache-2.0
// Up and down arrows beside an edit, with a position of their own. Only a click on an
// arrow emits stepped(); setting the position from code emits nothing.
#pragma once

#include <QWidget>

class UpDownArrows : public QWidget {
    Q_OBJECT
public:
    UpDownArrows(int minimum, int maximum, QWidget* parent);

    int position() const { return position_; }
    void setPosition(int position);

signals:
    void stepped(int position);

private:
    void StepBy(int steps);

    int minimum_;
    int maximum_;
    int position_;
};
