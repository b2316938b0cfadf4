#include "settings/settings_file.h"

#include "core/number_text.h"

// Debian packages SimpleIni without its default converter header, so ICU converts there;
// Windows builds keep SimpleIni's own Win32 converter.
#ifndef _WIN32
#define SI_CONVERT_ICU
#endif
#include <SimpleIni.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <system_error>

namespace quilvar {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return content;
}

// A loaded snapshot of the file, or nothing when it cannot be read; either way every
// lookup falls back to its default.
class Snapshot {
public:
    explicit Snapshot(const fs::path& path)
        : ini_(false, false, false)
    {
        std::error_code error;
        if (!fs::is_regular_file(path, error))
            return;
        if (const auto content = ReadWholeFile(path))
            loaded_ = ini_.LoadData(*content) >= 0;
    }

    const char* Value(std::string_view section, std::string_view key) const
    {
        if (!loaded_)
            return nullptr;
        return ini_.GetValue(std::string(section).c_str(), std::string(key).c_str(), nullptr);
    }

    int Integer(std::string_view section, std::string_view key, int fallback) const
    {
        const char* value = Value(section, key);
        if (value == nullptr)
            return fallback;
        try {
            return ParseWholeNumber(value);
        } catch (const ConversionError&) {
            return fallback;
        }
    }

    int HighestEntryKey(std::string_view section) const
    {
        if (!loaded_)
            return 0;
        CSimpleIniA::TNamesDepend keys;
        ini_.GetAllKeys(std::string(section).c_str(), keys);
        int highest = 0;
        for (const auto& entry : keys) {
            const std::string_view name = entry.pItem;
            if (name.empty() || name.size() > 9 || name.front() == '0'
                || name.find_first_not_of("0123456789") != std::string_view::npos)
                continue;
            highest = std::max(highest, std::stoi(std::string(name)));
        }
        return highest;
    }

private:
    CSimpleIniA ini_;
    bool loaded_ = false;
};

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower
            = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::optional<std::string> SectionNameOf(std::string_view line)
{
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    const auto close = trimmed.find(']');
    if (close == std::string::npos)
        return std::nullopt;
    return Trimmed(std::string_view(trimmed).substr(1, close - 1));
}

bool IsKeyLine(std::string_view line, std::string_view key)
{
    const std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
        return false;
    const auto equals = trimmed.find('=');
    return equals != std::string::npos && SameName(Trimmed(std::string_view(trimmed).substr(0, equals)), key);
}

std::string RandomSuffix()
{
    std::random_device device;
    std::ostringstream out;
    out << std::hex << device() << device();
    return out.str();
}

} // namespace

IniFile::IniFile(std::filesystem::path path)
    : path_(std::move(path))
{
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int fallback) const
{
    return Snapshot(path_).Integer(section, key, fallback);
}

std::string IniFile::ReadText(std::string_view section, std::string_view key, std::string_view fallback) const
{
    const char* value = Snapshot(path_).Value(section, key);
    return value != nullptr ? std::string(value) : std::string(fallback);
}

std::vector<std::string> IniFile::ReadList(std::string_view section) const
{
    const Snapshot snapshot(path_);
    const int count = snapshot.Integer(section, kListCountKey, 0);
    // A hand-edited "num" may be far larger than the list; entries past the highest key
    // present would all read as "" and match nothing, so the list ends there.
    const int last = std::min(count, snapshot.HighestEntryKey(section));
    std::vector<std::string> entries;
    for (int i = 1; i <= last; ++i) {
        const char* value = snapshot.Value(section, std::to_string(i));
        entries.emplace_back(value != nullptr ? value : "");
    }
    return entries;
}

std::string WithValue(
    std::string_view content, std::string_view section, std::string_view key, std::string_view value)
{
    const bool crlf = content.find("\r\n") != std::string_view::npos;
    const std::string eol = crlf ? "\r\n" : "\n";

    std::vector<std::string> lines;
    for (std::size_t start = 0; start < content.size();) {
        const auto end = content.find('\n', start);
        const auto stop = end == std::string_view::npos ? content.size() : end + 1;
        lines.emplace_back(content.substr(start, stop - start));
        start = stop;
    }

    bool inSection = false;
    bool replaced = false;
    std::optional<std::size_t> insertAfter; // last non-blank line of the last matching section
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionNameOf(lines[i])) {
            inSection = SameName(*name, section);
            if (inSection)
                insertAfter = i;
            continue;
        }
        if (!inSection)
            continue;
        if (IsKeyLine(lines[i], key)) {
            std::string& line = lines[i];
            const auto equals = line.find('=');
            std::string ending;
            if (line.ends_with("\r\n"))
                ending = "\r\n";
            else if (line.ends_with("\n"))
                ending = "\n";
            line = line.substr(0, equals + 1) + std::string(value) + ending;
            replaced = true;
        }
        if (!Trimmed(lines[i]).empty())
            insertAfter = i;
    }

    const std::string keyLine = std::string(key) + "=" + std::string(value);
    if (!replaced) {
        if (insertAfter) {
            std::string& anchor = lines[*insertAfter];
            if (!anchor.ends_with("\n"))
                anchor += eol;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*insertAfter) + 1, keyLine + eol);
        } else {
            if (!lines.empty() && !lines.back().ends_with("\n"))
                lines.back() += eol;
            lines.push_back("[" + std::string(section) + "]" + eol);
            lines.push_back(keyLine + eol);
        }
    }

    std::string result;
    for (const auto& line : lines)
        result += line;
    return result;
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) const
{
    const SettingsWriteError failure("Unable to write to " + path_.string());
    std::error_code error;

    std::string content;
    const bool exists = fs::exists(path_, error);
    if (exists) {
        if (!fs::is_regular_file(path_, error))
            throw failure;
        const auto old = ReadWholeFile(path_);
        if (!old)
            throw failure;
        content = *old;
        // A write-protected file stays as it is, even in a directory that would let us
        // replace it.
        std::fstream probe(path_, std::ios::in | std::ios::out | std::ios::binary);
        if (!probe)
            throw failure;
    } else {
        const fs::path directory = path_.parent_path();
        if (!directory.empty() && !fs::exists(directory, error)) {
            fs::create_directories(directory, error);
            if (error)
                throw failure;
        }
    }

    const std::string updated = WithValue(content, section, key, std::to_string(value));
    fs::path temporary = path_;
    temporary += std::string(1, '.').append(RandomSuffix()).append(".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw failure;
        }
        out.write(updated.data(), static_cast<std::streamsize>(updated.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, error);
            throw failure;
        }
    }
    if (exists)
        fs::permissions(temporary, fs::status(path_, error).permissions(), error);
    fs::rename(temporary, path_, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw failure;
    }
}

std::filesystem::path DefaultSettingsDirectory()
{
    if (const char* overridden = std::getenv("QUILVAR_SETTINGS_DIR");
        overridden != nullptr && *overridden != '\0')
        return fs::path(overridden);
#ifdef _WIN32
    return fs::path("C:\\");
#else
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config == '/')
        return fs::path(config) / "quilvar";
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".config" / "quilvar";
    return fs::current_path() / ".quilvar";
#endif
}

FeeBases ReadFeeBases(const IniFile& file)
{
    FeeBases bases;
    bases.divorce = file.ReadInteger(kFeeBaseSection, kDivorceBaseKey, kDefaultDivorceBase);
    bases.personality = file.ReadInteger(kFeeBaseSection, kPersonalityBaseKey, kDefaultPersonalityBase);
    return bases;
}

bool ListHoldsDate(const IniFile& file, std::string_view section, std::string_view yyyymmdd)
{
    const auto entries = file.ReadList(section);
    return std::find(entries.begin(), entries.end(), yyyymmdd) != entries.end();
}

} // namespace quilvar
