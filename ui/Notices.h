// SPDX-License-Identifier: Apache-2.0
// Where the installed THIRD_PARTY_NOTICES.md is at run time: beside the executable (the
// Windows installation) or in share/doc/quilvar beside the executable's folder (a Linux
// installation, /usr/share/doc/quilvar for the Debian package, and the build tree).
#pragma once

#include <QString>

inline constexpr const char* kNoticesFileName = "THIRD_PARTY_NOTICES.md";

// The absolute path of the notices file for an executable in executableDirectory; empty
// when neither place holds it.
QString ThirdPartyNoticesPath(const QString& executableDirectory);

// The same for the running program; needs the QCoreApplication.
QString ThirdPartyNoticesPath();
