// SPDX-License-Identifier: Apache-2.0
// How an error ends a user event.
//
// A handler that does not catch a conversion error lets it end the whole event, nested
// handlers included, and the error box then shows its message with a full stop. Setting
// an edit's text from code runs that edit's change handler at once, inside Qt's own
// frames, which no C++ exception may cross: a nested handler's error is therefore held
// here and raised again in the code that set the text, once Qt has returned.
//
// The tabs return their errors as data and need none of this. The dialogs whose handlers
// still throw (the fee allocation dialog's cascade of rows, the settings writes of the fee
// base dialog) connect them through Connect, so that they always run inside Run and
// nothing is ever thrown into Qt.
#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <type_traits>

class QLineEdit;

class EventRunner {
public:
    explicit EventRunner(std::function<void(const QString&)> showError);

    // Runs a handler. At the outermost level an error is shown in the error box; inside
    // another handler it is held for SetText to raise.
    void Run(const std::function<void()>& handler);

    // Connects a signal to a handler that runs through Run. The handler is a member
    // function of the receiver or any callable; it takes the signal's arguments or none.
    // The connection ends with the receiver.
    template <class Sender, class Signal, class Receiver, class Handler>
    void Connect(Sender* sender, Signal signal, Receiver* receiver, Handler handler)
    {
        QObject::connect(sender, signal, receiver, [this, receiver, handler](const auto&... arguments) {
            Run([&] { Invoke(receiver, handler, arguments...); });
        });
    }

    // Sets the text (running its change handler) and raises an error that handler ended with.
    void SetText(QLineEdit* edit, const QString& text);

private:
    // Raises the error that a handler run from Qt's frames ended with.
    void RaisePending();

    template <class Receiver, class Handler, class... Arguments>
    static void Invoke(Receiver* receiver, const Handler& handler, const Arguments&... arguments)
    {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler, Receiver*, const Arguments&...>)
                (receiver->*handler)(arguments...);
            else
                (receiver->*handler)();
        } else if constexpr (std::is_invocable_v<Handler, const Arguments&...>) {
            handler(arguments...);
        } else {
            handler();
        }
    }

    void Report(std::exception_ptr error);

    std::function<void(const QString&)> showError_;
    int depth_ = 0;
    std::exception_ptr pending_;
};
