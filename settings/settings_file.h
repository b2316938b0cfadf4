// SPDX-License-Identifier: Apache-2.0
// The program's settings files and how they are read and written.
//
// "set" holds the lists of official days off and working days that the deadline
// calculator marks; "set2" holds the two per-case fee bases; "lpr", which the program
// only reads, holds LPR publications newer than its own table. All are plain INI files
// that people also edit by hand, so a settings object remembers only its path: every
// read goes to the file as it is at that moment, names match in any letter case, and a
// write replaces its values and leaves every other line exactly as it was. Writes go to
// a temporary file that is renamed over the old one, so the old file survives any
// failure intact.
#pragma once

#include "core/lpr.h"
#include "core/lpr_tab.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quilvar {

inline constexpr std::string_view kHolidayFileName = "set";
inline constexpr std::string_view kFeeBaseFileName = "set2";
inline constexpr std::string_view kLprFileName = "lpr";

inline constexpr std::string_view kDayOffSection = "holiday";
inline constexpr std::string_view kWorkingDaySection = "notholiday";
inline constexpr std::string_view kListCountKey = "num";

inline constexpr std::string_view kFeeBaseSection = "qdv";
inline constexpr std::string_view kDivorceBaseKey = "lihun";
inline constexpr std::string_view kPersonalityBaseKey = "renge";
inline constexpr int kDefaultDivorceBase = 50;
inline constexpr int kDefaultPersonalityBase = 100;

// One publication a line: "20261221=3.00,3.50" (date, one-year, over five years).
inline constexpr std::string_view kLprSection = "lpr";

// The files hold a few hundred short lines. A file above this size is not one anyone
// keeps by hand, and loading it would stall every recalculation: it reads as missing,
// and a write to it fails.
inline constexpr std::uintmax_t kLargestSettingsFile = 1 << 20;

// "Unable to write to <path>", the path as PathText gives it (WriteFailure).
struct SettingsWriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A path as a message shows it: in UTF-8, with the system's own separators (C:\Users\...
// on Windows, however the path was put together).
std::string PathText(const std::filesystem::path& path);

SettingsWriteError WriteFailure(const std::filesystem::path& path);

// Where a write to the path goes: a link is followed to the file it points to, so that the
// real file gets the new content rather than the link being replaced. Throws
// SettingsWriteError when the link cannot be followed.
std::filesystem::path WriteTarget(const std::filesystem::path& path);

// The whole content written to a temporary file beside the file (through a link, beside
// the file it points to) and renamed over it, which keeps the old file's permissions; the
// folder must exist. Throws SettingsWriteError naming the path, with the temporary file
// removed and the old file as it was, when the file is not a plain file, is write-protected
// or cannot be written.
void ReplaceWholeFile(const std::filesystem::path& path, std::string_view content);

// A key of a section and the value it is to hold.
struct IniValue {
    std::string section, key, value;
};

class IniFile {
public:
    explicit IniFile(std::filesystem::path path);

    const std::filesystem::path& Path() const { return path_; }

    // The value read as a whole number, or the fallback when the file, section or key is
    // missing or the value is not a whole number.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    std::string ReadText(std::string_view section, std::string_view key, std::string_view fallback) const;

    // Entries 1 .. "num" of a list section, read from one look at the file; a missing
    // entry reads as "", a run of them as a single "", and the list ends at the last
    // entry present.
    std::vector<std::string> ReadList(std::string_view section) const;

    // Every key of a section with its value, in the order of the file; nothing when the
    // file or the section is missing. A key written twice keeps its first place and its
    // last value.
    std::vector<std::pair<std::string, std::string>> ReadSection(std::string_view section) const;

    // The file's bytes; nothing when it is missing, cannot be read or is too large.
    std::optional<std::string> ReadContent() const;

    // Creates the file, section or key as needed. Throws SettingsWriteError and leaves
    // the file untouched when it cannot write.
    void WriteInteger(std::string_view section, std::string_view key, int value) const;

    // All the values in one replacement of the file, each as WriteInteger writes one.
    void WriteValues(std::span<const IniValue> values) const;

    // Hands the file's content ("" for a missing file) to the edit and writes what it
    // returns in one replacement of the file; when it returns nothing, nothing is written
    // and nothing fails. Throws SettingsWriteError, leaving the file untouched, when the
    // file cannot be read or written; an exception from the edit passes through.
    void Update(const std::function<std::optional<std::string>(std::string_view content)>& edit) const;

private:
    std::filesystem::path path_;
};

// Where the settings file of that name (kHolidayFileName, kFeeBaseFileName,
// kLprFileName) is read and written: in QUILVAR_SETTINGS_DIR when it is set; on Windows
// as WindowsSettingsFilePath chooses with the machine's own checks; elsewhere in
// $XDG_CONFIG_HOME/quilvar or ~/.config/quilvar.
std::filesystem::path SettingsFilePath(std::string_view name);

// The folder of the fee base file, SettingsFilePath(kFeeBaseFileName)'s. On Windows the
// other files may be elsewhere: read each through SettingsFilePath.
std::filesystem::path DefaultSettingsDirectory();

// What the choice of a settings file's place on Windows looks at; the checks are passed
// in so that every case can be tried on any machine.
struct WindowsSettingsPlaces {
    std::filesystem::path systemDrive; // C:\, where users have always kept set and set2
    std::filesystem::path appData; // %APPDATA%; empty when it is not known
    std::function<bool(const std::filesystem::path&)> exists;
    std::function<bool(const std::filesystem::path& directory)> takesNewFiles;
};

// Each file on its own: C:\<name> where it exists, as users rely on their stored files;
// else %APPDATA%\Quilvar\<name> where it exists, so that a run with and one without
// the right to create files in C:\ see the same file; else C:\<name> where C:\ takes
// new files, which a write needs for its temporary file; else %APPDATA%\Quilvar\<name>.
std::filesystem::path WindowsSettingsFilePath(std::string_view name, const WindowsSettingsPlaces& places);

// Whether a new file can be created in the directory, found by creating one and
// removing it: on Windows only that shows what the folder's access rules allow.
bool DirectoryTakesNewFiles(const std::filesystem::path& directory);

struct FeeBases {
    int divorce = kDefaultDivorceBase;
    int personality = kDefaultPersonalityBase;
};

// Reads "lihun", then "renge".
FeeBases ReadFeeBases(const IniFile& file);

struct LprFileReading {
    std::vector<LprPublication> publications; // in the file's order
    std::vector<LprFileProblem> problems; // in the file's order
};

// The publications of the user's LPR file and the entries it cannot read.
LprFileReading ReadLprFile(const IniFile& file);

// The file holds one publication a line, "yyyymmdd=one-year,over-five-year"; this takes
// its (key, value) entries in the file's order. An entry is left out and named when its
// key is not a real date of eight digits or is before 2019-08-20, or its value is not two
// decimal numbers separated by a comma, each above 0 and below 100. Nothing is guessed:
// "3.85%,4.35" or "3.85，4.35" (a full-width comma) is left out.
LprFileReading ReadLprFileEntries(std::span<const std::pair<std::string, std::string>> entries);

// The content of an INI file with each value set in turn, every other byte kept as it
// stands. A key's last line in its section, the one the reading takes, gets the value;
// a new key goes after the last key of the section's last appearance (or its header),
// and a new section at the end, with the file's own line endings.
std::string WithValues(std::string_view content, std::span<const IniValue> values);

// One value, as WithValues. Exposed for tests.
std::string WithValue(
    std::string_view content, std::string_view section, std::string_view key, std::string_view value);

} // namespace quilvar
