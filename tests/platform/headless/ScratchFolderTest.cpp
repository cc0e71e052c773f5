// Tests of the scratch folder: each one is its own, holds what is written into it, and is gone when it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/scratch_folder.h"

namespace {

// Checks the scratch folder through its public calls and the real file system: a test writes
// through write(), reads the bytes back with readAll, and compares them or the returned path.
// readAll opens in binary mode so no byte is translated on the way, and gives an empty string for
// a file it can't open.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(ScratchFolder, two_folders_of_the_same_label_at_once_are_different_and_each_is_gone_when_it_ends) {
    // The two roots are copied out of the inner block because the folders are gone after it, and
    // their absence can only be checked then.
    std::string firstRoot, secondRoot;
    {
        headless::ScratchFolder first("same"), second("same");
        ASSERT_TRUE(first.isReady());
        ASSERT_TRUE(second.isReady());
        firstRoot = first.root();
        secondRoot = second.root();
        EXPECT_NE(firstRoot, secondRoot);
        EXPECT_EQ(firstRoot.back(), '/');
        EXPECT_NE(firstRoot.find("bj-same-"), std::string::npos) << firstRoot;
        first.write("a.txt", "first");
        second.write("a.txt", "second");
        EXPECT_EQ(readAll(first.path("a.txt")), "first");
        EXPECT_EQ(readAll(second.path("a.txt")), "second");
    }
    EXPECT_FALSE(std::filesystem::exists(firstRoot));
    EXPECT_FALSE(std::filesystem::exists(secondRoot));
}

TEST(ScratchFolder, a_write_makes_its_folders_keeps_every_byte_and_replaces_an_earlier_file) {
    headless::ScratchFolder folder("write");
    // The explicit length of 5 keeps the zero byte and what follows it; built from the literal
    // alone, the string would end after "a".
    const std::string bytes("a\0b\xff\n", 5);
    // The first content is 26 bytes and the second 5, so a write that failed to truncate would
    // leave a visible tail.
    const std::string written = folder.write("deep/er/file.bin", "an earlier, longer content");
    EXPECT_EQ(written, folder.path("deep/er/file.bin"));
    EXPECT_EQ(folder.write("deep/er/file.bin", bytes), written);
    EXPECT_EQ(readAll(written), bytes);
}

TEST(ScratchFolder, a_file_that_cannot_be_written_gives_an_empty_path) {
    headless::ScratchFolder folder("unwritable");
    folder.write("taken", "a file where a folder is asked for");
    ::testing::internal::CaptureStderr();
    // "taken" is already a plain file, so no folder of that name can be made to hold inside.txt.
    EXPECT_EQ(folder.write("taken/inside.txt", "x"), "");
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("taken/inside.txt cannot be written"), std::string::npos) << said;
}

}  // namespace
