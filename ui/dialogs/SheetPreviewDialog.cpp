// SPDX-License-Identifier: Apache-2.0
#include "ui/dialogs/SheetPreviewDialog.h"

#include "ui/platform/Platform.h"
#include "ui/widgets/Builders.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/widgets/SheetDocument.h"
#include "ui/widgets/Text.h"

#include <QBuffer>
#include <QDir>
#include <QHBoxLayout>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QVBoxLayout>

// Nothing is built here; the printer, the preview and the commands are made at the first Open.
SheetPreviewDialog::SheetPreviewDialog(Platform& platform, QWidget* parent)
    : QDialog(parent)
    , platform_(platform)
{
    setObjectName(QStringLiteral("SheetPreview"));
    setModal(true);
}

// Defined here, where QPrinter and QTextDocument are complete types, as the unique_ptr members
// need for their deletion.
SheetPreviewDialog::~SheetPreviewDialog() = default;

// The controls are made at the first opening, as the other dialogs' are.
void SheetPreviewDialog::EnsureBuilt()
{
    if (pages_ != nullptr)
        return;
    // The printer lives as long as the dialog, so the preview and Print share its page layout and
    // whatever the print dialog chose last time.
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setPageLayout(SheetPageLayout());
    auto* layout = new QVBoxLayout(this);
    auto* commands = new QHBoxLayout;
    printCommand_ = AddDialogCommand(commands, "SheetPrint", QStringLiteral("打印…"));
    pdfCommand_ = AddDialogCommand(commands, "SheetSavePdf", QStringLiteral("另存为PDF…"));
    odtCommand_ = AddDialogCommand(commands, "SheetSaveOdt", QStringLiteral("另存为文档…"));
    odtCommand_->setToolTip(QStringLiteral("保存为可在Word、WPS中编辑的文档（.odt）"));
    copyCommand_ = AddDialogCommand(commands, "SheetCopyText", QStringLiteral("复制为文本"));
    commands->addStretch(1);
    closeCommand_ = AddDialogCommand(commands, "SheetClose", QStringLiteral("关闭"));
    layout->addLayout(commands);
    pages_ = new QPrintPreviewWidget(printer_.get());
    pages_->setObjectName(QStringLiteral("SheetPages"));
    layout->addWidget(pages_, 1);
    // document_ is set in Open before updatePreview asks for pages, and each request draws the
    // current document onto the preview's printer.
    connect(pages_, &QPrintPreviewWidget::paintRequested, this,
        [this](QPrinter* printer) { PrintSheet(*document_, *printer); });
    connect(printCommand_, &QPushButton::clicked, this, &SheetPreviewDialog::Print);
    connect(pdfCommand_, &QPushButton::clicked, this, &SheetPreviewDialog::SavePdf);
    connect(odtCommand_, &QPushButton::clicked, this, &SheetPreviewDialog::SaveOdt);
    connect(copyCommand_, &QPushButton::clicked, this, &SheetPreviewDialog::CopyText);
    connect(closeCommand_, &QPushButton::clicked, this, &QDialog::accept);
    FitOnScreen(this, QSize(720, 860));
}

void SheetPreviewDialog::Open(const quilvar::CalculationSheet& sheet)
{
    EnsureBuilt();
    // The sheet is kept, so that saving and copying use it after Open; the document is rebuilt
    // from this kept sheet.
    sheet_ = sheet;
    document_ = SheetDocument(sheet_);
    setWindowTitle(FromStd(sheet_.title));
    // Redraws the pages for the new document; fitToWidth then scales them to the widget's width.
    pages_->updatePreview();
    pages_->fitToWidth();
    exec();
}

bool SheetPreviewDialog::WritePdf(const QString& path) const
{
    // Written beside the old file and renamed over it: a failed save leaves a PDF that
    // was there whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        // A return here leaves the QSaveFile uncommitted, and its destruction discards the partial
        // file while leaving any old one untouched.
        if (!writer.setPageLayout(SheetPageLayout()))
            return false;
        writer.setResolution(1200);
        writer.setTitle(FromStd(sheet_.title));
        writer.setCreator(QStringLiteral("Quilvar"));
        PrintSheet(*document_, writer);
    }
    return file.commit();
}

bool SheetPreviewDialog::WriteOdt(const QString& path) const
{
    // The writer closes its device when done, which a QSaveFile must not be.
    QBuffer content;
    // The document is first written whole into memory in OpenDocument format; only then is the
    // target file opened.
    QTextDocumentWriter writer(&content, "odf");
    if (!writer.write(document_.get()))
        return false;
    QSaveFile file(path);
    // Commits only when every byte was written; a short write returns false and the old file stays
    // as it was.
    return file.open(QIODevice::WriteOnly) && file.write(content.data()) == content.size() && file.commit();
}

void SheetPreviewDialog::Print()
{
    // Prints only when the user confirms a printer; a cancel does nothing.
    if (platform_.ChoosePrinter(this, *printer_))
        PrintSheet(*document_, *printer_);
}

void SheetPreviewDialog::SavePdf()
{
    // Suggests the sheet's file stem with a .pdf extension in the documents folder.
    const QString suggested
        = QDir(DocumentsFolder()).filePath(FromStd(sheet_.fileStem) + QStringLiteral(".pdf"));
    const QString path = platform_.ChooseSavePath(this, suggested, QStringLiteral("PDF (*.pdf)"));
    // An empty path means the save dialog was cancelled, so nothing is written and no message is
    // shown.
    if (path.isEmpty())
        return;
    if (!WritePdf(path))
        platform_.ShowMessage(this, FromStd(quilvar::SaveFailedText(ToStd(QDir::toNativeSeparators(path)))));
}

void SheetPreviewDialog::SaveOdt()
{
    const QString suggested
        = QDir(DocumentsFolder()).filePath(FromStd(sheet_.fileStem) + QStringLiteral(".odt"));
    const QString path = platform_.ChooseSavePath(
        this, suggested, QStringLiteral("OpenDocument 文本，Word、WPS可打开 (*.odt)"));
    if (path.isEmpty())
        return;
    if (!WriteOdt(path))
        platform_.ShowMessage(this, FromStd(quilvar::SaveFailedText(ToStd(QDir::toNativeSeparators(path)))));
}

void SheetPreviewDialog::CopyText()
{
    // The text comes from the kept sheet, not from the rendered document.
    emit copyRequested(FromStd(quilvar::SheetPlainText(sheet_)));
}
