// SPDX-License-Identifier: Apache-2.0
// Court fees of a civil case: the case acceptance fees and the application fees, and
// the text a fee takes in its result slot.
//
// Each schedule is evaluated with the one-step formula of its tier, in extended
// precision and in the order the formula is written, and stored as a double; the slot
// text rounds it. The fee bases of divorce and personality-right cases come from the
// user's settings, so they are parameters here.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quilvar {

double ComputePropertyFee(double amount);
double ComputeDivorceFee(double amount, int base);
double ComputePersonalityFee(double amount, int base);

double ComputeExecutionFee(double amount);
double ComputePreservationFee(double amount); // never above 5000
double ComputePaymentOrderFee(double amount); // a third of the property-case fee

// One band of a schedule that the amount reaches, for the working of a fee: the part of
// the amount above `from` up to `upTo` and the fee that part bears. The first band is a
// sum a case (rate 0, fixedSum its fee); the top band has no bound (upTo is infinity).
struct FeeBand {
    double from = 0;
    double upTo = 0;
    double rate = 0;
    double fixedSum = 0;
    double part = 0;
    double fee = 0;
};

// The bands of each schedule, from the first up to the one holding the amount. The band
// fees, added left to right, give exactly the fee that the matching Compute function
// returns: every band but the last holds a whole number of yuan, and the last takes the
// rest of the fee, so the one-step formula's rounding stays where the tab shows it. The
// preservation bands give the fee before its ceiling.
std::vector<FeeBand> PropertyFeeBands(double amount);
std::vector<FeeBand> DivorceFeeBands(double amount, int base);
std::vector<FeeBand> PersonalityFeeBands(double amount, int base);
std::vector<FeeBand> ExecutionFeeBands(double amount);
std::vector<FeeBand> PreservationFeeBands(double amount);

inline constexpr double kPreservationFeeCeiling = 5000;

// The amount as the fee tabs read it: a decimal above zero; nothing for an empty, blank,
// unreadable or non-positive text, which gives them no result.
std::optional<double> ReadFeeAmount(std::string_view text);

enum class DisplayMode { Digits, Capital };

// Digits: "2300.00"; Capital: "二千三百元".
std::string FormatResult(double value, DisplayMode mode);

// The acceptance fee tab offers the fees in full or halved.
enum class FeeScope { Full, Half };

struct AcceptanceFees {
    double property = 0;
    double divorce = 0;
    double personality = 0;
};

// The three fees as the tab shows and keeps them, halved for FeeScope::Half.
AcceptanceFees ComputeAcceptanceFees(double amount, int divorceBase, int personalityBase, FeeScope scope);

struct ApplicationFees {
    double execution = 0;
    double preservation = 0;
    double paymentOrder = 0;
};

ApplicationFees ComputeApplicationFees(double amount);

// The ranges the fee measures allow for the two per-case bases, in yuan.
inline constexpr int kDivorceBaseMin = 50;
inline constexpr int kDivorceBaseMax = 300;
inline constexpr int kPersonalityBaseMin = 100;
inline constexpr int kPersonalityBaseMax = 500;

enum class FeeBaseVerdict { Blank, NotANumber, DivorceOutOfRange, PersonalityOutOfRange, Accepted };

struct FeeBaseCheck {
    FeeBaseVerdict verdict;
    int divorce = 0;
    int personality = 0;
};

// The fee base dialog's confirmation: blank edits say nothing yet; then both texts are read
// as whole numbers, untrimmed; then the divorce base's range is checked before the other's.
FeeBaseCheck CheckFeeBases(std::string_view divorceText, std::string_view personalityText);

// The message that refuses the entry; empty for Blank and Accepted.
std::string_view FeeBaseMessage(FeeBaseVerdict verdict);

// Caption of the fee base command: "离婚50元 人格权100元".
std::string FeeBaseCaption(int divorceBase, int personalityBase);

} // namespace quilvar
