// SPDX-License-Identifier: Apache-2.0
// The import into "set" and the check of its entries, on the file's lines.
#include "settings/holiday_file.h"

#include "core/number_text.h"
#include "settings/ini_text.h"

#include <algorithm>
#include <limits>
#include <map>

namespace quilvar {
namespace {

// HolidayImportValues pairs these by index with the plan's additions, so days off must come first
// and working days second.
constexpr std::string_view kListSections[] = { kDayOffSection, kWorkingDaySection };

struct ListLine {
    // Counted over the whole file, not within the section, and used both to sort the report and to
    // name lines in it.
    int line = 0; // from 1
    ini::LineReading reading;
};

// The key lines and the stray lines of every appearance of a section, in file order.
std::vector<ListLine> SectionLines(std::string_view content, std::string_view section)
{
    std::vector<ListLine> lines;
    // Any header switches this, and a later header with the same name (case aside) switches it
    // back on, so repeated appearances of a section are all collected.
    bool inSection = false;
    int number = 0;
    for (const std::string_view line : ini::Lines(content)) {
        ++number;
        ini::LineReading reading = ini::ReadLine(line, number == 1);
        if (reading.kind == ini::LineReading::Kind::Section)
            inSection = ini::SameName(reading.name, section);
        else if (inSection
            && (reading.kind == ini::LineReading::Kind::Key || reading.kind == ini::LineReading::Kind::Other))
            lines.push_back({ number, std::move(reading) });
    }
    return lines;
}

bool IsCountLine(const ListLine& line)
{
    return line.reading.kind == ini::LineReading::Kind::Key
        && ini::SameName(line.reading.name, kListCountKey);
}

// What num says, as the reading takes it: the last num line.
struct Count {
    const ListLine* line = nullptr;
    std::optional<int> value; // nothing when num is no whole number
};

// The last num line wins, e.g. num=3 then num=5 gives 5, and the value is read from that line
// alone.
Count CountOf(const std::vector<ListLine>& lines)
{
    Count count;
    for (const ListLine& line : lines)
        if (IsCountLine(line))
            count.line = &line;
    if (count.line != nullptr)
        count.value = ReadWholeNumber(count.line->reading.value);
    return count;
}

// Keys that are not entry numbers count as 0, so keys 1, 2, 7 and k give 7; an empty section gives
// 0.
int HighestEntryNumber(const std::vector<ListLine>& lines)
{
    int highest = 0;
    for (const ListLine& line : lines)
        if (line.reading.kind == ini::LineReading::Kind::Key && !IsCountLine(line))
            highest = std::max(highest, ini::EntryNumber(line.reading.name).value_or(0));
    return highest;
}

void CheckSection(std::string_view content, std::string_view section, HolidayFileCheck& check)
{
    const std::vector<ListLine> lines = SectionLines(content, section);
    const Count count = CountOf(lines);
    const int highest = HighestEntryNumber(lines);
    // Raised when any entry exists and num is unreadable or lower, e.g. num=3 with key 5 repairs
    // num to 5; a section with no entries is never given a num.
    const bool raise = highest > 0 && (!count.value || highest > *count.value);
    if (raise)
        check.repairs.push_back(
            { std::string(section), std::string(kListCountKey), std::to_string(highest) });

    // The line the reading takes for each number: the last.
    std::map<int, int> lastLineOf;
    // A later line with the same number overwrites an earlier one, matching which line the reading
    // takes.
    for (const ListLine& line : lines)
        if (line.reading.kind == ini::LineReading::Kind::Key && !IsCountLine(line))
            if (const auto number = ini::EntryNumber(line.reading.name))
                lastLineOf[*number] = line.line;

    for (const ListLine& line : lines) {
        if (IsCountLine(line))
            continue;
        SkippedEntry entry;
        entry.line = line.line;
        entry.section = std::string(section);
        entry.key = line.reading.name;
        entry.value = line.reading.value;
        entry.count = count.line != nullptr ? count.line->reading.value : "";
        const auto number = line.reading.kind == ini::LineReading::Kind::Key
            ? ini::EntryNumber(line.reading.name)
            : std::nullopt;
        // Reasons are tested in this order, so each line reports only the first that applies.
        if (line.reading.kind == ini::LineReading::Kind::Other) {
            entry.reason = SkipReason::NoEqualsSign;
        } else if (!number) {
            entry.reason = SkipReason::NotAnEntryNumber;
        } else if (lastLineOf[*number] != line.line) {
            entry.reason = SkipReason::RepeatedNumber;
            // replacedAt points at the line whose value the reading actually takes for this
            // number.
            entry.replacedAt = lastLineOf[*number];
        } else {
            // The form is judged only for the line the reading takes; the continue below means the
            // entry passes and is not reported.
            entry.form = JudgeDateEntry(entry.value);
            if (count.line == nullptr)
                entry.reason = SkipReason::NoCount;
            else if (!count.value)
                entry.reason = SkipReason::CountNotANumber;
            else if (*number > *count.value)
                entry.reason = SkipReason::BeyondCount;
            else if (entry.form != DateEntryForm::Date)
                entry.reason = SkipReason::NotADate;
            else
                continue;
            // Every reason but NotADate comes from num, so only those carry the raised count.
            if (entry.reason != SkipReason::NotADate)
                entry.repairedCount = highest;
            // An empty result from DateEntryInDigits means no value repair is offered for this
            // entry.
            if (entry.form != DateEntryForm::Date)
                entry.repairedValue = DateEntryInDigits(entry.value).value_or("");
            if (!entry.repairedValue.empty())
                check.repairs.push_back({ std::string(section), entry.key, entry.repairedValue });
        }
        entry.text = SkippedEntryText(entry);
        check.skipped.push_back(std::move(entry));
    }
}

HolidayLists HolidayListsOf(std::string_view content)
{
    const ini::Reading reading(content);
    return { reading.List(kDayOffSection), reading.List(kWorkingDaySection) };
}

// The values that append a plan's entries to the content; nothing when a list's numbers
// would run past the largest num.
std::optional<std::vector<IniValue>> HolidayImportValues(
    std::string_view content, const HolidayImportPlan& plan)
{
    std::vector<IniValue> values;
    const std::vector<std::string>* additions[] = { &plan.daysOffToAdd, &plan.workingDaysToAdd };
    for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<std::string>& entries = *additions[i];
        if (entries.empty())
            continue;
        const std::string section(kListSections[i]);
        const std::vector<ListLine> lines = SectionLines(content, section);
        // The new numbers start after both num and the highest key, and never below 1: num=3 with
        // keys up to 5 and two new entries gives 6 and 7 with num=7.
        const long long after = std::max({ CountOf(lines).value.value_or(0), HighestEntryNumber(lines), 0 });
        const long long last = after + static_cast<long long>(entries.size());
        // Numbers past int's range would not read back, so the whole import is given up instead.
        if (last > std::numeric_limits<int>::max())
            return std::nullopt;
        values.push_back({ section, std::string(kListCountKey), std::to_string(last) });
        for (std::size_t k = 0; k < entries.size(); ++k)
            values.push_back({ section, std::to_string(after + 1 + static_cast<long long>(k)), entries[k] });
    }
    return values;
}

HolidayFileCheck CheckHolidayContent(std::string_view content)
{
    HolidayFileCheck check;
    for (const std::string_view section : kListSections)
        CheckSection(content, section, check);
    // Sorting by line puts both sections' entries in file order; the stable sort keeps section
    // order for equal lines.
    std::stable_sort(check.skipped.begin(), check.skipped.end(),
        [](const SkippedEntry& a, const SkippedEntry& b) { return a.line < b.line; });
    check.summary = HolidayCheckSummary(check.skipped);
    check.notice = SkippedEntriesNotice(check.skipped.size());
    return check;
}

} // namespace

HolidayLists ReadHolidayLists(const IniFile& file)
{
    // A file that cannot be read yields empty lists.
    return HolidayListsOf(file.ReadContent().value_or(""));
}

HolidayImportPlan PlanHolidayImport(const IniFile& file)
{
    const HolidayLists lists = ReadHolidayLists(file);
    return PlanHolidayImport(lists.daysOff, lists.workingDays);
}

HolidayImportPlan ImportOfficialHolidays(const IniFile& file)
{
    HolidayImportPlan plan;
    // The plan is worked out from the content seen inside the update, so it matches what is
    // written; returning nothing writes nothing.
    file.Update([&](std::string_view content) -> std::optional<std::string> {
        const HolidayLists lists = HolidayListsOf(content);
        plan = PlanHolidayImport(lists.daysOff, lists.workingDays);
        if (plan.daysOffToAdd.empty() && plan.workingDaysToAdd.empty())
            return std::nullopt;
        const auto values = HolidayImportValues(content, plan);
        // Throwing inside the update leaves the file unwritten.
        if (!values)
            throw WriteFailure(file.Path());
        return WithValues(content, *values);
    });
    return plan;
}

HolidayFileCheck CheckHolidayFile(const IniFile& file)
{
    const auto content = file.ReadContent();
    // A file that cannot be read is checked as empty, giving an empty report.
    return content ? CheckHolidayContent(*content) : CheckHolidayContent("");
}

HolidayFileCheck RepairHolidayFile(const IniFile& file)
{
    HolidayFileCheck check;
    file.Update([&](std::string_view content) -> std::optional<std::string> {
        // The check runs on the content inside the update, so the repairs written are those just
        // found.
        check = CheckHolidayContent(content);
        if (check.repairs.empty())
            return std::nullopt;
        return WithValues(content, check.repairs);
    });
    return check;
}

} // namespace quilvar
