// SPDX-License-Identifier: Apache-2.0
// The command line of the program, answered without Qt.
#include "ui/CommandLine.h"

#include "quilvar_version.h"
#include "settings/settings_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

// The options QGuiApplication and QApplication read themselves. Qt also accepts them
// with two dashes, and -style and -stylesheet with their value after "=".
constexpr std::array kQtOptionsWithValue { "-platform"sv, "-platformpluginpath"sv, "-platformtheme"sv,
    "-plugin"sv, "-qwindowgeometry"sv, "-qwindowicon"sv, "-qwindowtitle"sv, "-session"sv, "-display"sv,
    "-geometry"sv, "-style"sv, "-stylesheet"sv };
// Flags that take no value, accepted with one dash or two.
constexpr std::array kQtFlags { "-reverse"sv, "-nograb"sv, "-dograb"sv, "-widgetcount"sv };

// A linear search; the lists are a few entries long.
bool IsOneOf(std::string_view option, auto const& names)
{
    return std::find(names.begin(), names.end(), option) != names.end();
}

// u8string gives UTF-8 on every platform, so a directory with non-ASCII characters prints the same
// way in the help.
std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The default settings directory is worked out each time the help is built, so the help shows
// where the files live on this system.
std::string HelpText()
{
    return "用法：quilvar [选项]\n"
           "Usage: quilvar [OPTION]\n"
           "\n"
           "Quilvar 诉讼费用计算器：计算案件受理费、申请费、迟延履行期间的债务利息、违约金、\n"
           "逾期利息和期限届满日。\n"
           "不带选项时打开程序窗口。\n"
           "Quilvar, the litigation cost calculator: court and application fees, interest during delayed\n"
           "performance, damages, overdue interest and deadlines for civil litigation in China.\n"
           "Without options it opens its window.\n"
           "\n"
           "选项 / Options:\n"
           "  -h, --help       显示本说明后退出 / show this help and exit\n"
           "  -v, --version    显示版本后退出 / show the version and exit\n"
           "\n"
           "Qt 的标准选项（如 -platform、-style、-reverse）照常可用。\n"
           "Qt's standard options (such as -platform, -style, -reverse) work as usual.\n"
           "\n"
           "环境变量 / Environment:\n"
           "  QUILVAR_SETTINGS_DIR  设置文件（set、set2 等）所在的目录，现为\n"
           "                        the directory of the settings files (set, set2, ...), now\n"
           "                        "
        + Utf8(quilvar::DefaultSettingsDirectory())
        + "\n"
          "  QUILVAR_DATA_DIR      数据文件 decree481.txt 所在的目录\n"
          "                        the directory of the data file decree481.txt\n";
}

std::string VersionText()
{
    return "Quilvar " QUILVAR_VERSION "\n"
           "诉讼费用计算器 / Litigation cost calculator\n"
           "\n" QUILVAR_COPYRIGHT "\n"
           "本程序按 Apache License 2.0 授权发布，不提供任何担保。计算结果仅供参考。\n"
           "Licensed under the Apache License, Version 2.0, without any warranty.\n"
           "The results are for reference only.\n"
           "所用第三方组件及其许可见 THIRD_PARTY_NOTICES.md。\n"
           "Third-party components and their licenses are listed in THIRD_PARTY_NOTICES.md.\n";
}

void Print(std::FILE* stream, const std::string& text)
{
    // Flushing puts the text out before the caller returns its exit status.
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// The complaint comes first, then the full help, and the status is 2.
int Refuse(std::FILE* err, const std::string& complaint)
{
    Print(err, complaint + "\n\n" + HelpText());
    return 2;
}

} // namespace

// Arguments are read left to right, and the first decision wins. For example, "-style fusion -v"
// consumes fusion and then prints the version with 0, while "foo -v" is refused with 2 at foo.
std::optional<int> HandleCommandLine(int argc, char* argv[], std::FILE* out, std::FILE* err)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "-h" || argument == "--help") {
            Print(out, HelpText());
            return 0;
        }
        if (argument == "-v" || argument == "--version") {
            Print(out, VersionText());
            return 0;
        }
        // A bare word, a lone "-" and "--" are all stray arguments.
        if (!argument.starts_with('-') || argument == "-" || argument == "--")
            return Refuse(err, "quilvar: 多余的参数 / unexpected argument: " + std::string(argument));
        // Drops one leading dash, so "--platform" is checked as "-platform".
        std::string_view option = argument.starts_with("--") ? argument.substr(1) : argument;
        // A debugger option carries its value after "=", so it takes no following argument.
        if (IsOneOf(option, kQtFlags) || option.starts_with("-qmljsdebugger="))
            continue;
        if (option.starts_with("-style=") || option.starts_with("-stylesheet="))
            continue;
        if (IsOneOf(option, kQtOptionsWithValue)) {
            // A value-taking option given last has nothing to consume.
            if (i + 1 == argc)
                return Refuse(err, "quilvar: 选项缺少取值 / option needs a value: " + std::string(argument));
            // Skips the value as well, so "-platform offscreen" uses up two arguments.
            ++i;
            continue;
        }
        return Refuse(err, "quilvar: 未知选项 / unknown option: " + std::string(argument));
    }
    // Reached only when every argument was a known Qt option or flag, or when there were none.
    return std::nullopt;
}
