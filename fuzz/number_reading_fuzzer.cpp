// SPDX-License-Identifier: Apache-2.0
// Any bytes through the two number readings. Each either refuses the text with its own
// message or gives a value that survives being written and read again.
#include "core/number_text.h"
#include "fuzz/check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace {

using quilvar::ConversionError;

// Above this, fifteen digits round up past the largest double, so the written text is
// too large to read back.
constexpr double kLargestFifteenDigitDouble = 1.79769313486231e308;

// The message as what() gives it, which ends at a NUL byte of the text.
std::string AsCString(const std::string& message)
{
    return message.c_str();
}

void CheckDecimal(std::string_view text)
{
    double value = 0;
    try {
        value = quilvar::ParseDecimal(text);
    } catch (const ConversionError& error) {
        QUILVAR_FUZZ_CHECK(
            error.what() == AsCString("'" + std::string(text) + "' is not a valid floating point value"));
        return;
    }
    QUILVAR_FUZZ_CHECK(std::isfinite(value));
    if (std::fabs(value) > kLargestFifteenDigitDouble)
        return;

    const std::string written = quilvar::FormatGeneral15(value);
    double reread = 0;
    try {
        reread = quilvar::ParseDecimal(written);
    } catch (const ConversionError&) {
        QUILVAR_FUZZ_FAIL("FormatGeneral15 wrote a text that ParseDecimal refuses");
    }
    // Half a unit in the fifteenth digit, and half a unit in the last place of the double
    // read back; subnormals are exact at fifteen digits.
    QUILVAR_FUZZ_CHECK(std::fabs(reread - value) <= 5.2e-15 * std::fabs(value)
        || std::fabs(reread - value) <= std::numeric_limits<double>::denorm_min());
    // Fifteen digits always survive a double, so writing again changes nothing.
    QUILVAR_FUZZ_CHECK(quilvar::FormatGeneral15(reread) == written);
}

void CheckWholeNumber(std::string_view text)
{
    int value = 0;
    try {
        value = quilvar::ParseWholeNumber(text);
    } catch (const ConversionError& error) {
        QUILVAR_FUZZ_CHECK(
            error.what() == AsCString("'" + std::string(text) + "' is not a valid integer value"));
        return;
    }
    QUILVAR_FUZZ_CHECK(quilvar::ParseWholeNumber(std::to_string(value)) == value);
    // Without a hexadecimal marker the text is a plain decimal, which the decimal
    // reading must take to the same value.
    if (text.find_first_of("$xX") == std::string_view::npos)
        QUILVAR_FUZZ_CHECK(quilvar::ParseDecimal(text) == value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckDecimal(text);
    CheckWholeNumber(text);
    return 0;
}
