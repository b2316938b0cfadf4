// SPDX-License-Identifier: Apache-2.0
// A calculation sheet laid out for A4 pages: the core's document model as a QTextDocument,
// which previews, prints, writes PDF and writes an editable document alike.
//
// The document is laid out page by page itself, so that it can keep what belongs together
// on one page: a table's rows stay whole, its header row repeats at the top of every page
// it runs onto, a date never wraps in its cell, and a heading moves to the next page with
// what follows it rather than stand alone at the foot of a page.
#pragma once

#include "core/sheets/sheet.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>
#include <memory>

class QPagedPaintDevice;
class QTextDocument;

// A4 portrait with the sheet's margins, for the printer and the PDF writer alike.
QPageLayout SheetPageLayout();

std::unique_ptr<QTextDocument> SheetDocument(const quilvar::CalculationSheet& sheet);

// The body of one page in the document's own units, as SheetDocument lays it out.
QSizeF SheetPageSize();

// Prints the document page by page on the device, whose page layout is SheetPageLayout(),
// with the page's number at its foot.
void PrintSheet(const QTextDocument& document, QPagedPaintDevice& device);
