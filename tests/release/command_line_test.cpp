// SPDX-License-Identifier: Apache-2.0
// The command line: which arguments end the program before its window, with which status
// and on which stream, and which it leaves to Qt.
#include "quilvar_version.h"
#include "ui/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// Runs HandleCommandLine in-process on argument lists, checking which end the program before its
// window, with which status, and which are left to Qt. RunQuilvar puts the program name first,
// builds a null-terminated argv and passes two temporary files in place of stdout and stderr.
// ReadBack then rewinds each file and reads it whole. An empty status means the window opens.
// Status 0 comes with help or version on stdout, and status 2 with the error, a blank line and the
// help on stderr. Case gives the expected status and the start of each stream.
struct Answer {
    std::optional<int> status;
    std::string out;
    std::string err;
};

std::string ReadBack(std::FILE* stream)
{
    // The handler leaves the position at the end of what it wrote, so reading starts only after a
    // rewind.
    std::rewind(stream);
    std::string text;
    for (int c = std::fgetc(stream); c != EOF; c = std::fgetc(stream))
        text.push_back(static_cast<char>(c));
    // The stream is closed here, so it can be read back only once, after the handler has finished
    // with it.
    std::fclose(stream);
    return text;
}

Answer RunQuilvar(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "quilvar");
    std::vector<char*> argv;
    // argv points into the strings' own buffers, so arguments must stay unchanged until the call
    // returns.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    // As in a real main, argv[argc] is a null pointer, so argc counts the program name but not
    // this terminator.
    argv.push_back(nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const std::optional<int> status
        = HandleCommandLine(static_cast<int>(arguments.size()), argv.data(), out, err);
    return { status, ReadBack(out), ReadBack(err) };
}

struct Case {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<int> status;
    std::string outStart; // and stdout is empty when this is
    std::string errStart; // and stderr is empty when this is
};

TEST(CommandLineTest, StatusAndStreamForEachKindOfArgument)
{
    const std::string version = "Quilvar " QUILVAR_VERSION "\n";
    const std::string help = "用法：quilvar [选项]\nUsage: quilvar [OPTION]\n";
    const Case cases[] = {
        { "no arguments: the window", {}, std::nullopt, "", "" },
        { "Qt option and its value", { "-platform", "offscreen" }, std::nullopt, "", "" },
        { "Qt option with two dashes", { "--platform", "offscreen" }, std::nullopt, "", "" },
        { "Qt option with its value after =", { "-style=fusion" }, std::nullopt, "", "" },
        { "Qt flag", { "-reverse" }, std::nullopt, "", "" },
        { "help", { "--help" }, 0, help, "" },
        { "short help", { "-h" }, 0, help, "" },
        { "version", { "--version" }, 0, version, "" },
        { "short version", { "-v" }, 0, version, "" },
        { "version after a Qt option", { "-platform", "xcb", "--version" }, 0, version, "" },
        { "unknown option", { "--bogus" }, 2, "", "quilvar: 未知选项 / unknown option: --bogus\n\n" + help },
        { "unknown option before version", { "-x", "--version" }, 2, "",
            "quilvar: 未知选项 / unknown option: -x\n\n" + help },
        { "Qt option without its value", { "-platform" }, 2, "",
            "quilvar: 选项缺少取值 / option needs a value: -platform\n\n" + help },
        { "stray argument", { "set2" }, 2, "", "quilvar: 多余的参数 / unexpected argument: set2\n\n" + help },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = RunQuilvar(c.arguments);
        EXPECT_EQ(answer.status, c.status);
        // Only the start of each stream is compared, since help and version go on past the lines
        // given.
        EXPECT_EQ(answer.out.substr(0, c.outStart.size()), c.outStart);
        // An expected empty stream must stay empty, and an expected start needs some output, so
        // text on the wrong stream fails.
        EXPECT_EQ(answer.out.empty(), c.outStart.empty());
        EXPECT_EQ(answer.err.substr(0, c.errStart.size()), c.errStart);
        EXPECT_EQ(answer.err.empty(), c.errStart.empty());
    }
}

TEST(CommandLineTest, HelpNamesTheSettingsDirectoryInEffect)
{
#ifdef _WIN32
    _putenv_s("QUILVAR_SETTINGS_DIR", "C:\\quilvar-help-test");
    const std::string directory = "C:\\quilvar-help-test";
#else
    setenv("QUILVAR_SETTINGS_DIR", "/tmp/quilvar-help-test", 1);
    const std::string directory = "/tmp/quilvar-help-test";
#endif
    const Answer answer = RunQuilvar({ "--help" });
    // Help shows the directory in effect on its own line, indented after the word "now".
    EXPECT_NE(answer.out.find("now\n                        " + directory + "\n"), std::string::npos)
        << answer.out;
}

TEST(CommandLineTest, VersionNamesTheLicenseAndTheNotices)
{
    const Answer answer = RunQuilvar({ "--version" });
    EXPECT_NE(answer.out.find(QUILVAR_COPYRIGHT "\n"), std::string::npos) << answer.out;
    EXPECT_NE(answer.out.find("Apache License 2.0"), std::string::npos) << answer.out;
    EXPECT_NE(answer.out.find("THIRD_PARTY_NOTICES.md"), std::string::npos) << answer.out;
}

} // namespace
