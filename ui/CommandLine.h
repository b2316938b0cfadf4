// SPDX-License-Identifier: Apache-2.0
// What the program answers on the command line before it opens a window, so that it
// needs no display for it: --help and --version, in Chinese and English, and the help on
// the error stream for an option it does not know. Qt's own options (-platform, -style,
// -reverse, ...) are left for QApplication to read.
#pragma once

#include <cstdio>
#include <optional>

// The exit status when the arguments ask for something other than the window: 0 after
// printing the help or the version to out; 2 after an unknown option, a Qt option that
// lacks its value or a stray argument, with what was wrong and the help printed to err.
// Nothing when the program should start as usual.
std::optional<int> HandleCommandLine(int argc, char* argv[], std::FILE* out, std::FILE* err);
