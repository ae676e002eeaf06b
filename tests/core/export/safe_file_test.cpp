/*
 * Saves go through ReplaceFile into a scratch folder, and the tests then look at what the target
 * holds and which names the folder lists. A callback receives a TOutput and writes the content; if
 * it returns and the bytes can be stored, the target gets the new content whole, otherwise an
 * exception comes out and the old file stays. A target that cannot be started is reported as
 * "Cannot create file", a device that fills up as "Cannot write file". Listing the folder reveals
 * a temporary file left behind. The background flushing is also tested by itself, on bare
 * descriptors.
 */
#include "export/safe_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <stdexcept>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "export/background_sync.h"
#include "export/export_error.h"
#include "export_fixture.h"

namespace talvoran::testing {
namespace {

constexpr std::string_view OldContent = "the old file, which must survive every failed save\r\n";

// Byte i is the letter i % 26 places after 'a', and 1000 % 26 is 12, so neighbouring pieces of
// 1000 bytes start on different letters: a swapped pair shows up in a comparison, not only a wrong
// length.
std::string Content(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>('a' + i % 26);
  return bytes;
}

// Writes content in pieces, the way the writers do.
void WriteInPieces(TOutput &output, std::string_view content) {
  constexpr std::size_t Piece = 1000;
  for (std::size_t at = 0; at < content.size(); at += Piece)
    output.Write(content.substr(at, Piece));
}

TEST(SafeFile, CreatesANewFileAndLeavesNothingElse) {
  TScratchDir dir;
  const fs::path target = dir.File("list.csv");
  const std::string content = Content(5000);

  ReplaceFile(target, [&](TOutput &out) { WriteInPieces(out, content); });

  EXPECT_EQ(ReadBytes(target), content);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list.csv"});
}

// A writer hands on blocks of its own; they go past the file's buffer and
// must still land in order between the small pieces. Past a stretch the
// file is flushed by a thread while more is written.
TEST(SafeFile, KeepsTheOrderOfSmallAndLargePieces) {
  TScratchDir dir;
  const fs::path target = dir.File("list.csv");
  const std::string content = Content(9 * 1024 * 1024 + 5);
  const std::vector<std::size_t> pieces = {10, 200000, 7, 65536, 1000, 70000};

  ReplaceFile(target, [&](TOutput &out) {
    std::size_t at = 0;
    for (const std::size_t size : pieces) {
      out.Write(std::string_view(content).substr(at, size));
      at += size;
    }
    out.Write(std::string_view(content).substr(at));
  });

  EXPECT_EQ(ReadBytes(target), content);
}

// A flush that fails while the file is written may lose bytes that the
// final flush does not report again: Finish must report it.
TEST(BackgroundSync, ReportsAFailedFlushWhenItFinishes) {
#ifdef _WIN32
  GTEST_SKIP() << "the file is flushed at the end alone on Windows";
#else
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  TBackgroundSync unflushable(pipeEnds[1]); // a pipe cannot be flushed
  unflushable.Written(TBackgroundSync::Stretch);
  // Finish comes before the close, as a flush in the background may still be using the descriptor.
  EXPECT_EQ(unflushable.Finish(), std::error_code(EINVAL, std::generic_category()));
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);

  TScratchDir dir;
  const fs::path path = dir.File("list.csv");
  WriteBytes(path, "written");
  const int file = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(file, 0);
  // The file holds seven bytes; the amounts told to Written are figures chosen to set off flushes
  // and do not have to match it.
  TBackgroundSync flushable(file);
  flushable.Written(TBackgroundSync::Stretch);
  flushable.Written(3 * TBackgroundSync::Stretch);
  EXPECT_EQ(flushable.Finish(), std::error_code());
  ::close(file);
#endif
}

TEST(SafeFile, ReplacesALongerFileEntirely) {
  TScratchDir dir;
  const fs::path target = dir.File("list.txt");
  // Writing over the old bytes in place without cutting the file would leave 299995 of them after
  // "short".
  WriteBytes(target, Content(300000));

  ReplaceFile(target, [](TOutput &out) { out.Write("short"); });

  EXPECT_EQ(ReadBytes(target), "short");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list.txt"});
}

TEST(SafeFile, KeepsThePermissionsOfTheFileItReplaces) {
#ifdef _WIN32
  GTEST_SKIP() << "a Windows file has no permission bits beyond its read-only mark";
#endif
  TScratchDir dir;
  const fs::path target = dir.File("list.pls");
  WriteBytes(target, OldContent);
  // This is 0640, which differs from both 0600 and 0644, so a replacement created with either of
  // those modes instead of the old file's would be noticed.
  const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions(target, mode);

  ReplaceFile(target, [](TOutput &out) { out.Write("new"); });

  EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, mode);
}

TEST(SafeFile, ReplacesTheFileALinkPointsToAndKeepsTheLink) {
  TScratchDir dir;
  const fs::path real = dir.File("real.csv");
  const fs::path link = dir.File("link.csv");
  WriteBytes(real, OldContent);
  std::error_code noLinks;
  fs::create_symlink(real, link, noLinks);
  if (noLinks)
    GTEST_SKIP() << "no symbolic links here: " << noLinks.message();

  ReplaceFile(link, [](TOutput &out) { out.Write("new"); });

  // symlink_status looks at the link itself, where status would follow it to real.csv. A rename
  // straight onto the link would have put a plain file in its place.
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  EXPECT_EQ(ReadBytes(real), "new");
  // The extra parentheses keep the macro from taking the comma between the two names as the end of
  // an argument.
  EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"link.csv", "real.csv"}));
}

// A device that fails after some bytes: the old file must come through
// untouched wherever the failure strikes, with nothing left beside it.
struct TFailureCase {
  std::string Name;
  std::size_t ContentSize;
  std::uintmax_t FailAfter;
};

void PrintTo(const TFailureCase &c, std::ostream *os) {
  *os << c.Name;
}

class SafeFileFailure : public ::testing::TestWithParam<TFailureCase> {};

TEST_P(SafeFileFailure, LeavesTheOldFileAsItWasAndReportsTheError) {
  const TFailureCase &c = GetParam();
  TScratchDir dir;
  const fs::path target = dir.File("list.pls");
  WriteBytes(target, OldContent);
  const std::string content = Content(c.ContentSize);

  try {
    ReplaceFile(
        target, [&](TOutput &out) { WriteInPieces(out, content); },
        TSafeFileOptions{.FailAfterBytes = c.FailAfter});
    FAIL() << "the save succeeded";
  } catch (const TExportError &error) {
    // Both sides are error codes, so value and category must match; a code of the system category
    // would not compare equal.
    EXPECT_EQ(error.Code(), std::error_code(ENOSPC, std::generic_category()));
    EXPECT_EQ(std::string(error.what()),
              "Cannot write file " + target.string() + ": " + error.Code().message());
  }
  EXPECT_EQ(ReadBytes(target), OldContent);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list.pls"});
}

// With pieces of 1000 bytes, a limit of 2500 falls inside the third piece; 4999 is one byte short
// of the 5000 to be written.
INSTANTIATE_TEST_SUITE_P(Positions, SafeFileFailure,
                         ::testing::Values(TFailureCase{"AtTheFirstByte", 5000, 0},
                                           TFailureCase{"Midway", 5000, 2500},
                                           TFailureCase{"AtTheLastByte", 5000, 4999},
                                           // Larger than the write buffer: fails during the writes,
                                           // not only when the file is committed.
                                           TFailureCase{"MidwayThroughALargeFile", 300000, 150000},
                                           // Flushed by a thread while it is written.
                                           TFailureCase{"MidwayThroughAFileFlushedMeanwhile",
                                                        TBackgroundSync::Stretch + 500000,
                                                        TBackgroundSync::Stretch + 250000}),
                         [](const auto &info) { return info.param.Name; });

// The same 5000 bytes fail with a limit of 4999: the limit counts the bytes that fit, so equality
// is still success.
TEST(SafeFile, ALimitThatTheContentReachesExactlyStillSucceeds) {
  TScratchDir dir;
  const fs::path target = dir.File("list.pls");
  const std::string content = Content(5000);

  ReplaceFile(
      target, [&](TOutput &out) { WriteInPieces(out, content); },
      TSafeFileOptions{.FailAfterBytes = content.size()});

  EXPECT_EQ(ReadBytes(target), content);
}

TEST(SafeFile, AnErrorOfTheCallerMidwayLeavesTheOldFileAndPropagates) {
  TScratchDir dir;
  const fs::path target = dir.File("list.csv");
  WriteBytes(target, OldContent);

  // The exception must arrive with its own type: were it wrapped in a TExportError, this would
  // fail. By then 200000 bytes were handed over, and none may reach the target.
  EXPECT_THROW(ReplaceFile(target,
                           [](TOutput &out) {
                             WriteInPieces(out, Content(200000));
                             throw std::out_of_range("no such row");
                           }),
               std::out_of_range);
  EXPECT_EQ(ReadBytes(target), OldContent);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list.csv"});
}

TEST(SafeFile, AFileThatCannotBeCreatedNamesItsPath) {
  TScratchDir dir;
  fs::create_directory(dir.File("folder.csv"));
  // The first has no parent folder, the second is a name already taken by a folder.
  const std::vector<fs::path> targets = {dir.File("missing") / "list.pls", dir.File("folder.csv")};

  for (const fs::path &target : targets) {
    SCOPED_TRACE(target.string());
    try {
      ReplaceFile(target, [](TOutput &out) { out.Write("new"); });
      ADD_FAILURE() << "the save succeeded";
    } catch (const TExportError &error) {
      EXPECT_EQ(std::string(error.what()), "Cannot create file " + target.string());
      // The two causes may give different codes, so the check is only that one is set.
      EXPECT_TRUE(error.Code());
    }
  }
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder.csv"});
  EXPECT_TRUE(fs::is_empty(dir.File("folder.csv")));
}

// Windows names files in UTF-16: a name must reach the system as wide
// characters, never through the ANSI code page, which has no "Ž" (and turns
// the UTF-8 bytes of "ä" into two other letters).
TEST(SafeFile, NamesWithLettersBeyondAscii) {
  TScratchDir dir;
  const fs::path folder = dir.Path() / u8"M\u00E4kel\u00E4 \u017Dilina";
  ASSERT_TRUE(fs::create_directory(folder));
  const fs::path target = folder / u8"Sp\u00E4her \u017D.csv";

  ReplaceFile(target, [](TOutput &out) { out.Write("first"); });
  // The first save creates the file and the second replaces it, so the name passes through both
  // ways.
  ReplaceFile(target, [](TOutput &out) { out.Write("second"); });

  EXPECT_EQ(ReadBytes(target), "second");
  std::vector<std::string> names;
  for (const auto &entry : fs::directory_iterator(folder))
    names.push_back(Utf8(entry.path().filename()));
  // The expected name is a narrow literal, so it equals the UTF-8 from Utf8 only if the compiler's
  // execution character set is UTF-8.
  EXPECT_EQ(names, std::vector<std::string>{"Sp\u00E4her \u017D.csv"});

  const fs::path missing = dir.Path() / u8"\u017Dadna" / "list.csv";
  try {
    ReplaceFile(missing, [](TOutput &out) { out.Write("new"); });
    ADD_FAILURE() << "the save succeeded";
  } catch (const TExportError &error) {
    EXPECT_EQ(std::string(error.what()), "Cannot create file " + Utf8(missing));
  }
}

// Permissions do not stop everyone (see the fixture), so these two run only
// where they do; the injected failures above cover the same guarantee
// everywhere.
TEST(SafeFile, AReadOnlyFolderKeepsTheOldFile) {
  if (const std::string why = PermissionsIgnored(true); !why.empty())
    GTEST_SKIP() << why;
  TScratchDir dir;
  const fs::path target = dir.File("list.pls");
  WriteBytes(target, OldContent);
  // The folder is 0500 now: its files can be read, but no name can be added, renamed or removed.
  fs::permissions(dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);

  EXPECT_THROW(ReplaceFile(target, [](TOutput &out) { out.Write("new"); }), TExportError);

  fs::permissions(dir.Path(), fs::perms::owner_all);
  EXPECT_EQ(ReadBytes(target), OldContent);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list.pls"});
}

TEST(SafeFile, AReadOnlyFileIsNotReplaced) {
  if (const std::string why = PermissionsIgnored(false); !why.empty())
    GTEST_SKIP() << why;
  TScratchDir dir;
  const fs::path target = dir.File("list.pls");
  WriteBytes(target, OldContent);
  // On POSIX a rename needs write permission on the folder, not on the file, so the system alone
  // would let this 0400 file be replaced; the refusal has to come from ReplaceFile.
  fs::permissions(target, fs::perms::owner_read);

  EXPECT_THROW(ReplaceFile(target, [](TOutput &out) { out.Write("new"); }), TExportError);

  EXPECT_EQ(ReadBytes(target), OldContent);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"list.pls"});
}

} // namespace
} // namespace talvoran::testing
