// SPDX-License-Identifier: Apache-2.0
// Reading numbers from text and writing them back, exactly as the program shows them.
//
// Both readings are strict and locale-free: what a judge types is either a plain decimal
// number or it is refused, whatever the C library or the desktop's locale would accept.
// Each reading comes twice: Read... gives nothing for a refused text, for callers to whom
// a refusal is an ordinary answer; Parse... throws, for the handlers in which a refusal
// ends the user's event with the error box.
// The two writers work on decimal digit strings, so that a fee that is exactly half a fen
// in decimal rounds away from zero even when its binary value lies just below the half.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quilvar {

struct ConversionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Blanks, a sign, digits with an optional point and fraction (at least one digit), an
// optional exponent, blanks. A value too large for a double is refused; one too small is 0.
std::optional<double> ReadDecimal(std::string_view text);
// Throws ConversionError with NotDecimalMessage(text).
double ParseDecimal(std::string_view text);
// "'<text>' is not a valid floating point value".
std::string NotDecimalMessage(std::string_view text);

// The same reading to a full 64-bit significand, for the calculations that multiply the
// typed amount in extended precision. Correctly rounded for up to 19 significant digits
// and decimal exponents up to 27 either way, on every platform. Refuses what ReadDecimal
// refuses.
std::optional<long double> ReadDecimalExtended(std::string_view text);
long double ParseDecimalExtended(std::string_view text);

// Leading blanks, a sign, then decimal digits or hexadecimal digits after "$", "x", "X",
// "0x" or "0X"; nothing after; within the signed 32-bit range.
std::optional<int> ReadWholeNumber(std::string_view text);
// Throws ConversionError with NotWholeNumberMessage(text).
int ParseWholeNumber(std::string_view text);
// "'<text>' is not a valid integer value".
std::string NotWholeNumberMessage(std::string_view text);

// Nothing but blanks and control characters: an entry that says nothing yet.
bool IsBlankText(std::string_view text);

// "0.00": two decimals, halves away from zero, no minus sign on a value that rounds to zero.
std::string FormatFixed2(long double value);

// An amount as an input method in full-width mode types it: the full-width digits ０-９
// and the full-width point ． become their ASCII forms; nothing else changes.
std::string AsciiAmountCharacters(std::string_view text);

// An amount as people paste it from a judgment, a contract or a spreadsheet: besides the
// above, thousands separators (, and ，), the marks ¥ and ￥, a leading 人民币 and a trailing
// 元 or 元整 go, and so do blanks (the ideographic one too), tabs and line breaks at either
// end; a number followed by 万 or 亿 is written out in yuan ("25万" is "250000", "1.2亿"
// "120000000"). What is left is read as any typed amount is.
std::string CleanPastedAmount(std::string_view text);

// Why a paste, cleaned, is not put into an amount entry that takes at most `longest`
// characters: a negative amount, or one too long to fit whole (the entry would cut it to
// another figure). Empty when it may go in.
std::string PastedAmountRefusal(std::string_view cleaned, std::size_t longest);

// Shortest text with at most 15 significant digits; fixed notation for
// 0.0001 <= |value| < 1e15, otherwise "1.75E-6" style.
std::string FormatGeneral15(long double value);

} // namespace quilvar
