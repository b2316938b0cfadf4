// SPDX-License-Identifier: Apache-2.0
// A single-line edit that keeps its cursor where it is when it gets the focus, instead
// of selecting all its text: the amount entry gets the focus back at every fee result.
#pragma once

#include <QLineEdit>

class PlainFocusLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override;
};
