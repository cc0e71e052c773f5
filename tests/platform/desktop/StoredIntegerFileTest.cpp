// The desktop's stored-integer file: round trips, atomic replacement, broken files kept, and no value lost on a passing error.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless_engine.h"
#include "platform/desktop/StoredIntegerFile.h"

namespace {

namespace fs = std::filesystem;
using desktop_host::StoredIntegerFile;

class StoredIntegers : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path because tests of this file may run side by side, and
        // several compare the folder's full contents.
        folder_ = fs::temp_directory_path() / ("bridges-stored-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path() const { return (folder_ / "stored-integers.txt").string(); }
    void writeRaw(const std::string& contents) const { std::ofstream(path(), std::ios::binary) << contents; }
    // A file that cannot be opened gives an empty string, the same as an empty file.
    static std::string contentsOf(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Directory order is unspecified. The callers compare against a single name, so they need no
    // sorting; a longer expected list would.
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
        return names;
    }

    engine::testing::HeadlessEngine engine_;
    fs::path folder_;
};

TEST_F(StoredIntegers, a_missing_file_holds_nothing) {
    EXPECT_TRUE(StoredIntegerFile(path()).readAll().empty());
    // A missing file is the normal first start and must not be reported as a broken one.
    EXPECT_FALSE(engine_.log().contains("broken")) << engine_.log().dump();
}

TEST_F(StoredIntegers, keeps_every_value_across_stores_and_leaves_no_temporary_file_behind) {
    const StoredIntegerFile file(path());
    // Every store has to carry over the values already in the file; the second "credits" replaces
    // the first instead of adding a line.
    ASSERT_TRUE(file.store("credits", 1250));
    ASSERT_TRUE(file.store("sound", 0));
    ASSERT_TRUE(file.store("lowest", INT_MIN));
    ASSERT_TRUE(file.store("credits", 990));
    ASSERT_TRUE(file.store("caf\xC3\xA9 key with spaces", INT_MAX));
    const std::map<std::string, int> expected = {
        {"credits", 990}, {"sound", 0}, {"lowest", INT_MIN}, {"caf\xC3\xA9 key with spaces", INT_MAX}};
    // Read through a new object, so the values can only come from the disk.
    EXPECT_EQ(StoredIntegerFile(path()).readAll(), expected);
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"stored-integers.txt"});
}

TEST_F(StoredIntegers, a_broken_file_is_logged_and_read_as_empty) {
    struct Case {
        const char* description;
        std::string contents;
    };
    // One bad line discards the whole file, even the valid credits=5 above "sound". 2147483648 is
    // INT_MAX plus one. The garbage gives its length, 11, because a plain literal would end at the
    // first zero byte. The last file is 12 bytes over the limit and its long line is a mere
    // comment, so only the size can be at fault.
    const std::vector<Case> cases = {
        {"a line without =", "credits=5\nsound\n"},
        {"a value with trailing text", "credits=12x\n"},
        {"an empty value", "credits=\n"},
        {"an empty key", "=5\n"},
        {"a value beyond 32 bits", "credits=2147483648\n"},
        {"a value with a plus sign", "credits=+5\n"},
        {"a value with blanks", "credits= 5\n"},
        {"binary garbage", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)},
        {"a file over 1 MiB", "credits=5\n#" + std::string(StoredIntegerFile::kMaxFileBytes, 'x') + "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        writeRaw(c.contents);
        engine_.log().clear();
        EXPECT_TRUE(StoredIntegerFile(path()).readAll().empty());
        EXPECT_TRUE(engine_.log().contains("Stored integers file " + path())) << engine_.log().dump();
    }
}

TEST_F(StoredIntegers, reads_comments_blank_lines_windows_line_ends_and_a_missing_final_line_break) {
    // The carriage returns must not end up in the values or make the blank line look like a broken
    // one, and the last value counts without a line break after it.
    writeRaw("# written by hand\r\n\r\ncredits=-40\r\nsound=1");
    EXPECT_EQ(StoredIntegerFile(path()).readAll(), (std::map<std::string, int>{{"credits", -40}, {"sound", 1}}));
}

TEST_F(StoredIntegers, replaces_a_broken_file_on_the_next_store_but_keeps_every_broken_version_under_its_own_number) {
    writeRaw("credits=1250\nsound=on\n");
    ASSERT_TRUE(StoredIntegerFile(path()).store("credits", 7));
    // Only the new value is there: the broken file was read as empty, so its credits=1250 is not
    // carried over, though that line was valid by itself.
    EXPECT_EQ(StoredIntegerFile(path()).readAll(), (std::map<std::string, int>{{"credits", 7}}));
    EXPECT_EQ(contentsOf(path() + ".broken.1"), "credits=1250\nsound=on\n") << "the hand-edited values can still be recovered";
    EXPECT_TRUE(engine_.log().contains("kept as " + path() + ".broken.1")) << engine_.log().dump();

    // A sound file is simply replaced: nothing is kept aside for it.
    ASSERT_TRUE(StoredIntegerFile(path()).store("sound", 1));
    EXPECT_FALSE(fs::exists(path() + ".broken.2"));

    // A second break is kept beside the first, which stays as it was.
    writeRaw("credits=99\nbroken again\n");
    // Number 1 is taken, so this version goes to number 2; reusing the first name would destroy
    // the copy kept earlier.
    ASSERT_TRUE(StoredIntegerFile(path()).store("credits", 8));
    EXPECT_EQ(contentsOf(path() + ".broken.1"), "credits=1250\nsound=on\n");
    EXPECT_EQ(contentsOf(path() + ".broken.2"), "credits=99\nbroken again\n");
    EXPECT_EQ(StoredIntegerFile(path()).readAll(), (std::map<std::string, int>{{"credits", 8}}));
}

// A soft resource limit for the length of a test, put back afterwards. Writing past a file-size limit
// raises SIGXFSZ, which is ignored meanwhile so that the write fails with EFBIG instead.
class ScopedLimit {
public:
    ScopedLimit(int resource, rlim_t soft) : resource_(resource) {
        ::getrlimit(resource_, &saved_);
        rlimit lowered = saved_;
        // Only the soft limit is lowered. An unprivileged process may raise it again up to the
        // hard limit, but could not undo a lowered hard one.
        lowered.rlim_cur = soft;
        ::setrlimit(resource_, &lowered);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    // The limit goes back first, so that no write can meet the low limit once SIGXFSZ has its old
    // handler again.
    ~ScopedLimit() {
        ::setrlimit(resource_, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    int resource_;
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// The lowest descriptor number that is free now: a limit at it makes the next open fail with EMFILE.
rlim_t nextDescriptor() {
    // dup returns the lowest free number, which is free again after the close. The limit is one
    // above the highest number allowed: if the probe is 5, a limit of 5 still permits 0 to 4 and
    // the next open, needing 5, fails. Descriptor 0 has to be open for this.
    const int probe = ::dup(0);
    ::close(probe);
    return static_cast<rlim_t>(probe);
}

TEST_F(StoredIntegers, a_file_that_cannot_be_opened_is_left_alone_and_the_value_is_not_stored) {
    ASSERT_TRUE(StoredIntegerFile(path()).store("credits", 1250));
    const std::string before = contentsOf(path());
    bool stored = true;
    {
        // The probe runs before the constructor lowers the limit. The result is checked only after
        // the block, since reporting a failure may itself need to open or write a file.
        ScopedLimit noMoreFiles(RLIMIT_NOFILE, nextDescriptor());
        stored = StoredIntegerFile(path()).store("sound", 1);
    }
    EXPECT_FALSE(stored);
    EXPECT_EQ(contentsOf(path()), before) << "the good file is neither replaced nor moved";
    EXPECT_EQ(folderEntries(), std::vector<std::string>{"stored-integers.txt"}) << "and not called broken";
    EXPECT_TRUE(engine_.log().contains("cannot be opened: Too many open files")) << engine_.log().dump();
    EXPECT_TRUE(engine_.log().contains("left as it is; \"sound\" not stored")) << engine_.log().dump();
}

TEST_F(StoredIntegers, a_new_file_that_cannot_be_written_leaves_the_old_one_where_it_is) {
    // The old file is once sound and once broken: a broken one must not be moved aside either
    // before its replacement has been written in full.
    for (const std::string& old : {std::string("credits=1250\n"), std::string("credits=1250\nbroken\n")}) {
        SCOPED_TRACE(old);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        writeRaw(old);
        bool stored = true;
        {
            ScopedLimit tinyFiles(RLIMIT_FSIZE, 8);
            stored = StoredIntegerFile(path()).store("sound", 1);
        }
        EXPECT_FALSE(stored);
        EXPECT_EQ(contentsOf(path()), old);
        EXPECT_EQ(folderEntries(), std::vector<std::string>{"stored-integers.txt"}) << "no temporary file is left";
        EXPECT_TRUE(engine_.log().contains("could not be written: File too large")) << engine_.log().dump();
    }
}

TEST_F(StoredIntegers, writes_a_new_file_and_renames_it_over_the_old_one_instead_of_rewriting_in_place) {
    const StoredIntegerFile file(path());
    ASSERT_TRUE(file.store("credits", 1250));
    // A second name for the old file: a rewrite in place would change what it shows, a rename cannot.
    const std::string oldFile = (folder_ / "old-file").string();
    fs::create_hard_link(path(), oldFile);
    ASSERT_TRUE(file.store("credits", 990));
    EXPECT_EQ(StoredIntegerFile(oldFile).readAll(), (std::map<std::string, int>{{"credits", 1250}}));
    EXPECT_EQ(file.readAll(), (std::map<std::string, int>{{"credits", 990}}));
    // The path now names a new file with no other name, while the old contents live on under
    // old-file alone.
    EXPECT_EQ(fs::hard_link_count(path()), 1u);
}

TEST_F(StoredIntegers, refuses_keys_the_format_cannot_hold) {
    const StoredIntegerFile file(path());
    // Written out, each key would be misread: "=" would split it early, a line break would cut the
    // line, "#" would turn it into a comment, and an empty key makes the file count as broken.
    for (const std::string key : {"", "a=b", "two\nlines", "carriage\rreturn", "#comment"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(file.store(key, 1));
    }
    // The refusal comes before any writing: not even an empty file is created.
    EXPECT_FALSE(fs::exists(path()));
}

TEST_F(StoredIntegers, a_folder_that_cannot_be_written_fails_cleanly) {
    // The missing folder is not created by a store. The new contents go to a temporary file beside
    // the target first, so that is the step that fails and is logged.
    const StoredIntegerFile file((folder_ / "no-such-folder" / "stored-integers.txt").string());
    EXPECT_FALSE(file.store("credits", 1));
    EXPECT_TRUE(engine_.log().contains("no temporary file beside it")) << engine_.log().dump();
}

}  // namespace
