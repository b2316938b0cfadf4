// SPDX-License-Identifier: Apache-2.0
// A tab control whose tabs all have one fixed size.
#pragma once

#include <QTabWidget>

class FixedTabWidget : public QTabWidget {
    Q_OBJECT
public:
    FixedTabWidget(QSize tabSize, QWidget* parent);
};
