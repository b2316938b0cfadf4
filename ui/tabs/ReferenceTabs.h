// SPDX-License-Identifier: Apache-2.0
// The two read-only tabs: "交纳办法", the full text of the fee measures, and "关于", the
// version history; and where the program finds its data files.
#pragma once

#include "ui/tabs/TabPage.h"

#include <QString>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QToolButton;

inline constexpr const char* kDecreeFileName = "decree481.txt";

// QUILVAR_DATA_DIR when set; else share/quilvar beside the executable's folder when it
// holds the decree; else the executable's own folder.
QString DefaultDataDirectory();

// The full decree text from the data directory; nothing when the file cannot be read.
std::optional<QString> ReadDecreeText(const QString& dataDirectory);
// In its place: the two title lines and a sentence naming the missing file.
QString MissingDecreeText(const QString& dataDirectory);

QString VersionHistoryText();

class DecreeTab final : public TabPage {
    Q_OBJECT
public:
    explicit DecreeTab(QString dataDirectory, QWidget* parent = nullptr);

    // While the text is missing, each showing looks for the file again.
    void Shown() override;

private:
    void Build() override;
    void Load();

    QString dataDirectory_;
    QPlainTextEdit* text_ = nullptr;
    bool loaded_ = false;
};

class AboutTab final : public TabPage {
    Q_OBJECT
public:
    explicit AboutTab(QWidget* parent = nullptr);

signals:
    // The user asks for the third-party notices.
    void noticesRequested();

private:
    void Build() override;
};
