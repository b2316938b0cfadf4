// Court fees of a civil case: the case acceptance fees and the application fees, and
// the text a fee takes in its result slot.
//
// Each schedule is evaluated with the one-step formula of its tier, in extended
// precision and in the order the formula is written, and stored as a double; the slot
// text rounds it. The fee bases of divorce and personality-right cases come from the
// user's settings, so they are parameters here.
#pragma once

#include <string>
#include <string_view>

namespace quilvar {

double ComputePropertyFee(double amount);
double ComputeDivorceFee(double amount, int base);
double ComputePersonalityFee(double amount, int base);

double ComputeExecutionFee(double amount);
double ComputePreservationFee(double amount); // never above 5000
double ComputePaymentOrderFee(double amount); // a third of the property-case fee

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
