// SPDX-License-Identifier: Apache-2.0
#include "ui/AmountBand.h"

#include "core/number_text.h"
#include "ui/widgets/ClickableLabel.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/InputHint.h"
#include "ui/widgets/PlainFocusLineEdit.h"
#include "ui/widgets/Text.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QScopedValueRollback>
#include <memory>

// Each child sits at a fixed pixel position on band_, which fills this widget. Object names such
// as edtBd are the ones other code looks up.
AmountBand::AmountBand(QRect geometry, QWidget* window)
    : QWidget(window)
{
    setGeometry(geometry);
    band_ = new QFrame(this);
    band_->setObjectName(QStringLiteral("Panel6"));
    band_->setGeometry(rect());

    caption_ = new QLabel(QStringLiteral("标的金额"), band_);
    caption_->setObjectName(QStringLiteral("Label33"));
    caption_->setFont(SongCaptionFont(15, true));
    SetTextColor(caption_, Qt::darkBlue);
    caption_->setGeometry(8, 6, 72, 26);

    entry_ = new PlainFocusLineEdit(band_);
    entry_->setObjectName(QStringLiteral("edtBd"));
    // Typed text is cut off at 11 characters by QLineEdit. Pasted text is checked against the same
    // limit by PastedAmountRefusal instead.
    entry_->setMaxLength(11);
    entry_->setFont(SongFont(17, true));
    entry_->setGeometry(82, 5, 150, 28);
    entry_->setAccessibleName(QStringLiteral("标的金额"));
    hint_ = new InputHint(entry_);
    // Any change, typed or set from code, hides the hint. While DropAmount runs, dropping_ holds
    // back changed, so the window does not recalculate the emptied amount.
    connect(entry_, &QLineEdit::textChanged, this, [this](const QString& text) {
        hint_->Hide();
        if (!dropping_)
            emit changed(text);
    });
    // Keys, input-method commits, middle clicks, drops and the context menu reach eventFilter
    // before the edit sees them.
    entry_->installEventFilter(this);
    // Clearing on Enter goes out through changed like any other change, so the showing tab
    // recalculates with an empty amount.
    connect(entry_, &QLineEdit::returnPressed, this, [this] {
        Clear();
        Focus();
    });

    unit_ = new QLabel(QStringLiteral("元"), band_);
    unit_->setObjectName(QStringLiteral("Label8"));
    unit_->setFont(HeiCaptionFont(16));
    SetTextColor(unit_, Qt::darkBlue);
    unit_->setGeometry(237, 6, 20, 26);

    echo_ = new QLabel(band_);
    echo_->setObjectName(QStringLiteral("Label24"));
    echo_->setFont(SongFont(15));
    SetTextColor(echo_, Qt::black);
    echo_->setGeometry(260, 6, 330, 26);

    calculatorIcon_ = new ClickableLabel(band_);
    calculatorIcon_->setObjectName(QStringLiteral("Image4"));
    calculatorIcon_->setPixmap(QPixmap(QStringLiteral(":/quilvar/calculator.png"), "PNG"));
    // Right-aligned with a 10-pixel margin: at a width of 625 the icon's x is 625 − 19 − 10 = 596.
    calculatorIcon_->setGeometry(geometry.width() - 19 - 10, 7, 19, 24);
    calculatorIcon_->setCursor(Qt::PointingHandCursor);
    calculatorIcon_->setToolTip(QStringLiteral("打开计算器"));
    connect(calculatorIcon_, &ClickableLabel::clicked, this, &AmountBand::calculatorRequested);
}

bool AmountBand::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != entry_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Swallowing the shortcut keeps QLineEdit's own paste from running, so clipboard text is
        // always cleaned first.
        if (key->matches(QKeySequence::Paste)) {
            Paste(QGuiApplication::clipboard()->text());
            return true;
        }
        // When the converted text differs (a full-width digit, say), it is inserted instead and
        // the key is swallowed. ASCII keys convert to themselves and fall through to the edit.
        const QString ascii = FromStd(quilvar::AsciiAmountCharacters(ToStd(key->text())));
        // Keys with no text, such as arrows and Backspace, give an empty text and are left alone.
        if (!key->text().isEmpty() && ascii != key->text()) {
            entry_->insert(ascii);
            return true;
        }
        break;
    }
    case QEvent::InputMethod: {
        auto* input = static_cast<QInputMethodEvent*>(event);
        // The commit is rewritten in place, keeping its replacement range, and the event then goes
        // on to the edit.
        const QString ascii = FromStd(quilvar::AsciiAmountCharacters(ToStd(input->commitString())));
        if (ascii != input->commitString())
            input->setCommitString(ascii, input->replacementStart(), input->replacementLength());
        break;
    }
    case QEvent::MouseButtonRelease:
        // The middle button pastes the selection on X11.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton
            && QGuiApplication::clipboard()->supportsSelection() && !entry_->isReadOnly()) {
            Paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        break;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasText()) {
            // Moves the cursor to the drop point, so Paste inserts the text there and not at the
            // old cursor.
            entry_->setCursorPosition(entry_->cursorPositionAt(drop->position().toPoint()));
            Paste(drop->mimeData()->text());
            drop->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::ContextMenu: {
        // Qt's own menu, with its "paste" cleaning the text as Ctrl+V does.
        std::unique_ptr<QMenu> menu(entry_->createStandardContextMenu());
        if (auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
            // Removes the edit's own paste slot from the action, so the only thing triggered is
            // the cleaning paste below.
            paste->disconnect();
            connect(
                paste, &QAction::triggered, this, [this] { Paste(QGuiApplication::clipboard()->text()); });
        }
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void AmountBand::Paste(const QString& text)
{
    const QString cleaned = FromStd(quilvar::CleanPastedAmount(ToStd(text)));
    // What the entry would hold, the paste in place of the selection.
    QString result = entry_->text();
    // Example: with "1234" and the cursor at 2, pasting "5" gives "12534". With "34" selected from
    // 2, pasting "9" gives "129".
    const int at = entry_->hasSelectedText() ? entry_->selectionStart() : entry_->cursorPosition();
    result.replace(at, entry_->hasSelectedText() ? entry_->selectedText().size() : 0, cleaned);
    const std::string refusal
        = quilvar::PastedAmountRefusal(ToStd(result), static_cast<std::size_t>(entry_->maxLength()));
    if (!refusal.empty()) {
        hint_->Show(FromStd(refusal));
        return;
    }
    // insert replaces any selection, so the entry ends as result. textChanged then fires as for
    // typing.
    entry_->insert(cleaned);
}

QWidget* AmountBand::Entry() const
{
    return entry_;
}

std::string AmountBand::Text() const
{
    return ToStd(entry_->text());
}

void AmountBand::Focus()
{
    entry_->setFocus();
}

void AmountBand::Clear()
{
    entry_->setText(QString());
}

void AmountBand::DropAmount()
{
    // dropping_ is set back when this scope ends, so later changes are announced again.
    const QScopedValueRollback dropping(dropping_, true);
    entry_->setText(QString());
}

void AmountBand::ShowEcho(const QString& capitalText)
{
    echo_->setText(capitalText);
}
