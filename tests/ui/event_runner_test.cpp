#include "core/number_text.h"
#include "ui/EventRunner.h"

#include <QLineEdit>
#include <QTest>

class EventRunnerTest : public QObject {
    Q_OBJECT
private slots:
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
        QVERIFY(!runner.Busy());
    }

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
};

QTEST_MAIN(EventRunnerTest)
#include "event_runner_test.moc"
