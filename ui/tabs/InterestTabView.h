// SPDX-License-Identifier: Apache-2.0
// Shows what core computed for one run of an interest tab, in the order the run writes it.
#pragma once

#include "core/interest.h"

class QLabel;
class QPlainTextEdit;
struct TabContext;

// Ends with the run's conversion error, if any, for the error box.
void ShowInterestTabView(
    const quilvar::InterestTabView& view, QLabel* interval, QPlainTextEdit* memo, TabContext& context);
