// SPDX-License-Identifier: Apache-2.0
// The core's UTF-8 texts on the controls, and back.
#pragma once

#include <QString>
#include <string>
#include <string_view>

inline QString FromStd(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStd(const QString& text)
{
    return text.toStdString();
}
