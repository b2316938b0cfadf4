// SPDX-License-Identifier: Apache-2.0
// What the two holiday file targets check of an edit to "set": the lines the user wrote
// are all there, in their order, each as it was or with a value the edit may rewrite (num
// raised, a date written as yyyyMMdd), and what is added between them is only what the
// edit adds (num, and for the import a list's header and its new entries).
#pragma once

#include "core/calendar.h"
#include "core/date_text.h"
#include "core/number_text.h"
#include "fuzz/check.h"
#include "settings/settings_file.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar::fuzz {

inline bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

inline bool IsListSection(std::string_view name)
{
    return SameName(name, quilvar::kDayOffSection) || SameName(name, quilvar::kWorkingDaySection);
}

// The lines of a text with their endings: LF, CR LF or a lone CR.
inline std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find_first_of("\r\n");
        end = end == std::string_view::npos ? text.size()
                                            : end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return lines;
}

inline std::string_view Ending(std::string_view line)
{
    const auto body = line.find_first_of("\r\n");
    return body == std::string_view::npos ? std::string_view() : line.substr(body);
}

inline std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kBlanks { " \t\0\r\n", 5 };
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// A line as the file's reading takes it, as far as these checks need: the section a
// header opens ("" for a "[" without "]"), or the key and value of a key line.
struct Line {
    std::optional<std::string> section;
    std::optional<std::string> key;
    std::string value;
};

inline Line Read(std::string_view raw, bool first)
{
    std::string text(first && raw.starts_with("\xEF\xBB\xBF") ? raw.substr(3) : raw);
    std::ranges::replace(text, '\0', ' ');
    const std::string_view trimmed = Trimmed(text);
    Line line;
    if (trimmed.starts_with('[')) {
        const auto close = trimmed.find(']');
        line.section
            = close == std::string_view::npos ? "" : std::string(Trimmed(trimmed.substr(1, close - 1)));
    } else if (!trimmed.starts_with(';') && !trimmed.starts_with('#')) {
        if (const auto equals = trimmed.find('='); equals != std::string_view::npos) {
            line.key = std::string(Trimmed(trimmed.substr(0, equals)));
            line.value = std::string(Trimmed(trimmed.substr(equals + 1)));
        }
    }
    return line;
}

// 1, 2, 3 ... in decimal, as the edits write numbers.
inline std::optional<long long> PlainNumber(std::string_view text)
{
    long long number = 0;
    if (text.empty() || text.front() < '1' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

inline std::optional<quilvar::Date> EightDigitDate(std::string_view text)
{
    const auto date = quilvar::DateOfDigits(text);
    return date && date->ok() ? date : std::nullopt;
}

// The old value named the date that the repair wrote: as a typed date reads it, or as its
// three numbers in the order year, month, day.
inline bool SameDate(std::string_view old, quilvar::Date date)
{
    if (EightDigitDate(old))
        return false; // read already, so no value of the repair's
    if (const auto typed = quilvar::ReadDateText(old))
        return *typed == date;
    std::vector<long long> numbers;
    for (std::size_t at = 0; at < old.size();) {
        const auto digit = [&](std::size_t i) { return old[i] >= '0' && old[i] <= '9'; };
        if (!digit(at)) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < old.size() && digit(end) && end - at < 9)
            ++end;
        long long number = 0;
        std::from_chars(old.data() + at, old.data() + end, number);
        numbers.push_back(number);
        at = end;
    }
    return numbers
        == std::vector<long long> { quilvar::YearOf(date), quilvar::MonthOf(date), quilvar::DayOf(date) };
}

enum class Edit { Repair, Import };

// A user's line whose value the edit may rewrite: num raised, or an entry's date written
// as yyyyMMdd. Everything up to the "=" and the line ending stay.
inline bool AllowedChange(
    std::string_view before, std::string_view after, const Line& line, bool lastLine, Edit edit)
{
    const auto equals = before.find('=');
    if (!line.key || equals == std::string_view::npos || !after.starts_with(before.substr(0, equals + 1)))
        return false;
    const std::string_view ending = Ending(after);
    if (ending != Ending(before) && !(lastLine && Ending(before).empty()))
        return false;
    const std::string_view value = after.substr(equals + 1, after.size() - equals - 1 - ending.size());
    const auto newNumber = PlainNumber(value);
    if (SameName(*line.key, quilvar::kListCountKey)) {
        // Raised above what the reading took, or put where the reading took no number.
        const auto oldNumber = quilvar::ReadWholeNumber(line.value);
        return newNumber && (!oldNumber || *newNumber > *oldNumber);
    }
    const auto date = EightDigitDate(value);
    return edit == Edit::Repair && PlainNumber(*line.key) && date && SameDate(line.value, *date);
}

// A line the edit adds: num, and for the import a list's header and its new entries, each
// with the file's own line ending.
inline bool AllowedAddition(std::string_view added, std::string_view section, std::string_view eol, Edit edit)
{
    if (Ending(added) != eol)
        return false;
    const std::string_view text = added.substr(0, added.size() - eol.size());
    if (edit == Edit::Import && (text == "[holiday]" || text == "[notholiday]"))
        return true;
    const auto equals = text.find('=');
    if (!IsListSection(section) || equals == std::string_view::npos)
        return false;
    const std::string_view key = text.substr(0, equals), value = text.substr(equals + 1);
    if (key == quilvar::kListCountKey)
        return PlainNumber(value).has_value();
    return edit == Edit::Import && PlainNumber(key) && value.size() == 8 && EightDigitDate(value);
}

// The user's lines, in their order, each as it was or as AllowedChange permits; between and
// after them only AllowedAddition lines.
inline void CheckLinesKept(std::string_view before, std::string_view after, Edit edit)
{
    const std::vector<std::string_view> old = Lines(before), now = Lines(after);
    const std::string_view eol = before.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    std::string oldSection, newSection;
    std::size_t j = 0;
    const auto follow = [](std::string& section, std::string_view raw, bool first) {
        if (const Line line = Read(raw, first); line.section)
            section = *line.section;
    };
    for (std::size_t i = 0; i < old.size(); ++i) {
        const bool lastLine = i + 1 == old.size();
        const Line line = Read(old[i], i == 0);
        for (;; ++j) {
            QUILVAR_FUZZ_CHECK(j < now.size()); // a line of the user's lost
            const bool kept = now[j] == old[i]
                || (lastLine && Ending(old[i]).empty() && now[j].starts_with(old[i])
                    && now[j].substr(old[i].size()) == eol);
            if (kept || (IsListSection(oldSection) && AllowedChange(old[i], now[j], line, lastLine, edit)))
                break;
            QUILVAR_FUZZ_CHECK(AllowedAddition(now[j], newSection, eol, edit));
            follow(newSection, now[j], j == 0);
        }
        follow(oldSection, old[i], i == 0);
        follow(newSection, now[j], j == 0);
        ++j;
    }
    for (; j < now.size(); ++j) {
        QUILVAR_FUZZ_CHECK(AllowedAddition(now[j], newSection, eol, edit));
        follow(newSection, now[j], j == 0);
    }
}

} // namespace quilvar::fuzz
