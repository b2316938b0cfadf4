#include "settings/settings_file.h"

#include "core/number_text.h"

// Debian packages SimpleIni without its default converter header, so ICU converts there;
// Windows builds keep SimpleIni's own Win32 converter.
#ifndef _WIN32
#define SI_CONVERT_ICU
#endif
#include <SimpleIni.h>
#include <algorithm>
#include <charconv>
#include <cstdlib>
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

// A line ends at LF, CR LF or a lone CR, as SimpleIni reads it; "" for the last line of
// a file without a final line break.
std::string_view LineEnding(std::string_view line)
{
    if (line.ends_with("\r\n"))
        return "\r\n";
    if (line.ends_with('\n') || line.ends_with('\r'))
        return line.substr(line.size() - 1);
    return {};
}

// The lines of a text, each with its line ending.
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

std::optional<std::string> SectionNameOf(std::string_view line)
{
    const std::string trimmed = Trimmed(line);
    if (!trimmed.starts_with('['))
        return std::nullopt;
    // Without its "]" the line names no section; ForReading makes SimpleIni agree.
    const auto close = trimmed.find(']');
    if (close == std::string::npos)
        return std::string();
    return Trimmed(std::string_view(trimmed).substr(1, close - 1));
}

// The file's content as SimpleIni should see it, so that it reads what WithValue writes.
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
            loaded_ = ini_.LoadData(ForReading(*content)) >= 0;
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

    // The entries of a list section whose keys are numbers 1 .. last written without
    // leading zeros, in the order of those numbers.
    std::vector<std::pair<int, std::string>> NumberedEntries(std::string_view section, int last) const
    {
        std::vector<std::pair<int, std::string>> entries;
        if (!loaded_)
            return entries;
        const std::string sectionName(section);
        CSimpleIniA::TNamesDepend keys;
        ini_.GetAllKeys(sectionName.c_str(), keys);
        for (const auto& key : keys) {
            const std::string_view name = key.pItem;
            int number = 0;
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
            if (error != std::errc() || end != name.data() + name.size() || name.front() == '0' || number < 1
                || number > last)
                continue;
            entries.emplace_back(number, ini_.GetValue(sectionName.c_str(), key.pItem, ""));
        }
        std::sort(entries.begin(), entries.end());
        return entries;
    }

    std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const
    {
        std::vector<std::pair<std::string, std::string>> entries;
        if (!loaded_)
            return entries;
        const std::string sectionName(section);
        CSimpleIniA::TNamesDepend keys;
        ini_.GetAllKeys(sectionName.c_str(), keys);
        keys.sort(CSimpleIniA::Entry::LoadOrder());
        entries.reserve(keys.size());
        for (const auto& key : keys)
            entries.emplace_back(key.pItem, ini_.GetValue(sectionName.c_str(), key.pItem, ""));
        return entries;
    }

private:
    CSimpleIniA ini_;
    bool loaded_ = false;
};

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower
            = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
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
    // The value points into the snapshot, which must outlive the copy.
    const Snapshot snapshot(path_);
    const char* value = snapshot.Value(section, key);
    return value != nullptr ? std::string(value) : std::string(fallback);
}

std::vector<std::string> IniFile::ReadList(std::string_view section) const
{
    const Snapshot snapshot(path_);
    const int count = snapshot.Integer(section, kListCountKey, 0);
    // Built from the keys present, not by counting up to "num": a hand-edited num and one
    // key far along it would otherwise fill memory with empty entries. Missing entries
    // match nothing, so one "" stands for a whole run of them, and the list ends at the
    // last key present.
    std::vector<std::string> entries;
    int previous = 0;
    for (auto& [number, value] : snapshot.NumberedEntries(section, count)) {
        if (number > previous + 1)
            entries.emplace_back();
        entries.push_back(std::move(value));
        previous = number;
    }
    return entries;
}

std::vector<std::pair<std::string, std::string>> IniFile::ReadSection(std::string_view section) const
{
    return Snapshot(path_).Entries(section);
}

std::string WithValue(
    std::string_view content, std::string_view section, std::string_view key, std::string_view value)
{
    const bool crlf = content.find("\r\n") != std::string_view::npos;
    const std::string eol = crlf ? "\r\n" : "\n";

    std::vector<std::string> lines;
    for (const std::string_view line : Lines(content))
        lines.emplace_back(line);

    bool inSection = false;
    bool replaced = false;
    std::optional<std::size_t> insertAfter; // last non-blank line of the last matching section
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = SectionNameOf(i == 0 ? WithoutByteOrderMark(lines[i]) : lines[i])) {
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
            line = line.substr(0, equals + 1) + std::string(value) + std::string(LineEnding(line));
            replaced = true;
        }
        if (!Trimmed(lines[i]).empty())
            insertAfter = i;
    }

    const std::string keyLine = std::string(key) + "=" + std::string(value);
    if (!replaced) {
        if (insertAfter) {
            std::string& anchor = lines[*insertAfter];
            if (LineEnding(anchor).empty())
                anchor += eol;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*insertAfter) + 1, keyLine + eol);
        } else {
            if (!lines.empty() && LineEnding(lines.back()).empty())
                lines.back() += eol;
            std::string header(1, '[');
            header.append(section).append("]").append(eol);
            lines.push_back(std::move(header));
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

    // A settings file that is a link to a file kept elsewhere is written where it points;
    // replacing the link itself would leave the real file with the old value.
    fs::path target = path_;
    if (fs::is_symlink(path_, error)) {
        target = fs::weakly_canonical(path_, error);
        if (error)
            throw failure;
    }

    std::string content;
    const bool exists = fs::exists(target, error);
    if (exists) {
        if (!fs::is_regular_file(target, error))
            throw failure;
        const auto old = ReadWholeFile(target);
        if (!old)
            throw failure;
        content = *old;
        // A write-protected file stays as it is, even in a directory that would let us
        // replace it.
        std::fstream probe(target, std::ios::in | std::ios::out | std::ios::binary);
        if (!probe)
            throw failure;
    } else {
        const fs::path directory = target.parent_path();
        if (!directory.empty() && !fs::exists(directory, error)) {
            fs::create_directories(directory, error);
            if (error)
                throw failure;
        }
    }

    const std::string updated = WithValue(content, section, key, std::to_string(value));
    // Past the limit the new value would never be read.
    if (updated.size() > kLargestSettingsFile)
        throw failure;
    fs::path temporary = target;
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
        fs::permissions(temporary, fs::status(target, error).permissions(), error);
    fs::rename(temporary, target, error);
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

LprFileReading ReadLprFile(const IniFile& file)
{
    return ReadLprFileEntries(file.ReadSection(kLprSection));
}

} // namespace quilvar
