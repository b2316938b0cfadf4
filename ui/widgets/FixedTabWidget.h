// SPDX-License-Identifier: Apache-2.0
// A tab control whose tabs have fixed sizes: one for all, and a width of its own for any tab
// that needs one.
#pragma once

#include <QTabWidget>

class FixedTabWidget : public QTabWidget {
    Q_OBJECT
public:
    FixedTabWidget(QSize tabSize, QWidget* parent);

    // Before the tab at that index is added.
    void SetTabWidth(int index, int width);
};
