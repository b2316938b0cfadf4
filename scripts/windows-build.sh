#!/usr/bin/env bash
# SPDX-License-Identifier: Apache-2.0
# Builds Quilvar for 64-bit Windows on Debian, then tests it under Wine.
#
# 1. Qt: Debian's own qt6-base source, the version of the installed host Qt, cross-built
#    with MinGW-w64 into a cache outside the repository, reused while its options stay
#    the same (QUILVAR_QT_MINGW_DIR, default ~/.cache/quilvar/qt6-mingw-6.4.2).
# 2. Quilvar and its tests in release, against that Qt (build/windows-app).
# 3. A folder to ship (build/windows-app/deploy/Quilvar) and an NSIS installer of it.
# 4. Under Wine: the core, settings and UI tests, the program to its first paint on the
#    windows platform, and the installer into a fresh prefix and the installed program.
# QUILVAR_WINDOWS_SCREENSHOT=FILE.png also saves a screenshot of the window under Wine.
set -euo pipefail
# Read in full before it runs, so that an edit during a long build does not disturb it.
{
cd "$(dirname "$0")/.."
repo=$PWD

if [[ $(id -u) -eq 0 ]]; then
    sudo=()
else
    sudo=(sudo)
fi

mapfile -t packages < <(grep -v -e '^#' -e '^$' packaging/windows/packages)
QUILVAR_SETUP_EXTRA="${packages[*]}" bash scripts/setup.sh

jobs=${QUILVAR_JOBS:-$(nproc)}
screenshot=${QUILVAR_WINDOWS_SCREENSHOT:+$(realpath -m "$QUILVAR_WINDOWS_SCREENSHOT")}
# The machine's own Qt: with other architectures' Qt installed beside it (the arm64 build),
# an unqualified query would answer once for each.
host_qt="qt6-base-dev:$(dpkg --print-architecture)"
qt_version=$(dpkg-query -W -f='${source:Upstream-Version}' "$host_qt")
qt_version=${qt_version%%+*}
qt_source_version=$(dpkg-query -W -f='${source:Version}' "$host_qt")
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quilvar
qt=$(realpath -m "${QUILVAR_QT_MINGW_DIR:-$cache/qt6-mingw-$qt_version}")

# What is left out: Debian's source lacks the wintab and iaccessible2 sources (tablet
# events); without OpenGL and Direct2D the windows plugin draws with GDI, and DirectWrite
# must be off too, or the windows plugin and PrintSupport refer to DirectWrite classes that
# Gui builds only with Direct2D. Image, text and regular expression libraries are Qt's own.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_testlib=ON -DFEATURE_printsupport=ON
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_opengl_dynamic=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF
    -DFEATURE_directwrite3=OFF
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_jpeg=ON -DFEATURE_freetype=ON
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_doubleconversion=OFF
)
qt_stamp="qt6-base $qt_source_version $(sha256sum cmake/mingw-w64-qt.cmake cmake/mingw-w64.cmake | cut -c1-16 | tr '\n' ' ')${qt_options[*]}"

# apt-get source needs deb-src entries; they are added for the suites of the Debian
# mirror already configured, in a file of their own.
add_debian_sources() {
    local codename list=/etc/apt/sources.list.d/quilvar-deb-src.sources
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    {
        shopt -s nullglob
        for file in /etc/apt/sources.list.d/*.sources; do
            [[ $file == "$list" ]] && continue
            # Each stanza of type deb for this release, again as deb-src.
            awk -v codename="$codename" '
                function flush() {
                    if (stanza != "" && deb && release) printf "%s\n", stanza
                    stanza = ""; deb = 0; release = 0
                }
                /^[ \t]*#/ { next }
                /^[ \t]*$/ { flush(); next }
                /^Types:/ { deb = ($0 ~ /[ \t]deb([ \t]|$)/); $0 = "Types: deb-src" }
                /^Suites:/ { release = ($0 ~ ("[ \t]" codename "([ \t]|$)")) }
                { stanza = stanza $0 "\n" }
                END { flush() }' "$file"
        done
        for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
            [[ -f $file ]] || continue
            # One-line entries: "deb [options] URI suite components".
            awk -v codename="$codename" '$1 == "deb" && $0 ~ (" " codename "( |$)") { $1 = "deb-src"; print; print "" }' "$file"
        done
    } | "${sudo[@]}" tee "$list.new" >/dev/null
    [[ -s $list.new ]] || { echo "No Debian entry for $codename in /etc/apt to add deb-src to" >&2; exit 1; }
    "${sudo[@]}" mv "$list.new" "$list"
    "${sudo[@]}" apt-get update -q
}

build_qt() {
    # A build that stopped is taken up where it stopped, from the same source.
    local work=$cache/qt6-mingw-$qt_version-work
    rm -rf "$qt"
    if [[ ! -f $work/source-version || $(cat "$work/source-version") != "$qt_source_version" ]]; then
        rm -rf "$work"
        mkdir -p "$work"
        if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $qt_source_version"; then
            add_debian_sources
        fi
        # Unpacked with Debian's patches applied.
        (cd "$work" && apt-get source -q --only-source "qt6-base=$qt_source_version" >source.log 2>&1) \
            || { cat "$work/source.log" >&2; exit 1; }
        echo "$qt_source_version" >"$work/source-version"
    fi
    local source
    source=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)

    cmake -S "$source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-qt.cmake" -DCMAKE_INSTALL_PREFIX="$qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_QMAKE_TARGET_MKSPEC=win32-g++ "${qt_options[@]}" >"$work/configure.log" 2>&1 \
        || { tail -n 60 "$work/configure.log" >&2; exit 1; }
    cmake --build "$work/build" --parallel "$jobs" >"$work/build.log" 2>&1 \
        || { grep -A 12 '^FAILED: ' "$work/build.log" | head -n 80 >&2; exit 1; }
    cmake --install "$work/build" >"$work/install.log" 2>&1 \
        || { tail -n 40 "$work/install.log" >&2; exit 1; }
    printf '%s\n' "$qt_stamp" >"$qt/quilvar-build-stamp"
    rm -rf "$work"
}

started=$SECONDS
phase() { echo "$1 in $((SECONDS - started)) s"; started=$SECONDS; }
if [[ -f $qt/quilvar-build-stamp && $(cat "$qt/quilvar-build-stamp") == "$qt_stamp" ]]; then
    echo "== Qt $qt_version for MinGW-w64 from the cache: $qt"
else
    echo "== Building Qt $qt_version for MinGW-w64 into $qt (about 15 minutes on 2 cores)"
    build_qt
    phase "Qt built ($(du -sh "$qt" | cut -f1))"
fi

# 2. Quilvar and its tests, chained through Qt's toolchain file so that Qt's packages are
#    found in the cache and its host tools in /usr.
build=$(realpath -m "${QUILVAR_WINDOWS_APP_BUILD_DIR:-build/windows-app}")
echo "== Building Quilvar for Windows in $build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-qt.cmake" \
    -DQUILVAR_BUILD_UI=ON -DQUILVAR_BUILD_TESTS=ON -DQUILVAR_BUILD_BENCH=OFF >"$build.configure.log" 2>&1 \
    || { cat "$build.configure.log" >&2; exit 1; }
cmake --build "$build" --parallel "$jobs"
version=$(sed -n 's/^!define VERSION "\(.*\)"$/\1/p' "$build/generated/version.nsh")
[[ -n $version ]] || { echo "No version in $build/generated/version.nsh" >&2; exit 1; }
phase "Quilvar and its tests built"

# 3. The folder to ship: the program, every DLL it and its plugins import that is not
#    Windows' own, the plugins it loads, Qt's Chinese translations and the decree text.
deploy=$build/deploy/Quilvar
rm -rf "$build/deploy"
mkdir -p "$deploy/translations"
cp "$build/bin/quilvar.exe" "$deploy/"
x86_64-w64-mingw32-strip "$deploy/quilvar.exe"
# The windows platform; the JPEG reader for the banner; the native widget style. Qt 6
# prints on Windows from Qt6PrintSupport.dll itself, without a plugin.
for plugin in platforms/qwindows imageformats/qjpeg styles/qwindowsvistastyle; do
    mkdir -p "$deploy/plugins/${plugin%/*}"
    cp "$qt/plugins/$plugin.dll" "$deploy/plugins/$plugin.dll"
done
runtime_dirs=("$qt/bin" "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
    /usr/x86_64-w64-mingw32/lib)
copy_imports() {
    local dll dir
    for dll in $(x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
        [[ -e $deploy/$dll ]] && continue
        for dir in "${runtime_dirs[@]}"; do
            if [[ -f $dir/$dll ]]; then
                cp "$dir/$dll" "$deploy/$dll"
                copy_imports "$deploy/$dll"
                break
            fi
        done
    done
}
while IFS= read -r -d '' binary; do
    copy_imports "$binary"
done < <(find "$deploy" -name '*.exe' -print0 -o -name '*.dll' -print0)
# Without their symbols: MinGW's libstdc++-6.dll alone carries 20 MB of them.
find "$deploy" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
# Qt finds its plugins and translations beside the program, wherever it is installed.
printf '[Paths]\nPrefix = .\nPlugins = plugins\nTranslations = translations\n' >"$deploy/qt.conf"
cp /usr/share/qt6/translations/qtbase_zh_CN.qm "$deploy/translations/"
# The licence, the third-party notices (which the program opens from beside itself) and
# the changelog.
cp LICENSE THIRD_PARTY_NOTICES.md CHANGELOG.md "$deploy/"
if [[ -f $build/share/quilvar/decree481.txt ]]; then
    cp "$build/share/quilvar/decree481.txt" "$deploy/"
else
    echo "Note: no decree481.txt beside the project; the program will say that it is missing"
fi

# The installer, from the deployed folder; the uninstaller removes what was installed and
# no more, so that a folder chosen by the user keeps anything else in it.
installer=$build/deploy/quilvar-$version-windows-x64.exe
(
    cd "$deploy"
    find . -type f | sed 's|^\./||' | sort | while IFS= read -r file; do
        folder=$(dirname "$file")
        folder=${folder#.}
        printf '    SetOutPath "$INSTDIR%s"\n    File "%s"\n' "${folder:+\\${folder//\//\\}}" "$deploy/$file"
    done
) >"$build/deploy/install-files.nsh"
(
    cd "$deploy"
    find . -type f | sed 's|^\./||; s|/|\\|g' | sort | sed 's|.*|    Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r | sed 's|.*|    RMDir "$INSTDIR\\&"|'
) >"$build/deploy/uninstall-files.nsh"
makensis -V2 -INPUTCHARSET UTF8 -DGENERATED="$build/generated" -DFILES="$build/deploy" -DOUTFILE="$installer" \
    "$repo/packaging/windows/quilvar.nsi"
echo "Deployed $deploy ($(du -sh "$deploy" | cut -f1)); installer $installer ($(du -sh "$installer" | cut -f1))"
phase "Deployed and packed"

# 4. Under Wine, in a virtual X display. Run by root, Wine may write read-only files as
#    root may on Linux, while Windows refuses every user: the runs are an ordinary user's,
#    in a folder of their own that this user can reach. Every run has a time limit, since
#    a Windows program that cannot start may wait forever.
stage=$(mktemp -d "${TMPDIR:-/tmp}/quilvar-wine.XXXXXX")
chmod 755 "$stage"
mkdir -p "$stage/qt/bin" "$stage/bin" "$stage/fonts"
# Qt's DLLs and the C++ runtime's, which the test programs load from the path.
cp "$qt"/bin/*.dll "$deploy"/lib*.dll "$stage/qt/bin/"
cp -r "$deploy/translations" "$stage/qt/"
cp -r "$qt/plugins" "$stage/qt/"
cp "$build"/bin/*.exe "$stage/bin/"
cp -r "$deploy" "$installer" "$stage/"
# The data beside bin/ where the tests look for it, as in the build tree: the notices.
cp -r "$build/share" "$stage/"
# The screens the offscreen platform pretends for the caption checks, which name them in
# the source tree, out of reach of the user the tests run as.
cp -r tests/ui/screens "$stage/"
# The CJK fonts for the offscreen platform, which reads font files itself, and for the
# prefixes' Fonts folders.
cjk_fonts=(/usr/share/fonts/opentype/noto/Noto*CJK*.ttc)
ln -s "${cjk_fonts[@]}" "$stage/fonts/"
wine_user=()
if [[ $(id -u) -eq 0 ]]; then
    wine_user=(runuser -u nobody --)
    chown -R nobody "$stage"
fi
cd "$stage"

display=
xvfb_pid=
prefixes=()
cleanup() {
    local prefix
    for prefix in "${prefixes[@]}"; do
        in_wine "$prefix" timeout 30 wineserver -k 2>/dev/null || true
    done
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    cd "$repo"
    rm -rf "$stage"
}
trap cleanup EXIT

# in_wine PREFIX COMMAND...: the command with a Wine prefix (and home) of that name.
in_wine() {
    local home=$stage/$1
    shift
    "${wine_user[@]}" env -u QUILVAR_SETTINGS_DIR -u QUILVAR_DATA_DIR HOME="$home" WINEPREFIX="$home/prefix" \
        WINEDEBUG=-all,err+module WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=":$display" "$@"
}
# A Windows path for a path of this machine (Wine's drive Z:).
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }

new_prefix() {
    "${wine_user[@]}" mkdir -p "$stage/$1"
    prefixes+=("$1")
    in_wine "$1" timeout 300 wine wineboot --init >/dev/null 2>&1
    in_wine "$1" timeout 60 wineserver -w
    # Noto CJK for the Chinese captions on the windows platform, which asks GDI for fonts.
    "${wine_user[@]}" mkdir -p "$stage/$1/prefix/drive_c/windows/Fonts"
    "${wine_user[@]}" ln -s "${cjk_fonts[@]}" "$stage/$1/prefix/drive_c/windows/Fonts/"
}

xvfb_display_file=$stage/xvfb-display
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$xvfb_display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    [[ -s $xvfb_display_file ]] && break
    sleep 0.2
done
display=$(cat "$xvfb_display_file")
[[ -n $display ]] || { echo "Xvfb did not start" >&2; exit 1; }

passed=0
failed=()
# check NAME COMMAND...: runs the command and counts it.
check() {
    local name=$1
    shift
    printf '\n== %s\n' "$name"
    if "$@"; then
        passed=$((passed + 1))
    else
        echo "FAILED: $name"
        failed+=("$name")
    fi
}

echo
echo "== Wine prefix for the tests"
new_prefix tests
qt_path=$(windows_path "$stage/qt/bin")
run_test() {
    in_wine tests env WINEPATH="$qt_path" WINEQT_QPA_PLATFORM=offscreen \
        WINEQT_QPA_FONTDIR="$(windows_path "$stage/fonts")" "$@"
}

check "core tests" run_test timeout 600 wine bin/quilvar_core_tests.exe --gtest_brief=1
check "settings tests" run_test timeout 600 wine bin/quilvar_settings_tests.exe --gtest_brief=1
# Less the check of the build tree's layout, which names the build tree by its path on this
# machine, out of reach of the user the tests run as; the layout is the same on Linux.
check "release tests" run_test timeout 300 wine bin/quilvar_release_tests.exe --gtest_brief=1 \
    --gtest_filter=-NoticesTest.TheBuildTreeHasThemWhereAnInstallationDoes
# Once more with C:\ closed to new files, as it is to ordinary users of Windows 10 and 11.
chmod a-w "$stage/tests/prefix/drive_c"
check "settings place with C:\\ closed to new files" run_test env QUILVAR_TEST_DRIVE_CLOSED=1 \
    timeout 120 wine bin/quilvar_settings_tests.exe --gtest_brief=1 --gtest_filter='SettingsFilePathTest.*'
chmod u+w "$stage/tests/prefix/drive_c"
# The UI tests as tests/ui/CMakeLists.txt declares them, each with its environment: Qt's
# variables through Wine's WINE prefix, the settings folder one that does not exist.
# QtTest writes to the debugger's output where a program has no console, so each test
# writes its log to a file.
ui_tests=$(ctest --test-dir "$build/tests/ui" --show-only=json-v1 | python3 -c '
import json, ntpath, re, sys
screens = sys.argv[1]
for test in json.load(sys.stdin)["tests"]:
    program = ntpath.basename(test["command"][-1])
    environment = ["WINE" + re.sub(r"configfile=.*/screens/", "configfile=" + screens + "/", v)
                   if v.startswith("QT_") else v
                   for p in test.get("properties", []) if p["name"] == "ENVIRONMENT" for v in p["value"]
                   if not v.startswith("QUILVAR_SETTINGS_DIR=")]
    print(test["name"], program, *environment)' "$stage/screens")
[[ -n $ui_tests ]] || { echo "No UI tests found in $build/tests/ui" >&2; exit 1; }
"${wine_user[@]}" mkdir -p "$stage/logs"
run_ui_test() { # name program environment...
    local name=$1 program=$2
    shift 2
    local log=$stage/logs/$name.txt status=0
    run_test env QUILVAR_SETTINGS_DIR='C:\nonexistent-quilvar-settings' "$@" \
        timeout 300 wine "bin/$program" -o "$(windows_path "$log"),txt" || status=$?
    [[ -f $log ]] && grep -a -v '^PASS ' "$log"
    return "$status"
}
while read -r name program environment; do
    # shellcheck disable=SC2086 # the environment is words without blanks
    check "UI test $name" run_ui_test "$name" "$program" $environment
done <<<"$ui_tests"

# first_paint PREFIX PROGRAM: starts the program on the windows platform and expects it to
# end by itself after its first paint, every DLL it loaded being its own or Windows'.
first_paint() {
    local log=$stage/$1/loaddll.log
    in_wine "$1" env WINEDEBUG=+loaddll QUILVAR_QUIT_AFTER_FIRST_PAINT=1 timeout 120 wine "$2" 2>"$log" \
        || { echo "exit status $?"; tail -n 20 "$log"; return 1; }
    local folder=${2%\\*}
    local foreign
    foreign=$(grep -a 'Loaded L".*: native' "$log" | grep -aiv -F -e "L\"${folder//\\/\\\\}\\\\" \
        -e 'L"C:\\windows\\' || true)
    if [[ -n $foreign ]]; then
        echo "DLLs from outside the program's folder:"
        echo "$foreign"
        return 1
    fi
    echo "painted, loading $(grep -ac 'Loaded L".*: native' "$log") DLLs of its own folder and of Windows"
}
check "the deployed program to its first paint" first_paint tests "$(windows_path "$stage/Quilvar")\\quilvar.exe"

if [[ -n $screenshot ]]; then
    QUILVAR_SETUP_EXTRA="imagemagick x11-apps" bash "$repo/scripts/setup.sh"
    in_wine tests timeout 120 wine "$(windows_path "$stage/Quilvar")\\quilvar.exe" >/dev/null 2>&1 &
    window=
    for _ in $(seq 100); do
        window=$(DISPLAY=":$display" xwininfo -root -tree | awk '/"QuilvarV16/ { print $1; exit }')
        [[ -n $window ]] && break
        sleep 0.3
    done
    [[ -n $window ]] || { echo "The window did not appear" >&2; exit 1; }
    sleep 3
    DISPLAY=":$display" xwd -silent -id "$window" >"$stage/window.xwd"
    /usr/bin/convert "xwd:$stage/window.xwd" "png:$screenshot"
    in_wine tests timeout 30 wineserver -k || true
    echo "Screenshot: $screenshot"
fi

echo
echo "== A fresh Wine prefix for the installer"
new_prefix install
installed='C:\Program Files\Quilvar'
installed_unix="$stage/install/prefix/drive_c/Program Files/Quilvar"
start_menu="$stage/install/prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
install_silently() {
    in_wine install timeout 300 wine "${installer##*/}" /S && in_wine install timeout 60 wineserver -w || return 1
    [[ -f $installed_unix/quilvar.exe && -f $installed_unix/uninstall.exe ]] \
        || { echo "nothing in $installed"; return 1; }
    [[ -f "$start_menu/Quilvar 诉讼费用计算器.lnk" ]] || { echo "no Start-menu entry"; return 1; }
    diff -r "$stage/Quilvar" "$installed_unix" | grep -v uninstall.exe && return 1
    echo "installed in $installed with its Start-menu entry"
}
check "the installer, silently" install_silently
check "the installed program to its first paint" first_paint install "$installed\\quilvar.exe"
uninstall_silently() {
    in_wine install timeout 120 wine "$installed\\uninstall.exe" /S && in_wine install timeout 60 wineserver -w \
        || return 1
    [[ ! -e $installed_unix && ! -e "$start_menu/Quilvar 诉讼费用计算器.lnk" ]] \
        || { echo "left behind: $(ls -A "$installed_unix" "$start_menu" 2>&1)"; return 1; }
    echo "removed with its Start-menu entry"
}
check "the uninstaller, silently" uninstall_silently

echo
phase "Tested under Wine"
echo "Windows program: $installer"
if [[ ${#failed[@]} -eq 0 ]]; then
    echo "Windows: $passed passed, 0 failed"
else
    echo "Failed under Wine: ${failed[*]}"
    echo "Windows: $passed passed, ${#failed[@]} failed"
    exit 1
fi
exit
}
