// SPDX-License-Identifier: Apache-2.0
// Any content of the user's "lpr" file through the reading of its entries. Every entry is
// either used, a publication that the calculation charges at exactly the rates written, or
// named with a reason in the LPR tab's memo: never both, never neither.
#include "core/calendar.h"
#include "core/lpr.h"
#include "core/lpr_tab.h"
#include "fuzz/check.h"
#include "fuzz/scratch_directory.h"
#include "settings/settings_file.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using quilvar::Date;
using Entries = std::vector<std::pair<std::string, std::string>>;

constexpr std::string_view kReasons[] = {
    "日期应为8位数字（年月日），如20261221",
    "不是真实的日期",
    "早于2019年8月20日，此前适用贷款基准利率",
    "早于或等于内置数据的最后一期",
    "利率应为以英文逗号分隔的两个数（一年期,五年期以上），如3.00,3.50",
    "利率应大于0",
    "利率应小于100（单位为%）",
};

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string_view TrimSpaces(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

template <class Number> Number FromText(std::string_view text)
{
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    QUILVAR_FUZZ_CHECK(error == std::errc() && end == text.data() + text.size());
    return value;
}

// A rate the reading took from its text is the text's value rounded once to extended
// precision. A text with an exponent or more than 19 digits may instead give the double
// nearest to it: no rate is written so.
void CheckRateAsWritten(long double rate, std::string_view written)
{
    std::string_view text = TrimSpaces(written);
    if (text.starts_with('+'))
        text.remove_prefix(1); // from_chars takes no plus sign
    const auto extended = FromText<long double>(text);
    const auto digits = std::ranges::count_if(text, [](char c) { return c >= '0' && c <= '9'; });
    if (digits > 19 || text.find_first_of("eE") != std::string_view::npos)
        QUILVAR_FUZZ_CHECK(rate == extended || rate == FromText<double>(text));
    else
        QUILVAR_FUZZ_CHECK(rate == extended);
}

// The calculation charges the publication's own day at its rates, for either term.
void CheckUsed(const quilvar::LprPublication& publication, std::string_view value,
    std::span<const quilvar::LprPublication> added)
{
    QUILVAR_FUZZ_CHECK(publication.date > quilvar::BuiltInLprTable().back().date);
    const auto comma = value.find(',');
    QUILVAR_FUZZ_CHECK(comma != std::string_view::npos);
    CheckRateAsWritten(publication.oneYear, value.substr(0, comma));
    CheckRateAsWritten(publication.overFiveYears, value.substr(comma + 1));
    for (const long double rate : { publication.oneYear, publication.overFiveYears })
        QUILVAR_FUZZ_CHECK(rate > 0 && rate < 100);

    for (const auto term : { quilvar::LprTerm::OneYear, quilvar::LprTerm::OverFiveYears }) {
        const quilvar::LprOptions options { .term = term };
        const quilvar::LprInterestResult result = quilvar::LprInterest(
            100, publication.date, quilvar::AddDays(publication.date, 1), options, added);
        QUILVAR_FUZZ_CHECK(result.periods.size() == 1);
        QUILVAR_FUZZ_CHECK(result.periods[0].first == publication.date);
        QUILVAR_FUZZ_CHECK(result.periods[0].baseRate
            == (term == quilvar::LprTerm::OneYear ? publication.oneYear : publication.overFiveYears));
    }
}

// The tab's memo names every entry left out, in the file's order, and counts the rest.
void CheckMemo(const quilvar::LprFileReading& reading)
{
    const quilvar::LprTabView view = quilvar::LprInterestTabView({ .amountText = "100000",
        .multiplierText = "1",
        .start = quilvar::MakeDate(2019, 8, 20),
        .end = quilvar::MakeDate(2019, 9, 20),
        .added = reading.publications,
        .fileProblems = reading.problems,
        .filePath = "lpr" });
    auto line = view.memoLines.begin();
    for (const quilvar::LprFileProblem& problem : reading.problems) {
        const std::string named
            = "文件lpr中的“" + problem.key + "=" + problem.value + "”一项" + problem.reason + "，未采用。";
        line = std::find(line, view.memoLines.end(), named);
        QUILVAR_FUZZ_CHECK(line != view.memoLines.end());
        ++line;
    }
    const std::string counted = "另从文件lpr读入" + std::to_string(reading.publications.size()) + "期";
    QUILVAR_FUZZ_CHECK(reading.publications.empty()
        || std::ranges::any_of(view.memoLines,
            [&](const std::string& memoLine) { return memoLine.find(counted) != std::string::npos; }));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const auto path = quilvar::fuzz::ScratchDirectory("lpr-file") / quilvar::kLprFileName;
    quilvar::fuzz::WriteBytes(path, content);
    const quilvar::IniFile file(path);

    const Entries entries = file.ReadSection(quilvar::kLprSection);
    // A key written twice is one entry with the last value, so that each date is one entry.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j)
            QUILVAR_FUZZ_CHECK(!SameName(entries[i].first, entries[j].first));
    }

    const quilvar::LprFileReading reading = quilvar::ReadLprFileEntries(entries);
    QUILVAR_FUZZ_CHECK(quilvar::ReadLprFile(file).problems.size() == reading.problems.size());
    QUILVAR_FUZZ_CHECK(reading.publications.size() + reading.problems.size() == entries.size());
    std::size_t used = 0, named = 0;
    for (const auto& [key, value] : entries) {
        const bool isUsed = used < reading.publications.size()
            && quilvar::DateDigits(reading.publications[used].date) == key;
        const bool isNamed = named < reading.problems.size() && reading.problems[named].key == key;
        QUILVAR_FUZZ_CHECK(isUsed != isNamed);
        if (isUsed) {
            CheckUsed(reading.publications[used++], value, reading.publications);
        } else {
            const quilvar::LprFileProblem& problem = reading.problems[named++];
            QUILVAR_FUZZ_CHECK(problem.value == value);
            QUILVAR_FUZZ_CHECK(std::ranges::find(kReasons, problem.reason) != std::end(kReasons));
        }
    }
    CheckMemo(reading);
    return 0;
}
