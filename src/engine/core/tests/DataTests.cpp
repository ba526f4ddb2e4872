/*
 * Pins down the data layer by its exact texts: records to and from JSON, the JSON reader, checker
 * and differ, formatting, times, seeded random numbers and resource files. Most tests are tables
 * of input and expected output, with the input streamed into the failure message where the output
 * alone would not identify the case. The tests that use `RuleTest` rely on its clock or on
 * resources; the others call plain functions. A change to an expected text here means that written
 * data or displayed text changes as well.
 */
#include "engine/core/JsonCheck.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "support/RuleTest.h"

namespace Testing {
namespace {

// The uneven values tell a value from a position: Bamboo is written as 40, though it is the third
// name.
enum class Suit { None = -1, Dots, Bamboo = 40 };

struct Piece {
    int Id = 3;
    RECORD(Id)
};

struct Sample : Piece {
    float Ratio = 0.1F;
    double Whole = 2;
    Suit Kind = Suit::Dots;
    std::optional<std::string> Note;
    std::vector<std::shared_ptr<Piece>> Pieces;
    OrderedMap<int, Suit> Suits;
    DateTime When;
    // The base comes first, so `Id` heads the written object. `Odd` is computed from `Id` and has
    // no field to be read into.
    RECORD(Base<Piece>(this), Ratio, As("whole_number", Whole), Kind, Note, Pieces, Suits, When,
        WriteOnly("Odd", Id % 2 == 1))
};

TEST(Record, WritesInDeclaredOrderAndShortestForm)
{
    Sample sample;
    sample.Pieces = {std::make_shared<Piece>(), nullptr};
    // 9 stands before 2 to show that the map keeps the order of insertion and does not sort its
    // keys.
    sample.Suits = {{9, Suit::None}, {2, Suit::Bamboo}};
    EXPECT_EQ(Serialize(sample),
        R"({"Id":3,"Ratio":0.1,"whole_number":2.0,"Kind":0,"Note":null,"Pieces":[{"Id":3},null],"Suits":{"9":-1,"2":40},)"
        R"("When":"0001-01-01T00:00:00","Odd":true})");
}

TEST(Record, ReadingOverlaysDefaultsAndForgivesCase)
{
    // The number comes as a string, two names differ in case, and `Unknown` has no field. `Odd` is
    // passed over when read, so a number in place of a bool does no harm. `Ratio` is absent and
    // keeps its 0.1, and the empty piece keeps its `Id` of 3.
    const auto sample = Deserialize<Sample>(
        R"({"id":"8","KIND":"bamboo","Note":"","Unknown":[1],"Pieces":[{}],"Suits":{"4":-1},"When":"2026-03-01T10:20:30.25Z","Odd":1})");
    EXPECT_EQ(sample.Id, 8);
    EXPECT_EQ(sample.Ratio, 0.1F);
    EXPECT_EQ(sample.Kind, Suit::Bamboo);
    EXPECT_EQ(sample.Note, "");
    EXPECT_EQ(sample.Pieces.at(0)->Id, 3);
    EXPECT_EQ(sample.Suits.at(4), Suit::None);
    EXPECT_EQ(sample.When.ToIso(), "2026-03-01T10:20:30.25Z");
}

TEST(Record, WhatDoesNotFitIsAnError)
{
    // Nested far beyond what the reader accepts; it must end in an exception, not exhaust the
    // stack.
    const std::string deep(100'000, '[');
    for (const std::string text : {"", "[]", R"({"Id":1)", R"({"Id":null})", R"({"Id":1.5})", R"({"Id":4000000000})",
             R"({"Kind":"Winds"})", R"({"Pieces":{}})", R"({"When":"2026-02-30"})", deep.c_str()})
        EXPECT_THROW(Deserialize<Sample>(text), JsonException) << text.substr(0, 40);
}

TEST(Json, AnyTextSurvivesWritingAndReading)
{
    EXPECT_EQ(Json::Parse(Json("a\"\\\n\x01 ü🦊").Dump()), Json("a\"\\\n\x01 ü🦊"));
    // The two bytes begin a four-byte character that never ends; each becomes its own U+FFFD.
    EXPECT_EQ(Json::Parse(Json("cut \xF0\x9F").Dump()), Json("cut \uFFFD\uFFFD"));
    EXPECT_EQ(
        Json::Parse(R"({"a":[1,{}],"b":1e21})").Dump(true), "{\n  \"a\": [\n    1,\n    {}\n  ],\n  \"b\": 1E+21\n}");
}

TEST(Json, ReadsTheGrammarWithCommentsAndRefusesTheRest)
{
    using namespace std::string_literals;
    // 9223372036854775807 is the largest 64-bit integer and stays whole; one more becomes a
    // double. 1e-400 is too small for a double and reads as zero, whereas 1e309, too large, is
    // refused below. Texts with a zero byte need the `s` suffix, since a plain literal would be
    // cut there.
    const std::pair<std::string, std::string> read[] = {
        {"\xEF\xBB\xBF /* a */ [1, // b\n -0, 2.50, 1E2, 9223372036854775807, 9223372036854775808] // c",
            "[1,0,2.5,100.0,9223372036854775807,9.223372036854776E+18]"},
        {R"({"a":1,"b":{"c":[]},"a":2})", R"({"a":2,"b":{"c":[]}})"},
        {R"(["\u00e9\ud83e\udd8a\/\t", "ü", "\u0000"])", "[\"é🦊/\\t\",\"ü\",\"\\u0000\"]"},
        {"1e-400", "0.0"},
        // A zero byte ends the text, and one ends a line's comment.
        {"{\"a\":1}\0{"s, R"({"a":1})"},
        {"1 // x\0\n"s, "1"},
    };
    for (const auto& [text, written] : read) {
        EXPECT_EQ(Json::Parse(text).Dump(), written) << text;
        EXPECT_NE(CheckJson(text), JsonCheck::Malformed) << text;
    }

    // Beyond a few members, repeated names are found by sorting: the first keeps its place, the last its value.
    std::string many = "{";
    // Forty members share twenty names: k3 is written with 3 and again with 23, so it must stay
    // fourth and hold 23.
    for (int i = 0; i < 40; ++i)
        many += Format("\"k{0}\":{1},", i % 20, i);
    // Replaces the comma left after the last member.
    many.back() = '}';
    const Json merged = Json::Parse(many);
    ASSERT_EQ(merged.Size(), 20U);
    EXPECT_EQ(merged.Members()[3].Name, "k3");
    EXPECT_EQ(merged["k3"].AsInt(), 23);

    // 64 levels are the deepest that is read; the list below holds 65 as an error.
    const std::string deepest = std::string(64, '[') + std::string(64, ']');
    EXPECT_EQ(Json::Parse(deepest).Size(), 1U);
    // Among these are halves of surrogate pairs, alone as escapes or encoded as the bytes ED A0
    // 80, a raw control character within a string, and 400 digits, which overflow even a double.
    for (const std::string& text :
        {""s, " "s, "01"s, "1."s, ".5"s, "+1"s, "-"s, "1e"s, "1e309"s, "tru"s, "[1,]"s, "[1 2]"s, R"({"a" 1})"s,
            "{a:1}"s, R"({"a":1,})"s, "1 2"s, R"("\ud83e")"s, R"("\udd8a")"s, R"("\u12")"s, R"("\x")"s, "\"a\x01\""s,
            "\"\xC3\""s, "\"\xED\xA0\x80\""s, "\"open"s, "/* open"s, "/x 1"s, "\0"s, "[1,\0]"s,
            std::string(65, '[') + std::string(65, ']'), std::string(400, '9'), "-" + std::string(400, '9')}) {
        EXPECT_THROW(Json::Parse(text), JsonException) << text;
        EXPECT_EQ(CheckJson(text), JsonCheck::Malformed) << text;
    }
}

TEST(Json, ACheckTakesWhatReadingTakesAndTellsWhatMoreTheTextHas)
{
    using namespace std::string_literals;
    // Comment marks inside a string do not count as decoration, nor does a repeated name. A byte
    // order mark, a comment, or anything after a zero byte does.
    for (const auto& [text, check] : std::initializer_list<std::pair<std::string, JsonCheck>>{
             {R"( {"a": [1, "//", "/*"], "a": {}} )", JsonCheck::Plain}, {"[1,\n2]", JsonCheck::Plain},
             {"\xEF\xBB\xBF[]", JsonCheck::Decorated}, {"[] // end", JsonCheck::Decorated},
             {"[/**/]", JsonCheck::Decorated}, {"[]\0x"s, JsonCheck::Decorated}, {"[", JsonCheck::Malformed}})
        EXPECT_EQ(CheckJson(text), check) << text;

    // The shipped documents, whole and cut short anywhere.
    int documents = 0;
    for (const char* folder : {"Config", "Texts", "Configs"}) {
        for (const std::string& path : Resources::List(folder)) {
            const std::string text = Resources::ReadText(path).value_or("");
            for (std::size_t cut = 0; cut <= 8; ++cut) {
                // Cut 0 takes the whole text; the others take fewer eighths, plus 0 to 2 bytes so
                // that the ends vary. Of 800 bytes, cut 1 keeps 701, cut 2 keeps 602 and cut 8 the
                // first 2. `substr` stops at the end if a short text has fewer.
                const std::string part = text.substr(0, text.size() * (8 - cut) / 8 + (cut == 0 ? 0 : cut % 3));
                // The checker and the reader must agree on every piece, whether or not it happens
                // to be valid.
                EXPECT_EQ(CheckJson(part) != JsonCheck::Malformed, Json::TryParse(part).has_value()) << path << cut;
            }
            ++documents;
        }
    }
    // Without this, an empty listing would let the loops pass with nothing compared.
    EXPECT_GT(documents, 100);
}

TEST(Json, Differences)
{
    // Each row is now, before, difference: "new" comes from the first and "old" from the second.
    // Objects are compared member by member whatever their order. Arrays are compared as sets, so
    // [1,1,2,3] against [2,4] gives new [1,3] and old [4]. 1 and 1.0 count as different, and
    // values of unlike kinds are reported whole.
    const char* cases[][3] = {
        {R"({"a":1,"b":2})", R"({"b":2,"a":1})", "{}"},
        {R"({"d":1,"c":5})", R"({"d":2,"b":2})", R"({"c":{"new":5},"b":{"old":2},"d":{"new":1,"old":2}})"},
        {R"({"x":{"y":1,"z":2}})", R"({"x":{"y":1,"z":3}})", R"({"x":{"z":{"new":2,"old":3}}})"},
        {R"({"l":[1,1,2,3]})", R"({"l":[2,4]})", R"({"l":{"new":[1,3],"old":[4]}})"},
        {R"({"l":[2,1]})", R"({"l":[1,2]})", "{}"},
        {R"({"n":1})", R"({"n":1.0})", R"({"n":{"new":1,"old":1.0}})"},
        {R"({"a":{"b":1}})", R"({"a":[1]})", R"({"a":{"new":{"b":1},"old":[1]}})"},
        {R"({"a":1})", "null", R"({"new":{"a":1},"old":null})"},
    };
    for (const auto& [now, before, diff] : cases)
        EXPECT_EQ(JsonUtils::FindDiff(Json::Parse(now), Json::Parse(before)).Dump(), diff);
}

TEST(Format, NumbersTimesAndPadding)
{
    // `#` shows no digit for zero, so 0 and 0.4 come out empty. Halves round away from zero, 0.25
    // to .3, and -0.001 loses its sign once it rounds to zero. 93784.5 seconds are 1 day, 2 hours,
    // 3 minutes and 4.5 seconds; the 26 hours are passed separately because `mm` and `ss` give
    // only parts of the span.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1}{{{0}}}", true, Suit::Bamboo), "Bamboo{True}"},
        {Format("{0:00}:{1:D2}|{0,3}|{0,-3}|", 7, -5), "07:-05|  7|7  |"},
        {Format("{0:#,##} [{1:#,##}] {0:N0}", 1234567, 0), "1,234,567 [] 1,234,567"},
        {Format("{0:###}% {1:###}% {2:#.#} {3:0.##}", 99.6F, 0.4F, 0.25, 2.0), "100% % .3 2"},
        {Format("{0:F3} {1:F0} {2:F2}", 1.23456, 9.5, -0.001), "1.235 10 0.00"},
        {Format("{0} {1} {2} {3}", 0.1F, 1e15, 100.0, 1.5e-7), "0.1 1E+15 100 1.5E-07"},
        {Format("{1:00}:{00:mm}:{00:ss} {0}", TimeSpan::FromSeconds(93784.5), 26), "26:03:04 1.02:03:04.5000000"},
        {Format("{0:o} {0:R}", DateTime::FromUnixSeconds(951782400)),
            "2000-02-29T00:00:00.0000000Z Tue, 29 Feb 2000 00:00:00 GMT"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);

    // One argument is passed, so {1} is out of range too.
    for (const char* malformed : {"{}", "{1}", "{0", "}", "{a}", "{0,99999999}", "{-1}"})
        EXPECT_THROW(Format(malformed, 1), FormatException) << malformed;
}

using DateTimeTest = RuleTest;

TEST_F(DateTimeTest, OffsetsFollowTheDeviceAndTheRangeIsChecked)
{
    m_Clock.Offset = TimeSpan::FromHours(5.5);
    // 23:00 at -01:00 is midnight UTC on the 6th, which the device's +05:30 shows as 05:30.
    EXPECT_EQ(DateTime::TryParse("2026-01-05T23:00:00-01:00")->ToIso(), "2026-01-06T05:30:00+05:30");
    EXPECT_EQ(Time::LocalNow().ToUniversalTime(), Time::UtcNow());
    // The sign covers the whole span: 1440 + 120 + 3 minutes, negated.
    EXPECT_EQ(TimeSpan::TryParse("-1.02:03")->TotalMinutes(), -1563);
    // A default DateTime is already the earliest one, so a day less leaves the range.
    EXPECT_THROW(DateTime().AddDays(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::FromUnixSeconds(1e300), ArgumentOutOfRangeException);
}

// The records' times: the fraction as far as it has digits, none for a whole second, and the kind's zone.
TEST_F(DateTimeTest, IsoTimesKeepTheFractionsDigitsAndTheZone)
{
    m_Clock.Offset = TimeSpan::FromHours(-3);
    const DateTime second(2026, 12, 31, 23, 59, 58, DateTimeKind::Utc);
    // A second has ten million ticks, so 1,230,000 are .123. Three seconds less one tick after :58
    // crosses into the new year. Only the local kind shows the device's offset; a time without a
    // kind has no zone.
    const std::pair<DateTime, std::string> cases[] = {
        {second, "2026-12-31T23:59:58Z"},
        {second + TimeSpan::FromTicks(1), "2026-12-31T23:59:58.0000001Z"},
        {second + TimeSpan::FromTicks(1'230'000), "2026-12-31T23:59:58.123Z"},
        {second + TimeSpan::FromTicks(TimeSpan::TicksPerSecond * 3 - 1), "2027-01-01T00:00:00.9999999Z"},
        {DateTime(7, 2, 3, 4, 5, 6), "0007-02-03T04:05:06"},
        {DateTime::FromTicks(0), "0001-01-01T00:00:00"},
        {DateTime(9999, 12, 31, 23, 59, 59, DateTimeKind::Local), "9999-12-31T23:59:59-03:00"},
    };
    for (const auto& [when, iso] : cases)
        EXPECT_EQ(when.ToIso(), iso);
}

TEST(Random, SeedsGiveTheirFixedSequences)
{
    // A seed and its negative give the same sequence. The smallest int has no positive
    // counterpart, and must still work: it matches seed 0.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {1559595546, 81, 2}},
        {42, {1434747710, 14, -4}},
        {-42, {1434747710, 14, -4}},
        {2000000000, {224431583, 99, 2}},
        {std::numeric_limits<int>::min(), {1559595546, 81, 2}},
    };
    for (const auto& [seed, expected] : cases) {
        Random random(seed);
        // A braced list is evaluated from left to right, so the three draws come in this order; as
        // arguments of a function call they might not.
        EXPECT_EQ((std::vector{random.Next(), random.Next(100), random.Next(-5, 5)}), expected) << seed;
    }
}

using ResourcesTest = RuleTest;

TEST_F(ResourcesTest, APathNeverLeavesTheFolder)
{
    using namespace std::string_view_literals;
    // The zero byte must not cut a path short to the existing Kit/Theme.qml, so these need `sv`.
    // "Kit" itself is a folder, which does not count as a file.
    for (const std::string_view path : {"../build.ninja"sv, "/etc/passwd"sv, "Kit/../../build.ninja"sv, "Kit/.."sv,
             ".."sv, "Kit/Theme.qml\0x"sv, "Kit"sv}) {
        EXPECT_FALSE(Resources::ReadText(path)) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_FALSE(Resources::Map(path)) << path;
    }
    EXPECT_TRUE(Strings::Contains(Resources::ReadText("Kit/./Theme.qml").value_or(""), "Quicksand"));
}

TEST_F(ResourcesTest, AMappedFileHoldsTheBytesThatAReadGetsWhereverItMoves)
{
    const std::string path = "Sounds/Clips/Click.wav";
    const auto text = Resources::ReadText(path);
    ASSERT_TRUE(text);
    auto mapped = Resources::Map(path);
    ASSERT_TRUE(mapped);
    const std::string_view bytes = mapped->Bytes();
    EXPECT_EQ(bytes, *text);
    // Moving hands over the mapping without copying, so a view taken earlier still points at the
    // same bytes.
    Resources::MappedFile moved = *std::move(mapped);
    EXPECT_EQ(moved.Bytes().data(), bytes.data());
    // `bytes` views the mapping that this assignment replaces, so it is not read from here on.
    moved = Resources::MappedFile("replaced");
    EXPECT_EQ(moved.Bytes(), "replaced");

    Resources::Override(path, "overridden");
    EXPECT_EQ(Resources::Map(path)->Bytes(), "overridden");
    // Overriding with nothing makes the file count as absent, rather than bringing back the one on
    // disk.
    Resources::Override(path, std::nullopt);
    EXPECT_FALSE(Resources::Map(path));
    EXPECT_FALSE(Resources::Map("Sounds/Clips/Absent.wav"));
}

} // namespace
} // namespace Testing
