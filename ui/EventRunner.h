// How an error ends a user event.
//
// A handler that does not catch a conversion error lets it end the whole event, nested
// handlers included, and the error box then shows its message with a full stop. Setting
// an edit's text from code runs that edit's change handler at once, inside Qt's own
// frames, which no C++ exception may cross: a nested handler's error is therefore held
// here and raised again in the code that set the text, once Qt has returned.
#pragma once

#include <QString>
#include <exception>
#include <functional>

class QLineEdit;

class EventRunner {
public:
    explicit EventRunner(std::function<void(const QString&)> showError);

    // Runs a handler. At the outermost level an error is shown in the error box; inside
    // another handler it is held for SetText to raise.
    void Run(const std::function<void()>& handler);

    // Sets the text (running its change handler) and raises an error that handler ended with.
    void SetText(QLineEdit* edit, const QString& text);

    // Raises the error that a handler run from Qt's frames (a button's click, say) ended with.
    void RaisePending();

    bool Busy() const { return depth_ > 0; }

private:
    void Report(std::exception_ptr error);

    std::function<void(const QString&)> showError_;
    int depth_ = 0;
    std::exception_ptr pending_;
};
