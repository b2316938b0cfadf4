// SPDX-License-Identifier: Apache-2.0
// A calculation sheet laid out for an A4 page: the core's document model as a
// QTextDocument, which prints, previews and writes PDF alike.
#pragma once

#include "core/sheets/sheet.h"

#include <memory>

class QTextDocument;

std::unique_ptr<QTextDocument> SheetDocument(const quilvar::CalculationSheet& sheet);
