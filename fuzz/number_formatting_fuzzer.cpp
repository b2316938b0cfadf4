// SPDX-License-Identifier: Apache-2.0
// Any extended-precision value through the two number writers: never an exception, and
// always a text of the documented shape that reads back close to the value.
#include "core/number_text.h"
#include "fuzz/check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

static_assert(std::numeric_limits<long double>::digits == 64, "x87 extended precision expected");

// Ten bytes as an x87 value. The integer bit is set as the exponent demands: the other
// encodings (unnormals, pseudo-denormals) are not values that any arithmetic produces.
long double ValueFromBytes(const std::uint8_t* bytes)
{
    // The buffer is sized for the platform's long double, which may be wider than ten bytes. It
    // starts zeroed so that any padding past the ten copied bytes is always zero.
    unsigned char raw[sizeof(long double)] = {};
    std::memcpy(raw, bytes, 10);
    // The exponent is the low fifteen bits of bytes 8 and 9. Masking 0x7F drops the sign bit in
    // byte 9.
    const bool zeroExponent = ((raw[9] & 0x7F) | raw[8]) == 0;
    // The integer bit is the top bit of byte 7. It is cleared for a zero exponent (zero or
    // denormal) and set otherwise (normal, infinity or NaN).
    raw[7] = zeroExponent ? (raw[7] & 0x7F) : (raw[7] | 0x80);
    long double value = 0;
    std::memcpy(&value, raw, sizeof value);
    return value;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        if (!IsDigit(c))
            return false;
    }
    return true;
}

void CheckNonFinite(long double value, const std::string& text)
{
    // NaN is tested first because every comparison with it is false. Its sign is not checked.
    if (std::isnan(value))
        QUILVAR_FUZZ_CHECK(text == "NAN");
    else
        QUILVAR_FUZZ_CHECK(text == (value < 0 ? "-INF" : "INF"));
}

long double ReadBack(const std::string& text)
{
    char* end = nullptr;
    // The end pointer must reach the end of the text, so trailing characters make the check fail.
    const long double value = std::strtold(text.c_str(), &end);
    QUILVAR_FUZZ_CHECK(end == text.c_str() + text.size());
    return value;
}

// The text reads back within the error of its rounding. Near the largest value the
// rounded decimal may lie beyond it, and then it reads as infinite.
bool ReadsBackClose(const std::string& text, long double value, long double absolute, long double relative)
{
    const long double reread = ReadBack(text);
    const long double magnitude = std::fabs(value);
    // An infinite read-back is accepted only when the value lies within the relative error of the
    // largest finite value.
    if (std::isinf(reread))
        return magnitude >= std::numeric_limits<long double>::max() * (1 - relative);
    const long double error = std::fabs(reread - value);
    // The error of one smallest subnormal step is also accepted for values near zero.
    return error <= absolute + relative * magnitude
        || error <= std::numeric_limits<long double>::denorm_min();
}

void CheckFixed2(long double value)
{
    const std::string text = quilvar::FormatFixed2(value);
    if (!std::isfinite(value)) {
        CheckNonFinite(value, text);
        return;
    }
    std::string_view body = text;
    const bool negative = body.starts_with('-');
    if (negative)
        body.remove_prefix(1);
    const auto point = body.find('.');
    // There are exactly two digits after the point, and the sign has already been removed from the
    // body.
    QUILVAR_FUZZ_CHECK(point != std::string_view::npos && point + 3 == body.size());
    const std::string_view whole = body.substr(0, point);
    QUILVAR_FUZZ_CHECK(AllDigits(whole) && AllDigits(body.substr(point + 1)));
    // There are no leading zeros, except a lone 0.
    QUILVAR_FUZZ_CHECK(whole == "0" || whole.front() != '0');
    // A value that rounds to zero prints unsigned. For example, -0.004 must give "0.00", never
    // "-0.00", and -0.0 gives "0.00" because it is not below zero.
    QUILVAR_FUZZ_CHECK(!negative || (value < 0 && body != "0.00"));
    QUILVAR_FUZZ_CHECK(negative || value >= 0 || body == "0.00");

    // Eighteen digits first, then to the hundredth.
    QUILVAR_FUZZ_CHECK(ReadsBackClose(text, value, 0.005L * (1 + 1e-15L), 1e-17L));
}

void CheckGeneral15(long double value)
{
    const std::string text = quilvar::FormatGeneral15(value);
    if (!std::isfinite(value)) {
        CheckNonFinite(value, text);
        return;
    }
    // Negative zero also compares equal to zero, so it must print as "0" with no sign.
    if (value == 0) {
        QUILVAR_FUZZ_CHECK(text == "0");
        return;
    }
    std::string_view body = text;
    QUILVAR_FUZZ_CHECK(body.starts_with('-') == (value < 0));
    if (value < 0)
        body.remove_prefix(1);

    const auto e = body.find('E');
    const std::string_view mantissa = body.substr(0, e);
    const auto point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    QUILVAR_FUZZ_CHECK(AllDigits(whole) && (whole == "0" || whole.front() != '0'));
    // A leading "0" is not a significant digit. For "0.00123" the count is 5 minus 2 (the index of
    // the first nonzero digit), which gives 3.
    std::size_t significant = whole == "0" ? 0 : whole.size();
    if (point != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(point + 1);
        // AllDigits rejects an empty fraction, so a bare trailing point fails before back() is
        // reached.
        QUILVAR_FUZZ_CHECK(AllDigits(fraction) && fraction.back() != '0');
        significant += whole == "0" ? fraction.size() - fraction.find_first_not_of('0') : fraction.size();
    }
    QUILVAR_FUZZ_CHECK(significant >= 1 && significant <= 15);

    const long double reread = std::fabs(ReadBack(text));
    if (e == std::string_view::npos) {
        // Plain notation is allowed only for magnitudes from 1e-4 up to, but not including, 1e15.
        QUILVAR_FUZZ_CHECK(reread >= 1e-4L && reread < 1e15L);
    } else {
        // In exponent form the mantissa has exactly one nonzero digit before any point.
        QUILVAR_FUZZ_CHECK(whole.size() == 1 && whole != "0");
        std::string_view exponent = body.substr(e + 1);
        if (exponent.starts_with('-'))
            exponent.remove_prefix(1);
        // Only a minus sign is allowed before the exponent, and the exponent has no leading zero.
        QUILVAR_FUZZ_CHECK(AllDigits(exponent) && exponent.front() != '0');
        QUILVAR_FUZZ_CHECK(reread < 1e-4L || reread >= 1e15L);
    }
    // Half a unit in the fifteenth digit is at most 5e-15 of the value, which happens when the
    // mantissa is 1.000…. The bound allows a small margin above that.
    QUILVAR_FUZZ_CHECK(ReadsBackClose(text, value, 0, 5.01e-15L));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Fewer than ten bytes cannot make a value. Bytes after the tenth are ignored.
    if (size < 10)
        return 0;
    const long double value = ValueFromBytes(data);
    CheckFixed2(value);
    CheckGeneral15(value);
    return 0;
}
