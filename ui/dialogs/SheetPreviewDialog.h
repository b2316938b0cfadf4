// SPDX-License-Identifier: Apache-2.0
// The preview of a calculation sheet, A4, from which the user prints it, saves it as PDF
// or as a document to edit in Word or WPS (named after the kind of calculation and the
// date, in the documents folder, else the home folder) or copies it as plain text.
#pragma once

#include "core/sheets/sheet.h"

#include <QDialog>
#include <memory>

class Platform;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class QTextDocument;

class SheetPreviewDialog : public QDialog {
    Q_OBJECT
public:
    SheetPreviewDialog(Platform& platform, QWidget* parent);
    ~SheetPreviewDialog() override;

    // Shows the sheet, modally until the dialog closes.
    void Open(const quilvar::CalculationSheet& sheet);

    // Writes the sheet as a PDF file; false when it cannot.
    bool WritePdf(const QString& path) const;
    // Writes the sheet as an OpenDocument text, which Word and WPS open and edit; false when
    // it cannot.
    bool WriteOdt(const QString& path) const;

signals:
    // The sheet's text to put on the clipboard, as the result slots do.
    void copyRequested(const QString& text);

private:
    void EnsureBuilt();
    void Print();
    void SavePdf();
    void SaveOdt();
    void CopyText();

    Platform& platform_;
    quilvar::CalculationSheet sheet_;
    std::unique_ptr<QTextDocument> document_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* pages_ = nullptr;
    QPushButton* printCommand_ = nullptr;
    QPushButton* pdfCommand_ = nullptr;
    QPushButton* odtCommand_ = nullptr;
    QPushButton* copyCommand_ = nullptr;
    QPushButton* closeCommand_ = nullptr;
};
