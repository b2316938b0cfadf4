#include "settings/settings_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace quilvar {
namespace {

namespace fs = std::filesystem;

int ProcessId()
{
#ifdef _WIN32
    return ::_getpid();
#else
    return ::getpid();
#endif
}

void SetEnvironment(const char* name, const char* value)
{
#ifdef _WIN32
    ::_putenv_s(name, value);
#else
    ::setenv(name, value, 1);
#endif
}

void UnsetEnvironment(const char* name)
{
#ifdef _WIN32
    ::_putenv_s(name, ""); // an empty value removes the variable
#else
    ::unsetenv(name);
#endif
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        directory_ = fs::temp_directory_path()
            / ("quilvar-settings-" + std::to_string(ProcessId()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(directory_);
        fs::create_directories(directory_);
    }
    void TearDown() override
    {
        fs::permissions(directory_, fs::perms::owner_all, fs::perm_options::add);
        // Windows will not delete a read-only file.
        for (const auto& entry : fs::recursive_directory_iterator(directory_))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
        fs::remove_all(directory_);
    }

    fs::path Write(std::string_view name, std::string_view content)
    {
        const fs::path path = directory_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    }

    fs::path directory_;
};

TEST_F(SettingsFileTest, MissingFileSectionOrKeyGivesTheDefaults)
{
    EXPECT_EQ(ReadFeeBases(IniFile(directory_ / "set2")).divorce, 50);
    EXPECT_EQ(ReadFeeBases(IniFile(directory_ / "set2")).personality, 100);

    const IniFile other(Write("set2", "[other]\nlihun=80\n"));
    EXPECT_EQ(ReadFeeBases(other).divorce, 50);
    const IniFile partial(Write("partial", "[qdv]\nlihun=80\n"));
    EXPECT_EQ(ReadFeeBases(partial).divorce, 80);
    EXPECT_EQ(ReadFeeBases(partial).personality, 100);
    EXPECT_EQ(partial.ReadText("qdv", "none", "x"), "x");
}

TEST_F(SettingsFileTest, NamesMatchInAnyLetterCaseAndBlanksAroundValuesAreIgnored)
{
    const IniFile file(Write("set2", "[QDV]\nLiHun = 80 \r\nRENGE=$C8\r\n"));
    EXPECT_EQ(ReadFeeBases(file).divorce, 80);
    EXPECT_EQ(ReadFeeBases(file).personality, 200);
}

TEST_F(SettingsFileTest, AValueThatIsNotAWholeNumberReadsAsTheDefault)
{
    const IniFile file(Write("set2", "[qdv]\nlihun=8o\nrenge=1.5\n"));
    EXPECT_EQ(ReadFeeBases(file).divorce, 50);
    EXPECT_EQ(ReadFeeBases(file).personality, 100);
}

TEST_F(SettingsFileTest, EveryReadSeesTheFileAsItIsNow)
{
    const fs::path path = Write("set2", "[qdv]\nlihun=60\n");
    const IniFile file(path);
    EXPECT_EQ(ReadFeeBases(file).divorce, 60);
    Write("set2", "[qdv]\nlihun=70\n");
    EXPECT_EQ(ReadFeeBases(file).divorce, 70);
}

TEST_F(SettingsFileTest, DateListsReadUpToNumAndMissingEntriesMatchNothing)
{
    const IniFile file(Write("set",
        "[holiday]\nnum=3\n1=20151001\n3=20151003\n"
        "[notholiday]\nnum=x\n1=20151010\n"
        "[big]\nnum=2000000000\n2=20151002\n"));
    EXPECT_EQ(file.ReadList("holiday"), (std::vector<std::string> { "20151001", "", "20151003" }));
    EXPECT_TRUE(ListHoldsDate(file, "holiday", "20151003"));
    EXPECT_FALSE(ListHoldsDate(file, "holiday", "20151002"));
    EXPECT_FALSE(ListHoldsDate(file, "notholiday", "20151010"))
        << "a num that is not a number empties the list";
    EXPECT_TRUE(ListHoldsDate(file, "big", "20151002"));
    EXPECT_FALSE(ListHoldsDate(IniFile(directory_ / "none"), "holiday", "20151001"));

    const IniFile smallNum(Write("set-small", "[holiday]\nnum=1\n1=20151001\n2=20151002\n"));
    EXPECT_FALSE(ListHoldsDate(smallNum, "holiday", "20151002"));
}

TEST_F(SettingsFileTest, AWriteChangesOnlyItsKey)
{
    const std::string before = "; fee bases, edited by hand\n"
                               "[other]\n"
                               "lihun = 1   ; not ours\n"
                               "\n"
                               "[QDV]\n"
                               "Lihun = 60\n"
                               "# keep me\n"
                               "renge=150\n"
                               "\n"
                               "[tail]\n"
                               "x=y\n";
    const fs::path path = Write("set2", before);
    const IniFile file(path);
    file.WriteInteger("qdv", "lihun", 80);
    EXPECT_EQ(Read(path),
        "; fee bases, edited by hand\n"
        "[other]\n"
        "lihun = 1   ; not ours\n"
        "\n"
        "[QDV]\n"
        "Lihun =80\n"
        "# keep me\n"
        "renge=150\n"
        "\n"
        "[tail]\n"
        "x=y\n");
    file.WriteInteger("qdv", "newkey", 5);
    EXPECT_EQ(Read(path),
        "; fee bases, edited by hand\n"
        "[other]\n"
        "lihun = 1   ; not ours\n"
        "\n"
        "[QDV]\n"
        "Lihun =80\n"
        "# keep me\n"
        "renge=150\n"
        "newkey=5\n"
        "\n"
        "[tail]\n"
        "x=y\n");
    EXPECT_EQ(ReadFeeBases(file).divorce, 80);
}

TEST_F(SettingsFileTest, AWriteCreatesTheFileAndTheSection)
{
    const fs::path path = directory_ / "sub" / "set2";
    const IniFile file(path);
    file.WriteInteger("qdv", "lihun", 80);
    file.WriteInteger("qdv", "renge", 200);
    EXPECT_EQ(Read(path), "[qdv]\nlihun=80\nrenge=200\n");

    EXPECT_EQ(WithValue("[a]\r\nx=1", "qdv", "lihun", "9"), "[a]\r\nx=1\r\n[qdv]\r\nlihun=9\r\n");
    EXPECT_EQ(WithValue("[qdv]\r\nrenge=1\r\n", "qdv", "lihun", "9"), "[qdv]\r\nrenge=1\r\nlihun=9\r\n");
}

#ifdef _WIN32
// A read-only file stays read-only for every Windows user.
class AsOrdinaryUser {
public:
    explicit AsOrdinaryUser(const fs::path&) { }
};
#else
// Root ignores permission bits, so as root the write is tried as an ordinary user.
class AsOrdinaryUser {
public:
    explicit AsOrdinaryUser(const fs::path& directory)
    {
        if (::geteuid() != 0)
            return;
        for (const auto& entry : fs::recursive_directory_iterator(directory))
            EXPECT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
        EXPECT_EQ(::chown(directory.c_str(), kNobody, kNobody), 0);
        EXPECT_EQ(::seteuid(kNobody), 0);
        switched_ = true;
    }
    ~AsOrdinaryUser()
    {
        if (switched_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }

private:
    static constexpr uid_t kNobody = 65534;
    bool switched_ = false;
};
#endif

TEST_F(SettingsFileTest, AFailedWriteReportsThePathAndChangesNothing)
{
#ifdef _WIN32
    GTEST_SKIP() << "a read-only folder still takes new files on Windows";
#endif
    const fs::path path = Write("set2", "[qdv]\nlihun=60\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    fs::permissions(directory_,
        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    {
        AsOrdinaryUser user(directory_);
        try {
            IniFile(path).WriteInteger("qdv", "lihun", 80);
            ADD_FAILURE() << "no error";
        } catch (const SettingsWriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path.string());
        }
    }
    EXPECT_EQ(Read(path), "[qdv]\nlihun=60\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
}

TEST_F(SettingsFileTest, AWriteProtectedFileIsLeftAsItIs)
{
    const fs::path path = Write("set2", "[qdv]\nlihun=60\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::others_read);
    {
        AsOrdinaryUser user(directory_);
        EXPECT_THROW(IniFile(path).WriteInteger("qdv", "lihun", 80), SettingsWriteError);
    }
    EXPECT_EQ(Read(path), "[qdv]\nlihun=60\n");
}

TEST_F(SettingsFileTest, AWriteThatCannotReplaceTheFileReportsTheError)
{
    // Works for root too: the settings path is a directory, so no rename can replace it.
    fs::create_directories(directory_ / "set2");
    EXPECT_THROW(IniFile(directory_ / "set2").WriteInteger("qdv", "lihun", 80), SettingsWriteError);
    EXPECT_EQ(ReadFeeBases(IniFile(directory_ / "set2")).divorce, 50);

    // A file in a directory that is really a file.
    const fs::path blocker = Write("blocker", "x");
    EXPECT_THROW(IniFile(blocker / "set2").WriteInteger("qdv", "lihun", 80), SettingsWriteError);
    EXPECT_EQ(Read(blocker), "x");
}

TEST(SettingsDirectory, TheEnvironmentOverridesIt)
{
    SetEnvironment("QUILVAR_SETTINGS_DIR", "/tmp/quilvar-elsewhere");
    EXPECT_EQ(DefaultSettingsDirectory(), fs::path("/tmp/quilvar-elsewhere"));
    UnsetEnvironment("QUILVAR_SETTINGS_DIR");
#ifdef _WIN32
    EXPECT_EQ(DefaultSettingsDirectory(), fs::path("C:\\"));
#else
    SetEnvironment("XDG_CONFIG_HOME", "/tmp/xdg");
    EXPECT_EQ(DefaultSettingsDirectory(), fs::path("/tmp/xdg/quilvar"));
    UnsetEnvironment("XDG_CONFIG_HOME");
#endif
}

} // namespace
} // namespace quilvar
