// SPDX-License-Identifier: Apache-2.0
// The text of an INI file as the settings layer reads and edits it, apart from the file
// system; internal to the settings library.
//
// The reading goes through SimpleIni. The editing and the line-by-line checks work on
// the lines themselves, so that whatever an edit does not change stays byte for byte,
// and they take sections, keys and comments exactly as the reading does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quilvar::ini {

// The lines of a text, each with its line ending: LF, CR LF or a lone CR, as SimpleIni
// reads them.
std::vector<std::string_view> Lines(std::string_view content);

// The line's ending; "" for the last line of a file without a final line break.
std::string_view LineEnding(std::string_view line);

bool SameName(std::string_view a, std::string_view b);

// The number of a list entry's key: 1, 2, 3 ... in decimal without leading zeros, within
// the range of "num"; nothing for any other key.
std::optional<int> EntryNumber(std::string_view key);

// One line as the reading takes it.
struct LineReading {
    enum class Kind {
        Blank,
        Comment,
        Section, // name: the section; "" for a "[" line without its "]"
        Key, // name: the key, value: the value, both without surrounding blanks
        Other, // neither: the reading skips it; value: its text without surrounding blanks
    };
    Kind kind = Kind::Blank;
    std::string name;
    std::string value;
};

// firstLine: a byte order mark before it is skipped.
LineReading ReadLine(std::string_view line, bool firstLine);

// A loaded file content, or nothing for content that SimpleIni refuses; either way every
// lookup falls back to its default.
class Reading {
public:
    Reading();
    explicit Reading(std::string_view content);
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

    // Points into the reading, which must outlive it; nullptr when missing.
    const char* Value(std::string_view section, std::string_view key) const;
    int Integer(std::string_view section, std::string_view key, int fallback) const;
    // As IniFile::ReadList.
    std::vector<std::string> List(std::string_view section) const;
    // As IniFile::ReadSection.
    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;

private:
    struct Loaded;
    std::unique_ptr<Loaded> loaded_;
};

} // namespace quilvar::ini
