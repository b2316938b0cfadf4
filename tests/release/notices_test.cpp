// SPDX-License-Identifier: Apache-2.0
// Where the program finds its third-party notices: beside the executable as on Windows, in
// share/doc/quilvar as on Linux, and in the build tree.
#include "ui/Notices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void Touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

struct Case {
    const char* name;
    QStringList files; // relative to a scratch prefix; the executable is in bin/
    QString expected; // relative to the prefix; empty: not found
};

TEST(NoticesTest, FoundBesideTheExecutableOrInShareDoc)
{
    const QString linuxLayout = QStringLiteral("share/doc/quilvar/THIRD_PARTY_NOTICES.md");
    const QString windowsLayout = QStringLiteral("bin/THIRD_PARTY_NOTICES.md");
    const Case cases[] = {
        { "Linux installation", { linuxLayout }, linuxLayout },
        { "Windows installation", { windowsLayout }, windowsLayout },
        { "both: the one beside the executable", { linuxLayout, windowsLayout }, windowsLayout },
        { "neither", {}, {} },
        { "another program's notices", { QStringLiteral("share/doc/other/THIRD_PARTY_NOTICES.md") }, {} },
        { "a folder of that name", { QStringLiteral("bin/THIRD_PARTY_NOTICES.md/x") }, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        QDir(prefix.path()).mkpath(QStringLiteral("bin"));
        for (const QString& file : c.files)
            Touch(prefix.filePath(file));
        const QString expected
            = c.expected.isEmpty() ? QString() : QDir::cleanPath(prefix.filePath(c.expected));
        EXPECT_EQ(ThirdPartyNoticesPath(prefix.filePath(QStringLiteral("bin"))).toStdString(),
            expected.toStdString());
    }
}

TEST(NoticesTest, TheBuildTreeHasThemWhereAnInstallationDoes)
{
    const QString path = ThirdPartyNoticesPath(QStringLiteral(QUILVAR_BUILD_BIN_DIR));
    ASSERT_FALSE(path.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("libQt6Core.so.6"));
}

} // namespace
