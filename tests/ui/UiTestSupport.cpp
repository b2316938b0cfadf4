// SPDX-License-Identifier: Apache-2.0
#include "tests/ui/UiTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

// Sends a synthetic WindowActivate event straight to the window, so its activation handling runs
// even when no real focus change arrived; WindowUnderTest falls back on it when waiting for
// activation times out.
void Activate(QWidget* window)
{
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
}

bool WriteFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write or a failed flush counts as failure just like a failed open, so a fixture is
    // never left half written without a warning.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size()
        && file.flush())
        return true;
    // The warning carries both the path and QFile's reason, so a failing QVERIFY(WriteFile(...))
    // can be traced.
    qWarning("cannot write the fixture %s: %s", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so a comparison against expected bytes
    // fails instead of stopping the run.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TypeInto(QLineEdit* edit, const QString& text)
{
    // Select-all then one Backspace clears the edit through key events, so the edit's own handling
    // sees the field go empty before the new keys arrive.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void TypeAmount(QWidget* window, const QString& text)
{
    TypeInto(Find<QLineEdit>(window, "edtBd"), text);
}

void Click(QObject* root, const char* name)
{
    QTest::mouseClick(Find<QWidget>(root, name), Qt::LeftButton);
}

void ShowTab(QWidget* window, const char* pageName)
{
    // Switches the tab widget named PageControl1 to the page found by name; Find ends the test if
    // either control is missing.
    Find<QTabWidget>(window, "PageControl1")->setCurrentWidget(Find<QWidget>(window, pageName));
}

QString LabelText(QObject* root, const char* name)
{
    return Find<QLabel>(root, name)->text();
}

QString Caption(QObject* root, const char* name)
{
    return Find<QToolButton>(root, name)->text();
}

QStringList Captions(QObject* root, std::initializer_list<const char*> names)
{
    QStringList captions;
    for (const char* name : names)
        captions << Caption(root, name);
    return captions;
}

QStringList Captions(QObject* root, const QStringList& names)
{
    QStringList captions;
    for (const QString& name : names)
        captions << Caption(root, name.toLatin1().constData());
    return captions;
}

QStringList MemoLines(QObject* root, const char* name)
{
    // Split keeps empty parts: an empty memo gives one empty string, and text ending in a line
    // feed gives a trailing empty element.
    return Find<QPlainTextEdit>(root, name)->toPlainText().split(QLatin1Char('\n'));
}

QStringList ToStringList(const std::vector<std::string>& lines)
{
    // A memo shows a line feed inside an entry as a line break of its own.
    QStringList texts;
    for (const std::string& line : lines)
        texts << QString::fromStdString(line).split(QLatin1Char('\n'));
    return texts;
}

bool WhileDialogOpen(QWidget* opener, QDialog* dialog, const std::function<void()>& body)
{
    bool opened = false;
    QTimer inside;
    inside.setSingleShot(true);
    // The zero-interval single-shot timer only fires once an event loop runs; the click opens the
    // modal dialog, whose own loop then fires it, so the body runs while the dialog is up. The
    // dialog is the context object, so the slot is dropped if the dialog is destroyed.
    QObject::connect(&inside, &QTimer::timeout, dialog, [&] {
        opened = dialog->isVisible();
        if (opened)
            body();
        // Rejecting ends the modal loop, which lets the click, and this function, return.
        if (dialog->isVisible())
            dialog->reject();
    });
    inside.start(0);
    QTest::mouseClick(opener, Qt::LeftButton);
    return opened;
}

WindowUnderTest::WindowUnderTest(QDate today, QString dataDirectory)
{
    // Only a null string, the default, picks the build's shared reference directory; an empty but
    // non-null string is passed on as given.
    if (dataDirectory.isNull())
        dataDirectory = QStringLiteral(QUILVAR_SHARED_REFERENCE_DIR);
    // settings and platform are declared before window, so they are built before it and destroyed
    // after it.
    window = std::make_unique<MainWindow>(
        platform, WindowEnvironment { today, settings.path().toStdString(), std::move(dataDirectory) });
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        Activate(window.get());
}

QString WindowUnderTest::SettingsPath(const char* name) const
{
    return QDir(settings.path()).filePath(QString::fromLatin1(name));
}

bool HavePdfToText()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString PdfText(const QString& pdf)
{
    QProcess pdftotext;
    // The "-" output file sends the text to standard output, and -enc UTF-8 matches the fromUtf8
    // decoding below.
    pdftotext.start(
        QStringLiteral("pdftotext"), { QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, "-" });
    pdftotext.waitForFinished();
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Setting QUILVAR_DUMP_SHEETS prints what was read, for looking at a failing sheet.
    if (qEnvironmentVariableIsSet("QUILVAR_DUMP_SHEETS"))
        qInfo("%s", qPrintable(text));
    return text;
}

// The text of each page of a PDF, laid out as on the page.
QStringList PdfPages(const QString& pdf)
{
    QStringList pages;
    // One pdftotext run per page, with -f and -l both set to that page; the loop stops at the
    // first run that exits nonzero, which is taken as the page after the last.
    for (int page = 1;; ++page) {
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"),
            { QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf,
                "-" });
        pdftotext.waitForFinished();
        if (pdftotext.exitCode() != 0)
            break;
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        if (qEnvironmentVariableIsSet("QUILVAR_DUMP_SHEETS"))
            qInfo("--- page %d\n%s", page, qPrintable(text));
        pages << text;
    }
    return pages;
}
