// SPDX-License-Identifier: Apache-2.0
// A platform that records what the forms would have shown or started.
#pragma once

#include "ui/platform/Platform.h"

#include <QStringList>
#include <QUrl>

class RecordingPlatform final : public Platform {
public:
    void ShowMessage(QWidget*, const QString& text) override { messages << text; }
    void ShowError(QWidget*, const QString& text) override { errors << text; }
    void OpenWebPage(const QUrl& url) override { openedPages << url; }
    void StartCalculator() override { ++calculatorStarts; }
    // Answers with savePath; an empty one cancels.
    QString ChooseSavePath(QWidget*, const QString& suggestedPath, const QString&) override
    {
        suggestedSavePaths << suggestedPath;
        return savePath;
    }
    // Answers with openPath; an empty one cancels.
    QString ChooseOpenPath(QWidget*, const QString& folder, const QString&) override
    {
        openFolders << folder;
        return openPath;
    }
    bool ChoosePrinter(QWidget*, QPrinter&) override
    {
        ++printerRequests;
        return false;
    }

    QStringList messages;
    QStringList errors;
    QList<QUrl> openedPages;
    int calculatorStarts = 0;
    QString savePath;
    QStringList suggestedSavePaths;
    QString openPath;
    QStringList openFolders;
    int printerRequests = 0;
};
