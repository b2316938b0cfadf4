// The texts of the two read-only tabs and where the program's data files are found.
#pragma once

#include <QString>

inline constexpr const char* kDecreeFileName = "decree481.txt";

// QUILVAR_DATA_DIR when set; else share/quilvar beside the executable's folder when it
// holds the decree; else the executable's own folder.
QString DefaultDataDirectory();

// The full decree text from the data directory; when the file cannot be read, the two
// title lines and a sentence naming the missing file.
QString LoadDecreeText(const QString& dataDirectory);

QString VersionHistoryText();
