// SPDX-License-Identifier: Apache-2.0
#include "core/number_text.h"
#include "ui/platform/EventRunner.h"

#include <QLineEdit>
#include <QTest>

// Each test hands the runner a callback that collects the shown messages, so a test can count what
// reached the user.
class EventRunnerTest : public QObject {
    Q_OBJECT
private slots:
    // The `textChanged` handler runs its own nested `Run`, and parsing "-" fails inside it. The
    // test expects that failure to end the outer body as well, so the line after `SetText` never
    // runs. The message is shown once, not once per level.
    void anErrorInANestedHandlerEndsTheWholeEvent()
    {
        QStringList shown;
        EventRunner runner([&](const QString& message) { shown << message; });
        QLineEdit edit;
        QObject::connect(&edit, &QLineEdit::textChanged,
            [&] { runner.Run([&] { quilvar::ParseDecimal(edit.text().toStdString()); }); });
        bool reachedAfterSetText = false;
        runner.Run([&] {
            runner.SetText(&edit, QStringLiteral("-"));
            reachedAfterSetText = true;
        });
        QVERIFY(!reachedAfterSetText);
        QCOMPARE(shown, QStringList { QStringLiteral("'-' is not a valid floating point value.") });
        QCOMPARE(edit.text(), QStringLiteral("-")); // what was written before the error stays
        // The runner is back at the outermost level: the next error is shown at once.
        runner.Run([] { quilvar::ParseDecimal("x"); });
        QCOMPARE(shown.size(), 2);
    }

    // A failure in one outermost `Run` is reported once and does not stop the next `Run` from
    // executing its body.
    void anOutermostErrorIsShownOnceAndTheNextEventRunsNormally()
    {
        QStringList shown;
        EventRunner runner([&](const QString& message) { shown << message; });
        runner.Run([] { quilvar::ParseDecimal("x"); });
        int runs = 0;
        runner.Run([&] { ++runs; });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(runs, 1);
    }

    // Three handlers on one signal: one takes the signal's text, one takes nothing, one fails. A
    // single `setText` runs all three, and the failure is reported through the runner's callback.
    void aConnectedHandlerTakesTheSignalsArgumentsOrNone()
    {
        QStringList shown;
        EventRunner runner([&](const QString& message) { shown << message; });
        QLineEdit edit;
        QStringList texts;
        int changes = 0;
        runner.Connect(&edit, &QLineEdit::textChanged, &edit, [&](const QString& text) { texts << text; });
        runner.Connect(&edit, &QLineEdit::textChanged, &edit, [&] { ++changes; });
        runner.Connect(&edit, &QLineEdit::textChanged, &edit, [&] { quilvar::ParseDecimal("x"); });
        edit.setText(QStringLiteral("12"));
        QCOMPARE(texts, QStringList { QStringLiteral("12") });
        QCOMPARE(changes, 1);
        QCOMPARE(shown, QStringList { QStringLiteral("'x' is not a valid floating point value.") });
    }
};

QTEST_MAIN(EventRunnerTest)
#include "event_runner_test.moc"
