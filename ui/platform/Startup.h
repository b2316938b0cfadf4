// SPDX-License-Identifier: Apache-2.0
// What the program checks as it starts, where it may not be able to run as meant: a
// session without a display, and a system without a font for Chinese.
#pragma once

#include <QString>

// The one line printed when there is no display to open the window on.
inline constexpr const char* kNoDisplayMessage = "Quilvar 需要图形界面，但没有可用的显示。/ Quilvar needs a "
                                                 "graphical session, and no display is available.";

// Until EndStartupChecks: when Qt cannot open the display, print kNoDisplayMessage in place
// of Qt's own messages and exit with status 1.
void BeginStartupChecks();
void EndStartupChecks();

// The message to show when no installed font covers Simplified Chinese; empty otherwise.
QString MissingChineseFontMessage();
