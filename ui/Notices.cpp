// SPDX-License-Identifier: Apache-2.0
#include "ui/Notices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ThirdPartyNoticesPath(const QString& executableDirectory)
{
    const QDir executableDir(executableDirectory);
    const QString name = QString::fromLatin1(kNoticesFileName);
    // Two places are tried in order: beside the executable, then ../share/doc/quilvar under it.
    // The first regular file found wins and is returned absolute with its ".." segments resolved.
    for (const QString& candidate : { executableDir.filePath(name),
             executableDir.filePath(QStringLiteral("../share/doc/quilvar/") + name) }) {
        if (QFileInfo(candidate).isFile())
            return QDir::cleanPath(QFileInfo(candidate).absoluteFilePath());
    }
    return {};
}

QString ThirdPartyNoticesPath()
{
    // Uses the running program's folder, so it must not be called before the QCoreApplication
    // exists.
    return ThirdPartyNoticesPath(QCoreApplication::applicationDirPath());
}
