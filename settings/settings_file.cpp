// SPDX-License-Identifier: Apache-2.0
#include "settings/settings_file.h"

#include "core/number_text.h"
#include "settings/ini_text.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>

namespace quilvar {
namespace {

namespace fs = std::filesystem;

// Nothing for a file that cannot be read or is too large to be a settings file; the
// reading stops soon after the limit however large the file is.
std::optional<std::string> ReadWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string content;
    char buffer[1 << 14];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (content.size() > kLargestSettingsFile)
            return std::nullopt;
    }
    if (in.bad())
        return std::nullopt;
    return content;
}

std::string RandomSuffix()
{
    std::random_device device;
    std::ostringstream out;
    out << std::hex << device() << device();
    return out.str();
}

// The file as it is now, or nothing when it is missing, cannot be read or is too large
// to be a settings file.
std::optional<std::string> CurrentContent(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    return ReadWholeFile(path);
}

ini::Reading ReadingOf(const fs::path& path)
{
    const auto content = CurrentContent(path);
    return content ? ini::Reading(*content) : ini::Reading();
}

// A variable's value as a path; nothing when it is unset or empty. Windows is asked for
// it in UTF-16, so that a folder named in Chinese survives whatever the ANSI code page.
std::optional<fs::path> PathFromEnvironment(const char* name)
{
#ifdef _WIN32
    const std::wstring wideName(name, name + std::strlen(name));
    const wchar_t* value = ::_wgetenv(wideName.c_str());
#else
    const char* value = std::getenv(name);
#endif
    if (value == nullptr || *value == 0)
        return std::nullopt;
    return fs::path(value);
}

} // namespace

IniFile::IniFile(std::filesystem::path path)
    : path_(std::move(path))
{
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const
{
    return ReadingOf(path_).Integer(section, key, fallback);
}

std::string IniFile::ReadText(std::string_view section, std::string_view key, std::string_view fallback) const
{
    // The value points into the reading, which must outlive the copy.
    const ini::Reading reading = ReadingOf(path_);
    const char* value = reading.Value(section, key);
    return value != nullptr ? std::string(value) : std::string(fallback);
}

std::vector<std::string> IniFile::ReadList(std::string_view section) const
{
    return ReadingOf(path_).List(section);
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSection(std::string_view section) const
{
    return ReadingOf(path_).Entries(section);
}

std::optional<std::string> IniFile::ReadContent() const
{
    return CurrentContent(path_);
}

std::string WithValues(std::string_view content, std::span<const IniValue> values)
{
    const bool crlf = content.find("\r\n") != std::string_view::npos;
    const std::string eol = crlf ? "\r\n" : "\n";

    std::vector<std::string> lines;
    std::vector<ini::LineReading> readings;
    for (const std::string_view line : ini::Lines(content)) {
        readings.push_back(ini::ReadLine(line, lines.empty()));
        lines.emplace_back(line);
    }

    for (const IniValue& value : values) {
        bool inSection = false;
        std::optional<std::size_t> keyLine; // the last one, which the reading takes
        // The last key of the section's last appearance, or its header: new keys follow the
        // ones there, ahead of any comment that opens the next section.
        std::optional<std::size_t> insertAfter;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const ini::LineReading& reading = readings[i];
            if (reading.kind == ini::LineReading::Kind::Section) {
                inSection = ini::SameName(reading.name, value.section);
                if (inSection)
                    insertAfter = i;
                continue;
            }
            if (!inSection)
                continue;
            if (reading.kind != ini::LineReading::Kind::Key)
                continue;
            if (ini::SameName(reading.name, value.key))
                keyLine = i;
            insertAfter = i;
        }

        if (keyLine) {
            std::string& line = lines[*keyLine];
            const auto equals = line.find('=');
            line = line.substr(0, equals + 1) + value.value + std::string(ini::LineEnding(line));
            readings[*keyLine] = ini::ReadLine(line, *keyLine == 0);
            continue;
        }
        std::string newLine = value.key;
        newLine.append("=").append(value.value).append(eol);
        if (insertAfter) {
            std::string& anchor = lines[*insertAfter];
            if (ini::LineEnding(anchor).empty())
                anchor += eol;
            const auto at = static_cast<std::ptrdiff_t>(*insertAfter) + 1;
            readings.insert(readings.begin() + at, ini::ReadLine(newLine, false));
            lines.insert(lines.begin() + at, std::move(newLine));
        } else {
            if (!lines.empty() && ini::LineEnding(lines.back()).empty())
                lines.back() += eol;
            std::string header(1, '[');
            header.append(value.section).append("]").append(eol);
            readings.push_back(ini::ReadLine(header, lines.empty()));
            lines.push_back(std::move(header));
            readings.push_back(ini::ReadLine(newLine, false));
            lines.push_back(std::move(newLine));
        }
    }

    std::string result;
    result.reserve(content.size());
    for (const auto& line : lines)
        result += line;
    return result;
}

std::string WithValue(
    std::string_view content, std::string_view section, std::string_view key, std::string_view value)
{
    const IniValue values[] = { { std::string(section), std::string(key), std::string(value) } };
    return WithValues(content, values);
}

void IniFile::Update(const std::function<std::optional<std::string>(std::string_view content)>& edit) const
{
    const SettingsWriteError failure = WriteFailure(path_);
    std::error_code error;

    // A settings file that is a link to a file kept elsewhere is written where it points;
    // replacing the link itself would leave the real file with the old value.
    const fs::path target = WriteTarget(path_);

    std::string content;
    const bool exists = fs::exists(target, error);
    if (exists) {
        if (!fs::is_regular_file(target, error))
            throw failure;
        const auto old = ReadWholeFile(target);
        if (!old)
            throw failure;
        content = *old;
    }

    const auto updated = edit(content);
    if (!updated)
        return;
    // Past the limit the new values would never be read.
    if (updated->size() > kLargestSettingsFile)
        throw failure;
    if (!exists) {
        const fs::path directory = target.parent_path();
        if (!directory.empty() && !fs::exists(directory, error)) {
            fs::create_directories(directory, error);
            if (error)
                throw failure;
        }
    }
    ReplaceWholeFile(path_, *updated);
}

fs::path WriteTarget(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_symlink(path, error))
        return path;
    fs::path target = fs::weakly_canonical(path, error);
    if (error)
        throw WriteFailure(path);
    return target;
}

void ReplaceWholeFile(const fs::path& path, std::string_view content)
{
    const SettingsWriteError failure = WriteFailure(path);
    std::error_code error;
    const fs::path target = WriteTarget(path);
    const bool exists = fs::exists(target, error);
    if (exists) {
        if (!fs::is_regular_file(target, error))
            throw failure;
        // A write-protected file stays as it is, even in a directory that would let us
        // replace it.
        std::fstream probe(target, std::ios::in | std::ios::out | std::ios::binary);
        if (!probe)
            throw failure;
    }
    fs::path temporary = target;
    temporary += std::string(1, '.').append(RandomSuffix()).append(".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            throw failure;
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, error);
            throw failure;
        }
    }
    if (exists)
        fs::permissions(temporary, fs::status(target, error).permissions(), error);
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw failure;
    }
}

void IniFile::WriteValues(std::span<const IniValue> values) const
{
    Update([&](std::string_view content) { return WithValues(content, values); });
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) const
{
    const IniValue values[] = { { std::string(section), std::string(key), std::to_string(value) } };
    WriteValues(values);
}

std::string PathText(const std::filesystem::path& path)
{
    const std::u8string text = fs::path(path).make_preferred().u8string();
    return std::string(text.begin(), text.end());
}

SettingsWriteError WriteFailure(const std::filesystem::path& path)
{
    return SettingsWriteError("Unable to write to " + PathText(path));
}

std::filesystem::path WindowsSettingsFilePath(std::string_view name, const WindowsSettingsPlaces& places)
{
    const fs::path stored = places.systemDrive / name;
    if (places.appData.empty())
        return stored;
    const fs::path own = places.appData / "Quilvar" / name;
    if (places.exists(stored))
        return stored;
    if (places.exists(own))
        return own;
    return places.takesNewFiles(places.systemDrive) ? stored : own;
}

bool DirectoryTakesNewFiles(const std::filesystem::path& directory)
{
    std::error_code error;
    if (!fs::is_directory(directory, error))
        return false;
    const fs::path probe = directory / ("quilvar-" + RandomSuffix() + ".tmp");
    bool created = false;
    {
        std::ofstream out(probe, std::ios::binary);
        created = static_cast<bool>(out);
    }
    if (created)
        fs::remove(probe, error);
    return created;
}

std::filesystem::path SettingsFilePath(std::string_view name)
{
    if (const auto overridden = PathFromEnvironment("QUILVAR_SETTINGS_DIR"))
        return *overridden / name;
#ifdef _WIN32
    const WindowsSettingsPlaces places { .systemDrive = fs::path("C:\\"),
        .appData = PathFromEnvironment("APPDATA").value_or(fs::path()),
        .exists =
            [](const fs::path& path) {
                std::error_code error;
                return fs::exists(path, error);
            },
        .takesNewFiles = DirectoryTakesNewFiles };
    return WindowsSettingsFilePath(name, places);
#else
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/')
        return fs::path(config) / "quilvar" / name;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".config" / "quilvar" / name;
    return fs::current_path() / ".quilvar" / name;
#endif
}

std::filesystem::path DefaultSettingsDirectory()
{
    return SettingsFilePath(kFeeBaseFileName).parent_path();
}

FeeBases ReadFeeBases(const IniFile& file)
{
    const ini::Reading reading = ReadingOf(file.Path());
    FeeBases bases;
    bases.divorce = reading.Integer(kFeeBaseSection, kDivorceBaseKey, kDefaultDivorceBase);
    bases.personality = reading.Integer(kFeeBaseSection, kPersonalityBaseKey, kDefaultPersonalityBase);
    return bases;
}

namespace {

// Why an entry of the LPR file cannot be read, or nothing when it can.
std::optional<std::string> LprEntryProblem(
    std::string_view key, std::string_view value, LprPublication& publication)
{
    const std::optional<Date> date = DateOfDigits(key);
    if (!date)
        return "日期应为8位数字（年月日），如20261221";
    publication.date = *date;
    if (!publication.date.ok())
        return "不是真实的日期";
    if (publication.date < kFirstLprDay)
        return "早于2019年8月20日，此前适用贷款基准利率";
    // The file only adds what was published after the program: a published rate is never
    // replaced from it.
    if (publication.date <= BuiltInLprTable().back().date)
        return "早于或等于内置数据的最后一期";

    const auto comma = value.find(',');
    const std::optional<long double> oneYear
        = comma == std::string_view::npos ? std::nullopt : ReadDecimalExtended(value.substr(0, comma));
    const std::optional<long double> overFiveYears
        = comma == std::string_view::npos ? std::nullopt : ReadDecimalExtended(value.substr(comma + 1));
    if (!oneYear || !overFiveYears)
        return "利率应为以英文逗号分隔的两个数（一年期,五年期以上），如3.00,3.50";
    for (const long double rate : { *oneYear, *overFiveYears }) {
        if (!(rate > 0))
            return "利率应大于0";
        if (!(rate < 100))
            return "利率应小于100（单位为%）";
    }
    publication.oneYear = *oneYear;
    publication.overFiveYears = *overFiveYears;
    return std::nullopt;
}

} // namespace

LprFileReading ReadLprFile(const IniFile& file)
{
    return ReadLprFileEntries(file.ReadSection(kLprSection));
}

LprFileReading ReadLprFileEntries(std::span<const std::pair<std::string, std::string>> entries)
{
    LprFileReading reading;
    for (const auto& [key, value] : entries) {
        LprPublication publication { {}, 0, 0 };
        if (auto problem = LprEntryProblem(key, value, publication))
            reading.problems.push_back({ key, std::move(*problem), value });
        else
            reading.publications.push_back(publication);
    }
    return reading;
}

} // namespace quilvar
