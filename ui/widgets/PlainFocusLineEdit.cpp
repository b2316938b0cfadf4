// SPDX-License-Identifier: Apache-2.0
#include "ui/widgets/PlainFocusLineEdit.h"

void PlainFocusLineEdit::focusInEvent(QFocusEvent* event)
{
    // The cursor is saved before Qt's own focus handling, which may select all the text, so it can
    // be put back.
    const int cursor = cursorPosition();
    QLineEdit::focusInEvent(event);
    if (hasSelectedText()) {
        deselect();
        setCursorPosition(cursor);
    }
}
