// SPDX-License-Identifier: Apache-2.0
#include "ui/dialogs/TextViewerDialog.h"

#include "ui/widgets/Fonts.h"
#include "ui/widgets/ScreenFit.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TextViewerDialog::TextViewerDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TextViewer"));
    setModal(true);
}

// The file is opened before any control exists, so a file that cannot be read returns false
// without building or showing anything.
bool TextViewerDialog::Open(const QString& title, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The controls are built at the first successful opening; later openings reuse them and only
    // replace the title and the text.
    if (text_ == nullptr) {
        auto* layout = new QVBoxLayout(this);
        text_ = new QPlainTextEdit;
        text_->setObjectName(QStringLiteral("TextViewerText"));
        text_->setReadOnly(true);
        text_->setFont(SongFont(13));
        layout->addWidget(text_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(buttons);
        FitOnScreen(this, QSize(640, 520));
    }
    setWindowTitle(title);
    // The whole file is read at once and decoded as UTF-8.
    text_->setPlainText(QString::fromUtf8(file.readAll()));
    exec();
    return true;
}
