// SPDX-License-Identifier: Apache-2.0
// Amounts written in Chinese capital numerals, as a judgment states a sum of money.
//
// The whole yuan go through DigitsToCapitalText, which writes a digit string with the
// place units 十 百 千 万 亿; AmountToCapitalText adds the sign, "元" and the 角 and 分.
// Neither raises: a whole part that cannot be written becomes a message inside the text,
// so a caption always has something to show.
#pragma once

#include <string>
#include <string_view>

namespace quilvar {

// Taken to the fen by adding half a fen and truncating; no "整" is added.
// 1234567.89 gives 一百二十三万四千五百六十七元八角九分; from 1e15 on the whole
// part reads "输入含非数字字符!".
std::string AmountToCapitalText(double amount);

// Up to 24 positions; a space is skipped but keeps its position. More than 24 characters
// gives "数值过大!", any other non-digit "输入含非数字字符!". Empty, or zeros short of a 亿
// position, gives "零"; a zero at a 亿 position still writes "亿".
std::string DigitsToCapitalText(std::string_view digits);

} // namespace quilvar
