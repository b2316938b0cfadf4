// SPDX-License-Identifier: Apache-2.0
// INI text: SimpleIni's reading, and the same reading line by line for edits and checks.
#include "settings/ini_text.h"

#include "core/number_text.h"
#include "settings/settings_file.h"

// Debian packages SimpleIni without its default converter header, so ICU converts there;
// Windows builds keep SimpleIni's own Win32 converter.
#ifndef _WIN32
#define SI_CONVERT_ICU
#endif
#include <SimpleIni.h>
#include <algorithm>
#include <charconv>
#include <utility>

namespace quilvar::ini {
namespace {

// Blanks as the reading sees them, a NUL byte included (see ForReading).
constexpr std::string_view kBlanks { " \t\0", 3 };
constexpr std::string_view kBlanksAndLineEnds { " \t\0\r\n", 5 };

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanksAndLineEnds);
    return std::string(text.substr(first, last - first + 1));
}

// SimpleIni skips a byte order mark at the start of the file.
std::string_view WithoutByteOrderMark(std::string_view line)
{
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    return line.starts_with(mark) ? line.substr(mark.size()) : line;
}

// "[" with no "]" after it on its line.
bool IsUnclosedSectionLine(std::string_view line)
{
    const std::string trimmed = Trimmed(line);
    return trimmed.starts_with('[') && trimmed.find(']') == std::string::npos;
}

// The file's content as SimpleIni should see it, so that it reads what the edits write.
// A NUL byte would end its reading; taken as the blank it most likely replaced, a stray
// NUL costs at most its own line. An unclosed "[" line would have it run on into the
// next lines for a section name; closed at once, it names no section.
std::string ForReading(std::string_view content)
{
    std::string readable;
    readable.reserve(content.size());
    const auto lines = Lines(content);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = i == 0 ? WithoutByteOrderMark(lines[i]) : lines[i];
        if (IsUnclosedSectionLine(line)) {
            const auto open = line.find('[') + 1;
            readable.append(line.substr(0, open)).append("]").append(line.substr(open));
        } else {
            readable.append(line);
        }
    }
    std::replace(readable.begin(), readable.end(), '\0', ' ');
    return readable;
}

} // namespace

std::vector<std::string_view> Lines(std::string_view content)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < content.size();) {
        const auto end = content.find_first_of("\r\n", start);
        std::size_t stop = content.size();
        if (end != std::string_view::npos)
            stop = content.substr(end).starts_with("\r\n") ? end + 2 : end + 1;
        lines.push_back(content.substr(start, stop - start));
        start = stop;
    }
    return lines;
}

std::string_view LineEnding(std::string_view line)
{
    if (line.ends_with("\r\n"))
        return "\r\n";
    if (line.ends_with('\n') || line.ends_with('\r'))
        return line.substr(line.size() - 1);
    return {};
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower
            = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::optional<int> EntryNumber(std::string_view key)
{
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (key.empty() || error != std::errc() || end != key.data() + key.size() || key.front() == '0'
        || number < 1)
        return std::nullopt;
    return number;
}

LineReading ReadLine(std::string_view line, bool firstLine)
{
    std::string text(firstLine ? WithoutByteOrderMark(line) : line);
    std::replace(text.begin(), text.end(), '\0', ' ');
    const std::string trimmed = Trimmed(text);
    LineReading reading;
    if (trimmed.empty())
        return reading;
    if (trimmed.front() == ';' || trimmed.front() == '#') {
        reading.kind = LineReading::Kind::Comment;
        return reading;
    }
    if (trimmed.front() == '[') {
        // Without its "]" the line names no section; ForReading makes SimpleIni agree.
        reading.kind = LineReading::Kind::Section;
        const auto close = trimmed.find(']');
        if (close != std::string::npos)
            reading.name = Trimmed(std::string_view(trimmed).substr(1, close - 1));
        return reading;
    }
    const auto equals = trimmed.find('=');
    if (equals == std::string::npos) {
        reading.kind = LineReading::Kind::Other;
        reading.value = trimmed;
        return reading;
    }
    reading.kind = LineReading::Kind::Key;
    reading.name = Trimmed(std::string_view(trimmed).substr(0, equals));
    reading.value = Trimmed(std::string_view(trimmed).substr(equals + 1));
    return reading;
}

struct Reading::Loaded {
    CSimpleIniA ini { false, false, false };
};

Reading::Reading() = default;

Reading::Reading(std::string_view content)
{
    auto loaded = std::make_unique<Loaded>();
    if (loaded->ini.LoadData(ForReading(content)) >= 0)
        loaded_ = std::move(loaded);
}

Reading::~Reading() = default;

const char* Reading::Value(std::string_view section, std::string_view key) const
{
    if (!loaded_)
        return nullptr;
    return loaded_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
}

int Reading::Integer(std::string_view section, std::string_view key, int fallback) const
{
    const char* value = Value(section, key);
    if (value == nullptr)
        return fallback;
    return ReadWholeNumber(value).value_or(fallback);
}

std::vector<std::string> Reading::List(std::string_view section) const
{
    std::vector<std::string> entries;
    if (!loaded_)
        return entries;
    const int count = Integer(section, kListCountKey, 0);
    const std::string sectionName(section);
    std::vector<std::pair<int, std::string>> numbered;
    CSimpleIniA::TNamesDepend keys;
    loaded_->ini.GetAllKeys(sectionName.c_str(), keys);
    for (const auto& key : keys) {
        const auto number = EntryNumber(key.pItem);
        if (number && *number <= count)
            numbered.emplace_back(*number, loaded_->ini.GetValue(sectionName.c_str(), key.pItem, ""));
    }
    std::sort(numbered.begin(), numbered.end());

    // Built from the keys present, not by counting up to "num": a hand-edited num and one
    // key far along it would otherwise fill memory with empty entries. Missing entries
    // match nothing, so one "" stands for a whole run of them, and the list ends at the
    // last key present.
    int previous = 0;
    for (auto& [number, value] : numbered) {
        if (number > previous + 1)
            entries.emplace_back();
        entries.push_back(std::move(value));
        previous = number;
    }
    return entries;
}

std::vector<std::pair<std::string, std::string>> Reading::Entries(std::string_view section) const
{
    std::vector<std::pair<std::string, std::string>> entries;
    if (!loaded_)
        return entries;
    const std::string sectionName(section);
    CSimpleIniA::TNamesDepend keys;
    loaded_->ini.GetAllKeys(sectionName.c_str(), keys);
    keys.sort(CSimpleIniA::Entry::LoadOrder());
    entries.reserve(keys.size());
    for (const auto& key : keys)
        entries.emplace_back(key.pItem, loaded_->ini.GetValue(sectionName.c_str(), key.pItem, ""));
    return entries;
}

} // namespace quilvar::ini
