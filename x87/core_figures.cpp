// SPDX-License-Identifier: Apache-2.0
// Prints what core gives the tabs for pseudo-random inputs, one line each: the interest
// tabs' views, the fees, amounts in capital numerals, allocation shares and ledgers. The
// same build for amd64 and for arm64 must print the same bytes; scripts/arm64-build.sh
// compares the two.
//
//   quilvar_core_figures [COUNT]
#include "core/allocation.h"
#include "core/fees.h"
#include "core/interest.h"
#include "core/ledger.h"
#include "core/lpr.h"
#include "core/lpr_tab.h"
#include "core/number_text.h"
#include "core/numerals.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace quilvar;

// The engine's output is the same everywhere; the standard distributions are not.
class Inputs {
public:
    // Draws a value in [0, bound) by taking the remainder of the engine's raw 64-bit output; bound
    // must be positive. Every call advances the one engine, so the order and number of draws
    // across main and PrintLedger decide every later input, and adding or moving a draw changes
    // all the lines that follow.
    long long Below(long long bound)
    {
        return static_cast<long long>(random_() % static_cast<unsigned long long>(bound));
    }

    // An amount as people type it: whole yuan, jiao, fen, or a third decimal.
    std::string Amount()
    {
        // The number of decimals is drawn first, then a count of 1 to 99999999999 units of that
        // scale. For example, places 2 and a draw of 12345 give 12346 / 100, which prints as
        // "123.46".
        const int places = static_cast<int>(Below(4));
        const long long scale[] = { 1, 10, 100, 1000 };
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", places,
            static_cast<double>(1 + Below(99999999999LL)) / static_cast<double>(scale[places]));
        return text;
    }

    std::string Rate()
    {
        const int places = static_cast<int>(Below(4));
        // The rate runs from 0.001 to 99.999 and is printed with 0 to 3 decimals, so it can lose
        // digits: 12.345 with one decimal prints "12.3", and a rate below 0.5 with no decimals
        // prints "0".
        const double rate = static_cast<double>(1 + Below(99999)) / 1000;
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", places, rate);
        return text;
    }

    // From 1991-04-21, the first benchmark rate, to the end of 2030.
    Date Day()
    {
        return Date(std::chrono::sys_days(MakeDate(1991, 4, 21)) + std::chrono::days(Below(14500)));
    }

private:
    // Every draw of the program comes from this engine, and the fixed seed makes each run print
    // the same lines.
    std::mt19937_64 random_ { 20261215 };
};

// Each tab and run gives one line: the fields are joined by "|", the field is empty where no
// amount is echoed, and each memo line becomes one more field.
void PrintView(const char* tab, long run, const InterestTabView& view)
{
    std::printf("%s %ld %s|%s|%s|%s", tab, run, view.intervalText.c_str(), view.message.c_str(),
        view.amountEcho.value_or("").c_str(), view.error.c_str());
    for (const std::string& line : view.memoLines)
        std::printf("|%s", line.c_str());
    std::printf("\n");
}

// The fee parameters and the share's divisor come from run rather than from draws. For example,
// run 300 gives a divorce parameter of 50 + 49 = 99, a personality parameter of 100 + 300 = 400,
// and a share of amount / (2 + 6).
void PrintFees(long run, const std::string& amountText)
{
    const double amount = ParseDecimal(amountText);
    const double fee = ComputePropertyFee(amount);
    std::printf("fees %ld %s|%s|%s|%s|%s|%s|%s|%s\n", run, FormatResult(fee, DisplayMode::Digits).c_str(),
        FormatResult(fee / 2, DisplayMode::Capital).c_str(),
        FormatResult(ComputeDivorceFee(amount, 50 + static_cast<int>(run % 251)), DisplayMode::Digits)
            .c_str(),
        FormatResult(ComputePersonalityFee(amount, 100 + static_cast<int>(run % 401)), DisplayMode::Digits)
            .c_str(),
        FormatResult(ComputeExecutionFee(amount), DisplayMode::Digits).c_str(),
        FormatResult(ComputePaymentOrderFee(amount), DisplayMode::Digits).c_str(),
        AmountToCapitalText(amount).c_str(),
        FeeShareText(amount / static_cast<double>(2 + run % 7), amount, fee).c_str());
}

void PrintLedger(long run, Inputs& inputs, Date start)
{
    std::vector<LedgerEntry> entries;
    Date day = start;
    // There are one to six entries, 1 + run % 6, and the first is always an advance. For later
    // entries the k == 0 test short-circuits, so Below(3) is drawn only from the second entry on,
    // and about one in three of those entries is an advance.
    for (int k = 0; k < 1 + run % 6; ++k) {
        const bool advance = k == 0 || inputs.Below(3) == 0;
        entries.push_back({ day, advance ? LedgerEntryKind::Advance : LedgerEntryKind::Repayment,
            ParseDecimalExtended(inputs.Amount()) / (1 + k) });
        // The next entry comes 1 to 400 days later, so after the loop day already lies past the
        // last entry.
        day = Date(std::chrono::sys_days(day) + std::chrono::days(1 + inputs.Below(400)));
    }
    LedgerOptions options;
    options.rateKind = static_cast<LedgerRateKind>(run % 3);
    options.rate = ParseDecimalExtended(inputs.Rate());
    options.order = static_cast<RepaymentOrder>(run % 2);
    LedgerResult result;
    try {
        // The ledger closes 30 days after that day. If ComputeLedger throws, the run prints one
        // "refused" line with the message and no figures.
        result = ComputeLedger(entries, Date(std::chrono::sys_days(day) + std::chrono::days(30)), options);
    } catch (const std::exception& error) {
        std::printf("ledger %ld refused: %s\n", run, error.what());
        return;
    }
    std::printf("ledger %ld %s|%s|%s|%s", run, FormatFixed2(result.principal).c_str(),
        FormatFixed2(result.unpaidInterest).c_str(), FormatFixed2(result.credit).c_str(),
        FormatFixed2(result.interestCharged).c_str());
    for (const LedgerPosting& posting : result.postings)
        std::printf("|%s,%s,%s", FormatFixed2(posting.interestPosted).c_str(),
            FormatFixed2(posting.paidToInterest).c_str(), FormatFixed2(posting.principal).c_str());
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    // The default is 20000 runs; std::atol gives 0 for text that is not a number, and then nothing
    // is printed.
    const long count = argc > 1 ? std::atol(argv[1]) : 20000;
    Inputs inputs;
    for (long run = 0; run < count; ++run) {
        const std::string amount = inputs.Amount();
        const std::string rate = inputs.Rate();
        Date start = inputs.Day();
        Date end = inputs.Day();
        // After the swap, start is never after end.
        if (std::chrono::sys_days(end) < std::chrono::sys_days(start))
            std::swap(start, end);

        PrintView("delayed", run, DelayedInterestTabView(amount, start, end));
        PrintView(
            "agreed", run, DamagesTabView(amount, rate, static_cast<DamagesRateOption>(run % 3), start, end));
        PrintFees(run, amount);
        PrintLedger(run, inputs, start);
        // The rate tables' runs write a memo line for each period: one run in eight is
        // enough for them, and leaves the time to the many more of the others.
        if (run % 8 != 0)
            continue;
        PrintView("benchmark", run, DamagesTabView(amount, rate, std::nullopt, start, end));

        char multiplier[16];
        // The multiplier runs from 1.00 to 4.00 with 0 to 2 decimals. For example, a draw of 150
        // gives 2.5, printed as "2.50" when run % 3 is 2.
        std::snprintf(multiplier, sizeof multiplier, "%.*f", static_cast<int>(run % 3),
            static_cast<double>(100 + inputs.Below(301)) / 100);
        LprTabInput lpr;
        lpr.amountText = amount;
        lpr.multiplierText = multiplier;
        lpr.start = start;
        lpr.end = end;
        lpr.term = static_cast<LprTerm>(run % 2);
        lpr.tier = static_cast<LprTierChoice>(run % 3);
        // Only multiples of 8 reach this point, so the 360-day year comes at runs 0, 40, 80 and so
        // on, and counting the end day at multiples of 56.
        lpr.yearDays = run % 5 == 0 ? 360 : 365;
        lpr.countEndDay = run % 7 == 0;
        const LprTabView view = LprInterestTabView(lpr);
        std::printf("lpr %ld %s|%s|%s", run, view.amountEcho.c_str(), view.intervalText.c_str(),
            view.totalText.c_str());
        for (const std::string& line : view.memoLines)
            std::printf("|%s", line.c_str());
        std::printf("\n");
    }
    return 0;
}
