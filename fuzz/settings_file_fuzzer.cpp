// SPDX-License-Identifier: Apache-2.0
// Any file content through the settings reads, and one write into it: nothing crashes
// or runs away, the written value reads back, and no other value changes.
#include "fuzz/check.h"
#include "fuzz/scratch_directory.h"
#include "settings/settings_file.h"

#include <array>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// The program's own names and a few plain ones; the fuzzer varies their letter case.
constexpr std::array<std::string_view, 6> kSections = { "qdv", "holiday", "notholiday", "s", "t_2", "" };
constexpr std::array<std::string_view, 7> kKeys = { "lihun", "renge", "num", "1", "2", "k", "x_9" };
constexpr std::string_view kAbsent = "(absent)";

std::string ConsumeName(FuzzedDataProvider& input, std::string_view name)
{
    std::string varied(name);
    const auto upper = input.ConsumeIntegral<std::uint8_t>();
    for (std::size_t i = 0; i < varied.size() && i < 8; ++i) {
        if ((upper >> i) & 1 && varied[i] >= 'a' && varied[i] <= 'z')
            varied[i] = static_cast<char>(varied[i] - 'a' + 'A');
    }
    return varied;
}

template <std::size_t N>
std::string_view Pick(FuzzedDataProvider& input, const std::array<std::string_view, N>& names)
{
    return names[input.ConsumeIntegralInRange<std::size_t>(0, N - 1)];
}

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

void ReadEverything(
    const quilvar::IniFile& file, std::string_view section, std::string_view key, std::size_t contentSize)
{
    quilvar::ReadFeeBases(file);
    file.ReadInteger(section, key, 0);
    file.ReadText(section, key, kAbsent);
    // An entry takes a line of two bytes at least, and the "" for the missing entries
    // before it one more entry: a list never outgrows its file.
    for (const std::string_view list : { section, quilvar::kDayOffSection, quilvar::kWorkingDaySection })
        QUILVAR_FUZZ_CHECK(file.ReadList(list).size() <= contentSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string section = ConsumeName(input, Pick(input, kSections));
    const std::string key = ConsumeName(input, Pick(input, kKeys));
    const std::string otherSection = ConsumeName(input, Pick(input, kSections));
    const std::string otherKey = ConsumeName(input, Pick(input, kKeys));
    const int value = input.ConsumeIntegral<int>();
    const std::string content = input.ConsumeRemainingBytesAsString();

    const fs::path path = quilvar::fuzz::ScratchDirectory("settings-file") / "set";
    quilvar::fuzz::WriteBytes(path, content);
    const quilvar::IniFile file(path);
    ReadEverything(file, section, key, content.size());
    const std::string otherBefore = file.ReadText(otherSection, otherKey, kAbsent);

    if (section.empty())
        return 0; // the program never writes outside a section
    file.WriteInteger(section, key, value);
    QUILVAR_FUZZ_CHECK(
        quilvar::fuzz::ReadBytes(path) == quilvar::WithValue(content, section, key, std::to_string(value)));
    QUILVAR_FUZZ_CHECK(file.ReadText(section, key, kAbsent) == std::to_string(value));
    QUILVAR_FUZZ_CHECK(file.ReadInteger(section, key, value == 0 ? 1 : 0) == value);
    if (!(SameName(section, otherSection) && SameName(key, otherKey)))
        QUILVAR_FUZZ_CHECK(file.ReadText(otherSection, otherKey, kAbsent) == otherBefore);
    ReadEverything(file, section, key, content.size() + 64);
    return 0;
}
