// SPDX-License-Identifier: Apache-2.0
#include "settings/case_file.h"

#include "core/benchmark_rates.h"
#include "core/date_text.h"
#include "core/number_text.h"
#include "settings/settings_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace quilvar {
namespace {

namespace fs = std::filesystem;
// Keys stay in the order written, so that the file reads top to bottom like the form.
using Json = nlohmann::ordered_json;

// The names the file gives each choice, in the order of the enumeration.
constexpr std::array<std::string_view, 2> kKindNames { "advance", "repayment" };
// As with kKindNames, a name's position is its enumerator's value: ChoiceField casts the found
// index to the enumeration and NameOf indexes by the cast value, so reordering a list changes what
// existing files mean.
constexpr std::array<std::string_view, 3> kRateKindNames { "yearRate", "dayRate", "lpr" };
constexpr std::array<std::string_view, 2> kTermNames { "oneYear", "overFiveYears" };
// Position matters twice here: ChoiceField maps the index to LprTierChoice, and LedgerOptionsOf
// turns every choice other than the first and last into RateTier by subtracting 1.
constexpr std::array<std::string_view, 7> kTierNames { "matchingTerm", "upTo6Months", "upTo1Year",
    "upTo3Years", "upTo5Years", "over5Years", "wholePeriod" };
constexpr std::array<std::string_view, 2> kOrderNames { "interestFirst", "principalFirst" };

// Why a file is refused; caught where the reading starts and never leaves this file.
struct Refusal {
    // The full message shown to the user, already naming the field by its dotted path.
    std::string reason;
};

// Every check in this file stops through here, so a caller never goes on with a field that failed;
// ReadLedgerCaseText is the one place that catches the Refusal.
[[noreturn]] void Refuse(std::string reason)
{
    throw Refusal { std::move(reason) };
}

// Used for every field message, e.g. the path "entries[2].amount" is wrapped in quotation marks
// after the word for field.
std::string FieldName(std::string_view path)
{
    return "字段“" + std::string(path) + "”";
}

std::string Quoted(std::string_view text)
{
    return "“" + std::string(text) + "”";
}

// Builds the dotted path the messages name: Path("", "end") gives "end", and Path("options.cap",
// "filingDate") gives "options.cap.filingDate".
std::string Path(std::string_view parent, std::string_view key)
{
    return parent.empty() ? std::string(key) : std::string(parent) + "." + std::string(key);
}

// A key that is missing is refused; a key that is present with the value null is returned, for the
// callers that accept null.
const Json& Field(const Json& object, std::string_view key, std::string_view path)
{
    const auto found = object.find(key);
    if (found == object.end())
        Refuse("缺少" + FieldName(path));
    return *found;
}

const Json& ObjectField(const Json& object, std::string_view key, std::string_view path)
{
    const Json& field = Field(object, key, path);
    if (!field.is_object())
        Refuse(FieldName(path) + "应为对象");
    return field;
}

const std::string& StringField(const Json& object, std::string_view key, std::string_view path)
{
    const Json& field = Field(object, key, path);
    if (!field.is_string())
        Refuse(FieldName(path) + "应为字符串");
    // The reference points into the parsed tree, so it lives only as long as the root Json in
    // ReadCase.
    return field.get_ref<const std::string&>();
}

// A whole number, or nothing for one out of the range of long long.
std::optional<long long> WholeNumber(const Json& field)
{
    // The parser keeps a non-negative whole number as unsigned, so 9223372036854775808 must be
    // caught here; it gives nothing, and nothing compares unequal to every expected value, so the
    // field is refused by the caller.
    if (field.is_number_unsigned()) {
        const auto value = field.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
            return std::nullopt;
        return static_cast<long long>(value);
    }
    return field.get<long long>();
}

std::optional<long long> IntegerField(const Json& object, std::string_view key, std::string_view path)
{
    const Json& field = Field(object, key, path);
    // A number written with a fraction or exponent, such as 365.0, is not an integer here and is
    // refused.
    if (!field.is_number_integer())
        Refuse(FieldName(path) + "应为整数");
    return WholeNumber(field);
}

// The match is exact and case-sensitive: "Advance" is refused, not read as "advance".
template <class Choice, std::size_t count>
Choice ChoiceField(const Json& object, std::string_view key, std::string_view path,
    const std::array<std::string_view, count>& names)
{
    const std::string& name = StringField(object, key, path);
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        Refuse(FieldName(path) + "的值" + Quoted(name) + "无法识别");
    return static_cast<Choice>(found - names.begin());
}

// Strictly "yyyy-mm-dd", a day that exists within the dates the program reads.
std::optional<Date> IsoDate(std::string_view text)
{
    // Only the shape and the dashes are checked here; the digits go to DateOfDigits, which returns
    // nothing for text it cannot read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::string digits
        = std::string(text.substr(0, 4)) + std::string(text.substr(5, 2)) + std::string(text.substr(8, 2));
    const std::optional<Date> date = DateOfDigits(digits);
    // ok() refuses a day that does not exist, such as "2023-02-29", and the bounds keep dates
    // within the range the program reads.
    if (!date || !date->ok() || *date < kFirstReadableDate || *date > kLastReadableDate)
        return std::nullopt;
    return date;
}

// Split from DateField so that OptionalDateField can reuse it after its own null check.
Date DateValue(const Json& field, std::string_view path)
{
    if (!field.is_string())
        Refuse(FieldName(path) + "应为字符串");
    const std::string& text = field.get_ref<const std::string&>();
    const std::optional<Date> date = IsoDate(text);
    if (!date)
        Refuse(FieldName(path) + "应为yyyy-mm-dd格式的真实日期，而不是" + Quoted(text));
    return *date;
}

Date DateField(const Json& object, std::string_view key, std::string_view path)
{
    return DateValue(Field(object, key, path), path);
}

std::optional<Date> OptionalDateField(const Json& object, std::string_view key, std::string_view path)
{
    const Json& field = Field(object, key, path);
    // The key must still be present (Field refuses it missing); null means the rate is not fixed
    // at a date.
    if (field.is_null())
        return std::nullopt;
    if (!field.is_string())
        Refuse(FieldName(path) + "应为字符串或null");
    return DateValue(field, path);
}

// Only ConversionError becomes nothing here; any other exception passes on to the caller.
std::optional<long double> DecimalIn(std::string_view text)
{
    try {
        return ParseDecimalExtended(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

// A decimal as typed, kept as text; above 0, or 0 and above where zero is allowed.
std::string DecimalField(
    const Json& object, std::string_view key, std::string_view path, bool zeroAllowed, std::string_view what)
{
    // The text is kept exactly as typed, so "0.50" stays "0.50" and the file reads back the same
    // figure.
    const std::string& text = StringField(object, key, path);
    const std::optional<long double> value = DecimalIn(text);
    // The test is negated, so a value for which neither comparison holds is refused as well as one
    // below the bound.
    if (!value || !(zeroAllowed ? *value >= 0 : *value > 0))
        Refuse(FieldName(path) + "应为" + std::string(what) + "，而不是" + Quoted(text));
    return text;
}

CaseEntry ReadEntry(const Json& entry, std::string_view path)
{
    if (!entry.is_object())
        Refuse(FieldName(path) + "应为对象");
    // A braced list evaluates left to right, so with several bad fields the message names date
    // before kind before amount.
    return { DateField(entry, "date", Path(path, "date")),
        ChoiceField<LedgerEntryKind>(entry, "kind", Path(path, "kind"), kKindNames),
        DecimalField(entry, "amount", Path(path, "amount"), false, "大于0的金额") };
}

void ReadOptions(const Json& options, LedgerCase& ledgerCase)
{
    const std::string_view path = "options";
    // Fields are read in this fixed order, not the file's, so the first refusal names the first
    // bad field in this order.
    ledgerCase.rateKind
        = ChoiceField<LedgerRateKind>(options, "rateKind", Path(path, "rateKind"), kRateKindNames);
    ledgerCase.rate = DecimalField(options, "rate", Path(path, "rate"), true, "不小于0的数");
    // A missing, fractional or out-of-range yearDays either refuses inside IntegerField or yields
    // nothing, and nothing is neither 365 nor 360, so the dereference below only ever sees one of
    // the two.
    const std::optional<long long> yearDays = IntegerField(options, "yearDays", Path(path, "yearDays"));
    if (yearDays != 365 && yearDays != 360)
        Refuse(FieldName(Path(path, "yearDays")) + "应为365或360");
    ledgerCase.yearDays = static_cast<int>(*yearDays);
    ledgerCase.lprTerm = ChoiceField<LprTerm>(options, "lprTerm", Path(path, "lprTerm"), kTermNames);
    ledgerCase.lprMultiplier
        = DecimalField(options, "lprMultiplier", Path(path, "lprMultiplier"), false, "大于0的数");
    ledgerCase.lprFixedAt = OptionalDateField(options, "lprFixedAt", Path(path, "lprFixedAt"));
    ledgerCase.lprTier = ChoiceField<LprTierChoice>(options, "lprTier", Path(path, "lprTier"), kTierNames);
    ledgerCase.order = ChoiceField<RepaymentOrder>(options, "order", Path(path, "order"), kOrderNames);

    // Like lprFixedAt, cap must appear; only its value may be null.
    const std::string capPath = Path(path, "cap");
    const Json& cap = Field(options, "cap", capPath);
    // Returning here leaves ledgerCase.cap empty, meaning no cap.
    if (cap.is_null())
        return;
    if (!cap.is_object())
        Refuse(FieldName(capPath) + "应为对象或null");
    // Only that each date exists is checked; their order against each other is not.
    ledgerCase.cap = LendingCap { DateField(cap, "contractDate", Path(capPath, "contractDate")),
        DateField(cap, "filingDate", Path(capPath, "filingDate")) };
}

LedgerCase ReadCase(std::string_view text)
{
    Json root;
    try {
        // A parse error carries the byte position of the fault; the other library exceptions, such
        // as a number too large for any binary value, do not, and get the shorter message.
        root = Json::parse(text);
    } catch (const Json::parse_error& error) {
        Refuse("不是有效的JSON文本（第" + std::to_string(error.byte) + "个字节处有误）");
    } catch (const Json::exception&) {
        // A number beyond any binary value, say.
        Refuse("不是有效的JSON文本");
    }
    // One message serves a root that is no object, a missing format and a wrong one: all of them
    // are treated as some other kind of JSON file.
    const std::string notOurs
        = "不是还款冲抵案件文件：" + FieldName("format") + "应为" + Quoted(kCaseFileFormat);
    if (!root.is_object())
        Refuse(notOurs);
    // find is used instead of Field so that a missing format gives the not-ours message instead of
    // a missing-field one.
    const auto format = root.find("format");
    if (format == root.end() || !format->is_string()
        || format->get_ref<const std::string&>() != kCaseFileFormat)
        Refuse(notOurs);
    // A version too large for long long yields nothing, which is unequal to kCaseFileVersion, so
    // it is refused with the same message as version 2.
    if (IntegerField(root, "version", "version") != kCaseFileVersion)
        Refuse(FieldName("version") + "不是" + std::to_string(kCaseFileVersion)
            + "，本程序打不开这一版本的案件文件");

    LedgerCase ledgerCase;
    ledgerCase.end = DateField(root, "end", "end");
    const Json& entries = Field(root, "entries", "entries");
    if (!entries.is_array())
        Refuse(FieldName("entries") + "应为数组");
    ledgerCase.entries.reserve(entries.size());
    // Each entry's path carries its index, e.g. "entries[0]" and then "entries[0].amount".
    for (std::size_t i = 0; i < entries.size(); ++i)
        ledgerCase.entries.push_back(ReadEntry(entries[i], "entries[" + std::to_string(i) + "]"));
    // Options come after the entries, so a bad entry is reported before any bad option.
    ReadOptions(ObjectField(root, "options", "options"), ledgerCase);
    return ledgerCase;
}

// A refusal carries no case, so ledgerCase is empty exactly when refusal holds the reason.
LedgerCaseReading Refused(std::string reason)
{
    return { std::nullopt, std::move(reason) };
}

template <class Choice, std::size_t count>
std::string NameOf(Choice choice, const std::array<std::string_view, count>& names)
{
    // at throws std::out_of_range for an enum value past the names.
    return std::string(names.at(static_cast<std::size_t>(choice)));
}

Json DateJson(const std::optional<Date>& date)
{
    return date ? Json(DateIso(*date)) : Json(nullptr);
}

} // namespace

bool LedgerCase::operator==(const LedgerCase& other) const
{
    // LendingCap, a plain pair of dates, has no comparison of its own.
    const auto capDates = [](const std::optional<LendingCap>& cap) {
        // Turned into a pair of dates so that two empty caps compare equal and two present caps
        // compare by both dates.
        return cap ? std::optional(std::pair(cap->contractDate, cap->filingDate)) : std::nullopt;
    };
    return entries == other.entries && end == other.end && rateKind == other.rateKind && rate == other.rate
        && yearDays == other.yearDays && lprTerm == other.lprTerm && lprMultiplier == other.lprMultiplier
        && lprFixedAt == other.lprFixedAt && lprTier == other.lprTier && order == other.order
        && capDates(cap) == capDates(other.cap);
}

std::string LedgerCaseText(const LedgerCase& ledgerCase)
{
    Json entries = Json::array();
    for (const CaseEntry& entry : ledgerCase.entries) {
        // The amount goes out as the text typed, never as a JSON number.
        entries.push_back({ { "date", DateIso(entry.date) }, { "kind", NameOf(entry.kind, kKindNames) },
            { "amount", entry.amount } });
    }
    Json cap = nullptr;
    if (ledgerCase.cap) {
        cap = { { "contractDate", DateIso(ledgerCase.cap->contractDate) },
            { "filingDate", DateIso(ledgerCase.cap->filingDate) } };
    }
    // ordered_json keeps this insertion order in the output.
    const Json root = { { "format", kCaseFileFormat }, { "version", kCaseFileVersion },
        { "end", DateIso(ledgerCase.end) }, { "entries", std::move(entries) },
        { "options",
            { { "rateKind", NameOf(ledgerCase.rateKind, kRateKindNames) }, { "rate", ledgerCase.rate },
                { "yearDays", ledgerCase.yearDays }, { "lprTerm", NameOf(ledgerCase.lprTerm, kTermNames) },
                { "lprMultiplier", ledgerCase.lprMultiplier },
                { "lprFixedAt", DateJson(ledgerCase.lprFixedAt) },
                { "lprTier", NameOf(ledgerCase.lprTier, kTierNames) },
                { "order", NameOf(ledgerCase.order, kOrderNames) }, { "cap", std::move(cap) } } } };
    // Text that is not UTF-8 is replaced here and refused by the check below.
    std::string text = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // What is written must open again.
    const LedgerCaseReading check = ReadLedgerCaseText(text);
    // Any case that would not open again is refused here with the same message opening would give,
    // e.g. an amount "-1" in the first entry names entries[0].amount.
    if (!check.ledgerCase)
        throw std::invalid_argument(check.refusal);
    // Catches what reopens but differently, such as text whose invalid bytes the dump replaced.
    if (*check.ledgerCase != ledgerCase)
        throw std::invalid_argument("案件中有无法保存的内容");
    return text;
}

LedgerCaseReading ReadLedgerCaseText(std::string_view text)
{
    try {
        // An empty refusal alongside a case means the text opened.
        return { ReadCase(text), {} };
    } catch (const Refusal& refusal) {
        return Refused(refusal.reason);
    }
}

LedgerCaseReading ReadLedgerCaseFile(const std::filesystem::path& path)
{
    // Built once up front because several exits below share them.
    const std::string unreadable = "无法读取文件" + Quoted(PathText(path));
    const std::string tooLarge = "文件大于16 MiB，不是还款冲抵案件文件";
    std::error_code error;
    // With the error_code form no exception escapes: a missing path, a folder or a failed query
    // all count as unreadable.
    if (!fs::is_regular_file(path, error))
        return Refused(unreadable);
    // On failure file_size returns the largest uintmax_t and sets error; the !error test stops
    // that from being reported as too large, and the read loop still enforces the limit.
    if (fs::file_size(path, error) > kLargestCaseFile && !error)
        return Refused(tooLarge);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Refused(unreadable);
    // The limit holds even for a file that grows while it is read.
    std::string content;
    char buffer[1 << 16];
    // The last, short read fails but still has a gcount, so its bytes are appended; e.g. a
    // 100000-byte file is read as 65536, then 34464, then a read of 0 ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
        // Checked per chunk, so at most the limit plus one buffer is ever held.
        if (content.size() > kLargestCaseFile)
            return Refused(tooLarge);
    }
    // The short final read sets fail and eof but not bad, so only a real read error reaches this
    // refusal.
    if (in.bad())
        return Refused(unreadable);
    return ReadLedgerCaseText(content);
}

void WriteLedgerCaseFile(const std::filesystem::path& path, const LedgerCase& ledgerCase)
{
    // LedgerCaseText runs, and may throw, before ReplaceWholeFile is reached, so a case that
    // cannot reopen never touches the disk.
    ReplaceWholeFile(path, LedgerCaseText(ledgerCase));
}

std::vector<LedgerEntry> LedgerEntriesOf(const LedgerCase& ledgerCase)
{
    std::vector<LedgerEntry> entries;
    entries.reserve(ledgerCase.entries.size());
    for (const CaseEntry& entry : ledgerCase.entries)
        entries.push_back({ entry.date, entry.kind, ParseDecimalExtended(entry.amount) });
    return entries;
}

LedgerOptions LedgerOptionsOf(const LedgerCase& ledgerCase)
{
    LedgerOptions options { .rateKind = ledgerCase.rateKind,
        .rate = ParseDecimalExtended(ledgerCase.rate),
        .yearDays = ledgerCase.yearDays,
        .lpr = { .term = ledgerCase.lprTerm,
            .multiplier = ParseDecimalExtended(ledgerCase.lprMultiplier),
            .fixedAt = ledgerCase.lprFixedAt },
        .order = ledgerCase.order,
        .cap = ledgerCase.cap };
    switch (ledgerCase.lprTier) {
    // benchmarkTier is left as LedgerOptions initialises it.
    case LprTierChoice::MatchingTerm:
        break;
    case LprTierChoice::WholePeriod:
        // With no entries there is no period to measure, so benchmarkTier is left as initialised.
        if (!ledgerCase.entries.empty()) {
            // The earliest date is used, not the first entry in the list: entries dated 2021-03-01
            // then 2020-01-15 measure from 2020-01-15.
            const Date start = std::ranges::min(ledgerCase.entries, {}, &CaseEntry::date).date;
            const Span span = DateDiffYmd(start, ledgerCase.end);
            options.lpr.benchmarkTier = RateTierOfPeriod(span.years, span.months, span.days);
        }
        break;
    default:
        // A choice at position k of kTierNames becomes RateTier k minus 1: upTo6Months at 1 gives
        // 0 and over5Years at 5 gives 4.
        options.lpr.benchmarkTier = static_cast<RateTier>(static_cast<int>(ledgerCase.lprTier) - 1);
    }
    return options;
}

} // namespace quilvar
