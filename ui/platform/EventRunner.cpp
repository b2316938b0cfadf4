// SPDX-License-Identifier: Apache-2.0
#include "ui/platform/EventRunner.h"

#include <QLineEdit>
#include <stdexcept>
#include <utility>

EventRunner::EventRunner(std::function<void(const QString&)> showError)
    : showError_(std::move(showError))
{
}

// depth_ counts nested Run calls. Only the outermost call reports an error; inner ones keep theirs
// in pending_ for it.
void EventRunner::Run(const std::function<void()>& handler)
{
    ++depth_;
    std::exception_ptr error;
    try {
        handler();
    } catch (...) {
        error = std::current_exception();
    }
    --depth_;
    if (depth_ > 0) {
        // Only the first error raised in a nested run is kept; later ones are dropped.
        if (error && !pending_)
            pending_ = error;
        return;
    }
    // The outermost handler's own error takes priority over a pending one, and pending_ is cleared
    // either way, so nothing carries over to the next event.
    if (!error)
        error = std::exchange(pending_, nullptr);
    pending_ = nullptr;
    if (error)
        Report(error);
}

void EventRunner::SetText(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    // Any error left pending while setText ran is rethrown here to the caller.
    RaisePending();
}

void EventRunner::RaisePending()
{
    if (pending_)
        std::rethrow_exception(std::exchange(pending_, nullptr));
}

void EventRunner::Report(std::exception_ptr error)
{
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message = QString::fromStdString(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    // Adds a closing period only when one is missing: "Bad input" is shown as "Bad input.".
    if (!message.endsWith(QLatin1Char('.')))
        message += QLatin1Char('.');
    showError_(message);
}
