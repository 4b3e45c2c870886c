// Careful file access: reads of regular files only, up to a limit; writes that replace a target
// only when it is absent or a regular file, and leave nothing behind when they fail.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

// Tries the file functions on real files, links, FIFOs and devices, in a new folder under /tmp
// that is made before each test and removed with its contents after it. A ReplacingFile is opened
// on a target, written in pieces and then committed, and the target keeps its old content until
// the commit; write_replacing does the job in one call. read_regular_file takes the largest size
// it may read. Tests that write compare the folder's names with an exact list, so a stray file
// fails them.
class Files : public testing::Test {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the X characters in place; after the call it
    // holds the folder's real path.
    char tmpl[] = "/tmp/gw_files_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  static void put(const std::string& p, const std::string& text) {
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the caller goes on.
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string get(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Every name in the folder, so that a test sees any temporary file left behind.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename());
    // Directory iteration has no set order, so sorting is what makes the lists comparable.
    std::sort(out.begin(), out.end());
    return out;
  }

  std::string dir_;
};

TEST_F(Files, WrittenInPiecesReadsBackTheSameAndReplacesARegularFile) {
  std::string bytes;
  // 7919 is odd, so the values run through all 256 bytes before repeating: 0, 239, 222 and so on.
  // The product stays below 2^32 up to the last i.
  for (unsigned i = 0; i < 300000; ++i) bytes += static_cast<char>(i * 7919 % 256);  // NULs too
  std::string target = path("out.bin");
  put(target, "old");
  gw::ReplacingFile file;
  std::string error;
  ASSERT_TRUE(file.open(target, &error)) << error;
  // 300 pieces of 1000 bytes each.
  for (size_t at = 0; at < bytes.size(); at += 1000)
    ASSERT_TRUE(file.write(bytes.substr(at, 1000)));
  EXPECT_EQ(get(target), "old");  // untouched until the commit
  ASSERT_TRUE(file.commit(&error)) << error;
  std::string back;
  // The limit equals the file's size, which is still allowed.
  ASSERT_TRUE(gw::read_regular_file(target, bytes.size(), &back, &error)) << error;
  EXPECT_EQ(back, bytes);
  EXPECT_EQ(names(), std::vector<std::string>{"out.bin"});
}

TEST_F(Files, TargetsThatAreNotRegularFilesAreNeitherWrittenNorRemoved) {
  put(path("real"), "kept");
  ASSERT_EQ(::symlink(path("real").c_str(), path("link").c_str()), 0);
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0644), 0);
  fs::create_directory(path("folder"));
  // A copy of /dev/full: a device whose writes fail. Only a privileged run can make one.
  const bool have_device = ::mknod(path("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0;
  // The trailing slash in folder/ names the same folder, and the message must still contain the
  // path just as it was passed.
  for (const char* name : {"link", "fifo", "folder", "folder/", "full"}) {
    if (std::string(name) == "full" && !have_device) continue;
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(gw::write_replacing(path(name), "x", 1, &error));
    EXPECT_NE(error.find(path(name)), std::string::npos) << error;
  }
  EXPECT_TRUE(fs::is_symlink(path("link")));
  EXPECT_EQ(get(path("real")), "kept");
  EXPECT_TRUE(fs::is_fifo(path("fifo")));
  EXPECT_TRUE(fs::is_directory(path("folder")));
  if (have_device) {
    EXPECT_TRUE(fs::is_character_file(path("full")));
  }
  std::vector<std::string> expected = {"fifo", "folder", "link", "real"};
  // Keeps the list sorted: full comes after folder and before link, at index 2.
  if (have_device) expected.insert(expected.begin() + 2, "full");
  EXPECT_EQ(names(), expected);
}

TEST_F(Files, AFailedWriteRemovesOnlyItsOwnFile) {
  std::string target = path("out.txt");
  put(target, "before");
  // Writes past the file size limit fail with EFBIG once the signal is ignored.
  struct rlimit old_limit;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
  // again afterwards without privileges.
  small.rlim_cur = 100000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  gw::ReplacingFile file;
  std::string error;
  // The limit and the signal setting belong to the whole process, and a failed ASSERT returns at
  // once. Results are therefore kept in variables and checked only after both are restored.
  bool opened = file.open(target, &error);
  // The first block fits under the limit of 100000 bytes, and the second would bring the file to
  // 140000, so the failure comes partway through.
  std::string block(70000, 'x');
  if (opened) {
    file.write(block);
    file.write(block);
  }
  // The results of the writes are ignored above, so commit itself has to remember that one failed
  // and refuse.
  bool committed = opened && file.commit(&error);
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  ::signal(SIGXFSZ, old_handler);
  ASSERT_TRUE(opened);
  EXPECT_FALSE(committed);
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  EXPECT_NE(error.find(target), std::string::npos) << error;
  EXPECT_EQ(get(target), "before");
  EXPECT_EQ(names(), std::vector<std::string>{"out.txt"});
}

TEST_F(Files, ATargetThatBecomesALinkWhileWrittenIsLeftAlone) {
  std::string target = path("out.txt");
  put(path("real"), "kept");
  gw::ReplacingFile file;
  std::string error;
  ASSERT_TRUE(file.open(target, &error)) << error;
  file.write("new");
  // The target was absent when the file was opened, so open had nothing to object to; only a check
  // at commit can notice the link.
  ASSERT_EQ(::symlink(path("real").c_str(), target.c_str()), 0);
  EXPECT_FALSE(file.commit(&error));
  EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_EQ(get(path("real")), "kept");
  EXPECT_EQ(names(), (std::vector<std::string>{"out.txt", "real"}));
}

TEST_F(Files, ReadsTakeRegularFilesUpToTheLimit) {
  put(path("ten"), "0123456789");
  ASSERT_EQ(::symlink(path("ten").c_str(), path("link").c_str()), 0);
  // Nothing writes to this FIFO, so an ordinary blocking open for reading would hang the test; the
  // refusal must come without waiting.
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0644), 0);
  struct Case {
    std::string path;
    size_t limit;
    const char* fails_with;  // nullptr: reads
  };
  // Ten bytes pass a limit of 10 and fail a limit of 9. The link is refused although it leads to a
  // regular file that could be read.
  const Case cases[] = {
      {path("ten"), 10, nullptr},
      {path("ten"), 9, "larger than 9 bytes"},
      {path("link"), 10, "symbolic link"},
      {path("fifo"), 10, "FIFO"},
      {dir_, 10, "folder"},
      {"/dev/zero", 10, "device"},
      {path("none"), 10, "No such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string text, error;
    bool ok = gw::read_regular_file(c.path, c.limit, &text, &error);
    ASSERT_EQ(ok, c.fails_with == nullptr) << error;
    if (ok) {
      EXPECT_EQ(text, "0123456789");
    } else {
      EXPECT_NE(error.find(c.fails_with), std::string::npos) << error;
      // The message has to begin with the path, not merely contain it.
      EXPECT_EQ(error.rfind(c.path, 0), 0u) << error;
    }
  }
}

}  // namespace
