// SPDX-License-Identifier: Apache-2.0
#include "core/date_text.h"

#include <string>

namespace quilvar {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kFullWidthZero = "\uFF10";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text)
{
    // Trims ASCII blanks and the three-byte ideographic space in any mix, looping until neither
    // kind is left at that end.
    constexpr std::string_view kBlanks = " \t\r\n";
    for (;;) {
        if (!text.empty() && kBlanks.find(text.front()) != std::string_view::npos)
            text.remove_prefix(1);
        else if (text.starts_with(kIdeographicSpace))
            text.remove_prefix(kIdeographicSpace.size());
        else
            break;
    }
    for (;;) {
        if (!text.empty() && kBlanks.find(text.back()) != std::string_view::npos)
            text.remove_suffix(1);
        else if (text.ends_with(kIdeographicSpace))
            text.remove_suffix(kIdeographicSpace.size());
        else
            break;
    }
    return text;
}

// ０ to ９ are U+FF10 to U+FF19, three bytes each in UTF-8 that differ only in the last.
std::string AsciiDigits(std::string_view text)
{
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view rest = text.substr(at);
        // A full-width digit is recognised when its first two bytes match those of ０ and its third
        // lies at most nine above ０'s third. Any other byte is copied as it is, including those of
        // other multibyte characters, so "２０２１" becomes "2021".
        if (rest.size() >= 3 && rest.substr(0, 2) == kFullWidthZero.substr(0, 2)
            && static_cast<unsigned char>(rest[2]) >= static_cast<unsigned char>(kFullWidthZero[2])
            && static_cast<unsigned char>(rest[2]) <= static_cast<unsigned char>(kFullWidthZero[2]) + 9) {
            ascii += static_cast<char>('0' + (rest[2] - kFullWidthZero[2]));
            at += 3;
        } else {
            ascii += text[at++];
        }
    }
    return ascii;
}

// A run of digits at the front, at least one and at most most; nothing otherwise.
std::optional<int> TakeNumber(std::string_view& text, std::size_t most)
{
    std::size_t length = 0;
    while (length < text.size() && IsDigit(text[length]))
        ++length;
    // An over-long run is rejected outright rather than split. With most 4, "20210" fails, so a
    // year has exactly four digits and "001" is no month.
    if (length == 0 || length > most)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < length; ++i)
        value = value * 10 + (text[i] - '0');
    text.remove_prefix(length);
    return value;
}

bool TakeText(std::string_view& text, std::string_view expected)
{
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(expected.size());
    return true;
}

std::optional<Date> Checked(Date date)
{
    // Refuses dates that do not exist, such as 2021-02-30, and dates outside the readable range.
    if (!date.ok() || date < kFirstReadableDate || date > kLastReadableDate)
        return std::nullopt;
    return date;
}

// Year, separator, month, separator, day, closer: "2021-1-1", "2021年1月1日".
std::optional<Date> ReadSeparated(
    std::string_view text, std::string_view afterYear, std::string_view afterMonth, std::string_view afterDay)
{
    std::string_view rest = text;
    // Four leading digits are required before TakeNumber runs, so "21-1-1" is refused instead of
    // being read as year 21.
    if (rest.size() < 4 || !IsDigit(rest[0]) || !IsDigit(rest[1]) || !IsDigit(rest[2]) || !IsDigit(rest[3]))
        return std::nullopt;
    const auto year = TakeNumber(rest, 4);
    if (!year || !TakeText(rest, afterYear))
        return std::nullopt;
    const auto month = TakeNumber(rest, 2);
    if (!month || !TakeText(rest, afterMonth))
        return std::nullopt;
    const auto day = TakeNumber(rest, 2);
    // An empty closer always matches. The empty-rest check then rejects anything trailing, such as
    // "2021-1-1x".
    if (!day || !TakeText(rest, afterDay) || !rest.empty())
        return std::nullopt;
    return Checked(MakeDate(*year, *month, *day));
}

} // namespace

std::optional<Date> ReadDateText(std::string_view text)
{
    const std::string ascii = AsciiDigits(TrimBlanks(text));
    const std::string_view date = ascii;
    // Eight digits are tried first. Checked is needed here because DateOfDigits can return dates
    // that do not exist.
    if (const auto digits = DateOfDigits(date))
        return Checked(*digits);
    for (const std::string_view separator : { "-", "/", "." }) {
        // The same separator is passed for both places, so "2021-1/1" matches none of these forms.
        if (const auto read = ReadSeparated(date, separator, separator, ""))
            return read;
    }
    return ReadSeparated(date, "年", "月", "日");
}

std::string NotADateText(std::string_view text)
{
    constexpr std::size_t kQuotedCharacters = 20;
    const std::string_view trimmed = TrimBlanks(text);
    std::string quoted;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < trimmed.size();) {
        // A line break inside a paste would break the hint's one line.
        const char c = trimmed[i];
        std::size_t length = 1;
        // The UTF-8 lead byte gives the character's length, so the limit counts characters rather
        // than bytes and no character is cut in half.
        if ((c & 0xE0) == 0xC0)
            length = 2;
        else if ((c & 0xF0) == 0xE0)
            length = 3;
        else if ((c & 0xF8) == 0xF0)
            length = 4;
        // This test runs before appending, so exactly 20 characters are quoted whole and only a
        // 21st character adds the ellipsis.
        if (characters == kQuotedCharacters) {
            quoted += "…";
            break;
        }
        quoted += (c == '\n' || c == '\r' || c == '\t') ? std::string(" ")
                                                        : std::string(trimmed.substr(i, length));
        i += length;
        ++characters;
    }
    return "“" + quoted + "”不是日期，请输入如2021-01-01、2021/1/1、20210101或2021年1月1日";
}

} // namespace quilvar
