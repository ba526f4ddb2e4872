/*
 * Tests the file helpers, the line recorders and the digests. The file tests work in the
 * persistent and hosted data folders, and some count the entries there, so that a leftover
 * temporary file fails them. Recorders are checked through what they read back, digests against
 * fixed values and a second implementation.
 */
#include "engine/device/Files.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Digests.h"
#include "engine/device/JsonLinesRecorder.h"
#include "engine/device/Vibrator.h"
#include "support/RuleTest.h"

#include <sys/stat.h>

namespace Testing {
namespace {

using FilesTest = RuleTest;

TEST_F(FilesTest, ANameNeverLeavesItsFolder)
{
    EXPECT_EQ(Files::Inside("/data", "Levels/v1/../v2/7.json"), "/data/Levels/v2/7.json");
    EXPECT_EQ(Files::Inside("/data", "..hidden"), "/data/..hidden");
    // These are empty, absolute, climb out, name the folder itself or hold a zero byte. The last
    // is given its length of 4, since the string would otherwise end at the zero byte and repeat
    // `..`.
    for (const std::string& name :
        std::vector<std::string>{"", ".", "..", "../x", "a/../../x", "a/..", "/etc/passwd", {"..\0x", 4}})
        EXPECT_THROW(Files::Inside("/data", name), ArgumentException) << name;
}

TEST_F(FilesTest, AWriteReplacesTheFileAndLeavesNothingBeside)
{
    const auto folder = DataFolder::Persistent() / "new";
    Files::Write(folder / "file", "a long first text");
    Files::Write(folder / "file", "");
    EXPECT_EQ(Files::Read(folder / "file"), "");
    EXPECT_EQ(Files::Read(folder), std::nullopt);
    EXPECT_THROW(Files::Write(folder, "over a folder"), IOException);
    // The two are the folder `new` and its `file`; a temporary file left beside it would be a
    // third.
    EXPECT_EQ(std::ranges::distance(std::filesystem::recursive_directory_iterator(DataFolder::Persistent())), 2);
}

TEST_F(FilesTest, AnAppendMakesMissingFoldersAndStopsAtItsLimit)
{
    const auto file = DataFolder::Persistent() / "a" / "b" / "record.jsonl";
    Files::Append(file, "one\n");
    Files::Append(file, "two\n");
    EXPECT_EQ(Files::Read(file), "one\ntwo\n");
    EXPECT_THROW(Files::Append(file / "under a file", "x"), IOException);

    // A full file is left as it is; an empty one takes even what is longer than the limit.
    EXPECT_FALSE(Files::AppendWithin(file, "three\n", 10));
    // The file holds 8 bytes and the line adds 6: 14 is over a limit of 10 but just within one of
    // 14.
    EXPECT_TRUE(Files::AppendWithin(file, "three\n", 14));
    EXPECT_EQ(Files::Read(file), "one\ntwo\nthree\n");
    const auto empty = DataFolder::Persistent() / "empty.jsonl";
    EXPECT_TRUE(Files::AppendWithin(empty, "a long line\n", 4));
    EXPECT_EQ(Files::Read(empty), "a long line\n");
}

TEST_F(FilesTest, AWriteOfWhatTheFileHoldsLeavesItAsItIs)
{
    namespace fs = std::filesystem;
    const auto file = DataFolder::Persistent() / "kept.json";
    const auto identity = [&file] {
        struct stat status{};
        ::stat(file.c_str(), &status);
        return std::pair(status.st_ino, status.st_mode & 0777);
    };
    Files::Write(file, "same");
    ::chmod(file.c_str(), 0644);
    const auto first = identity();
    Files::Write(file, "same");
    Files::WriteWithoutWaiting(file, "same");
    EXPECT_EQ(identity(), first);

    // Another content of the same size, or the same one for a secret that others could read, is written.
    Files::Write(file, "sane");
    EXPECT_EQ(Files::Read(file), "sane");
    EXPECT_NE(identity().first, first.first);
    Files::WritePrivate(file, "sane");
    EXPECT_EQ(identity().second, 0600u);
    Files::WriteWithoutWaiting(file, "another");
    EXPECT_EQ(Files::Read(file), "another");
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(DataFolder::Persistent())), 1);
}

TEST_F(FilesTest, AReadHoldsEveryByteEvenOfAFileWhoseSizeIsNotKnownAhead)
{
    const auto file = DataFolder::Persistent() / "bytes";
    // The explicit length of 11 keeps the zero byte and what follows it; the line end must come
    // back untranslated.
    const std::string bytes = std::string("zero\0byte\r\n", 11) + std::string(100'000, 'x');
    Files::Write(file, bytes);
    EXPECT_EQ(Files::Read(file), bytes);
    // The system's own files report no size.
    const auto status = Files::Read("/proc/self/status");
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->starts_with("Name:")) << *status;
    EXPECT_NE(status->find("VmRSS:"), std::string::npos);
}

TEST_F(FilesTest, ARecorderHandsOverItsLinesOldestFirstAsTheyWereWritten)
{
    // The old file ends without a line break, yet its `b` must not run into the `c` of the newer
    // file. The empty line and the carriage return count as content, and one line is longer than
    // 64 KiB.
    Files::Write(DataFolder::Hosted() / "sample.old.jsonl", "a\n\nb");
    Files::Write(DataFolder::Hosted() / "sample.jsonl", std::string("c\r\n", 3) + std::string(70'000, 'd') + "\ne\n");
    std::vector<std::string> lines;
    JsonLinesRecorder("sample").ForEachLine([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b", "c\r", std::string(70'000, 'd'), "e"}));

    lines.clear();
    JsonLinesRecorder("missing").ForEachLine([&](std::string_view line) { lines.emplace_back(line); });
    EXPECT_TRUE(lines.empty());
}

TEST_F(FilesTest, ARecorderKeepsTheLatestLinesWithinItsCap)
{
    const JsonLinesRecorder recorder("sample", 500);
    int moves = 0;
    for (int number = 0; number < 100; ++number) {
        const bool hasMoved = recorder.Record(Json::Object({{"number", number}}));
        moves += hasMoved ? 1 : 0;
        // What moved to the old file is all that was read before and no more: the newest line is in the new one.
        if (hasMoved)
            EXPECT_EQ(recorder.ReadAll().back()["number"].AsInt(), number);
    }
    EXPECT_GT(moves, 5);

    const auto entries = recorder.ReadAll();
    ASSERT_GT(entries.size(), 10u);
    // With 12 entries left, the first must be number 88: lines are lost from the front alone.
    EXPECT_EQ(entries.front()["number"].AsInt(), 100 - std::ssize(entries));
    EXPECT_EQ(entries.back().Dump(), R"({"time":"2026-01-05T10:00:00Z","number":99})");
    for (const auto& file : std::filesystem::directory_iterator(DataFolder::Hosted()))
        EXPECT_LE(file.file_size(), 500u);
}

// The vibrator's record is there before the first pulse, empty, which reads as no pulses, and a pulse is a line of
// it; an entry that comes while the open is under way is kept, and a sealed folder is left as it is.
TEST_F(FilesTest, ARecordOpenedAheadIsThereEmptyAndTakesTheEntriesThatRaceItsOpen)
{
    const auto folder = DataFolder::Hosted();
    {
        // Leaving the scope destroys the vibrator, whose thread member joins, so the open is over
        // before the next check.
        const Vibrator vibrator;
    }
    EXPECT_EQ(Files::Read(folder / "haptics.jsonl"), "");
    EXPECT_TRUE(JsonLinesRecorder("haptics").ReadAll().empty());
    Vibrator().VibrateOneShot(50, 128);
    EXPECT_EQ(Files::Read(folder / "haptics.jsonl"),
        R"({"time":"2026-01-05T10:00:00Z","call":"oneShot","milliseconds":50,"amplitude":128})"
        "\n");

    // A new name in each round makes the open start without a file, and twenty rounds give the
    // race with `Record` a chance to fall either way.
    for (int round = 0; round < 20; ++round) {
        const JsonLinesRecorder recorder(Format("race{0}", round));
        const std::jthread opening = recorder.OpenBeside();
        recorder.Record(Json::Object({{"round", round}}));
        ASSERT_EQ(recorder.ReadAll().size(), 1u);
    }

    Files::Seal(folder);
    // Joined at once, as the check below must not run before the open is over.
    JsonLinesRecorder("sealed").OpenBeside().join();
    EXPECT_FALSE(std::filesystem::exists(folder / "sealed.jsonl"));
}

TEST_F(FilesTest, AKeptFileWritesWhereItsNameLeadsAfterTheFileWasRemovedOrReplaced)
{
    namespace fs = std::filesystem;
    const auto folder = DataFolder::Persistent() / "kept";
    // One object is kept over the steps that follow: its next write must reach the file that the
    // name leads to now, be the old one removed, replaced or gone with its folder.
    Files::KeptFile file(folder / "record");
    file.Write("one\n");
    file.Write("two\n");
    EXPECT_EQ(Files::Read(folder / "record"), "one\ntwo\n");
    fs::remove(folder / "record");
    file.Write("three\n");
    EXPECT_EQ(Files::Read(folder / "record"), "three\n");
    Files::Write(folder / "record", "replaced\n");
    file.Write("four\n");
    EXPECT_EQ(Files::Read(folder / "record"), "replaced\nfour\n");
    // As a killed game's folder is put back from a copy.
    fs::remove_all(folder);
    file.Write("five\n");
    EXPECT_EQ(Files::Read(folder / "record"), "five\n");
    // 5 bytes are there and 4 more would make 9, one over the limit.
    EXPECT_FALSE(file.WriteWithin("six\n", 8));
    EXPECT_EQ(Files::Read(folder / "record"), "five\n");

    // With `AtStart` a write goes over the earlier text instead of after it. The padding makes
    // both texts 5 bytes long, so nothing of the 10 shows behind the 9.
    Files::KeptFile count(folder / "count", Files::KeptFile::Writes::AtStart);
    count.Write("  10\n");
    count.Write("   9\n");
    EXPECT_EQ(Files::Read(folder / "count"), "   9\n");
    fs::remove(folder / "count");
    count.Write("  11\n");
    EXPECT_EQ(Files::Read(folder / "count"), "  11\n");
}

TEST_F(FilesTest, RecordersOfOneFileKeepTheLatestLinesInOrderAsEitherMovesItToTheOldOne)
{
    const JsonLinesRecorder first("sample", 300);
    const JsonLinesRecorder second("sample", 300);
    // The first recorder writes every third number and the second the others, so each has to go on
    // after lines that the other added.
    for (int number = 0; number < 60; ++number)
        (number % 3 == 0 ? first : second).Record(Json::Object({{"number", number}}));
    const auto entries = first.ReadAll();
    ASSERT_GT(entries.size(), 5u);
    // With 12 entries the numbers must run from 48 to 59, with no gap, no repeat and none out of
    // order.
    for (std::size_t index = 0; index < entries.size(); ++index)
        EXPECT_EQ(entries[index]["number"].AsInt(), 60 - std::ssize(entries) + static_cast<std::ptrdiff_t>(index));
}

TEST(DigestsTest, DigestsAndBase64MatchThePublishedVectors)
{
    // Short, and as long as the padding takes a block of its own or more than one.
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
        "57edf4a22be3c955ac49da2e2107b67a");
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes leave no room in a block of 64 for the 9 that the padding needs at least, so a
    // second block follows.
    EXPECT_EQ(Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
        "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(
        Sha256Hex(
            "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmnopqrst"
            "nopqrstu"),
        "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1");
    for (const auto& [bytes, text] : OrderedMap<std::string, std::string>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Padding that is left out, misplaced or alone, a sign outside the alphabet, and blanks are
    // refused rather than skipped.
    for (const char* text : {"Zg", "Z=g=", "====", "Zm9!", "    "})
        EXPECT_EQ(FromBase64(text), std::nullopt) << text;
    EXPECT_THAT(
        NewGuid(), ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(DigestsTest, TheProcessorsSha256IsThePortableOneAtEveryLength)
{
    // Every length of one to four blocks with their padding, and a long message, of bytes of every value.
    std::string bytes;
    // One by one up to 260, just past the 256 bytes of four blocks, then in steps of 37.
    for (std::size_t length = 0; length <= 1000; length += length < 260 ? 1 : 37) {
        // As 167 is odd, 256 bytes in a row take 256 different values. The message grows from the
        // last round's instead of being built anew.
        while (bytes.size() < length)
            bytes += static_cast<char>((bytes.size() * 167 + 13) % 256);
        EXPECT_EQ(Sha256Hex(bytes), Sha256HexInPortableCode(bytes)) << length;
    }
    // A known digest pins the portable code too; the loop alone would pass if both were wrong
    // alike.
    EXPECT_EQ(Sha256HexInPortableCode("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

} // namespace
} // namespace Testing
