/*
 * These tests pin down the text, JSON, rounding, curve and weighted-pick helpers by calling them
 * directly with small inputs. No game is booted and the cases do not build on one another, so each
 * can be run alone. The random generator is the one piece of shared state, and the test that draws
 * from it seeds it first.
 */
#include "game/foundation/text/text.h"

#include "game/foundation/library/extensions.h"
#include "game/foundation/library/qv_shared_scripts.h"
#include "game/foundation/qv_utility.h"
#include "game/foundation/text/json_records.h"
#include "game/foundation/weighted_pick.h"

#include <gtest/gtest.h>

namespace tobbin {
namespace {

// Halves move away from zero, so 999.5 gains a digit and its separator. A value that rounds to
// zero loses its sign: -0.2 gives "0", not "-0".
TEST(Text, NumbersAreGroupedAndRoundedAwayFromZero) {
    const std::pair<double, const char*> cases[] = {{0, "0"},    {999, "999"},          {999.5, "1,000"},
                                                    {-0.2, "0"}, {-123456, "-123,456"}, {2147483647, "2,147,483,647"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(FormatN0(number), text);
    EXPECT_EQ(FormatN(1234.5, 3), "1,234.500");
    // FormatNumber differs from FormatN0 in that it groups nothing, and it stops a float at seven
    // significant digits.
    EXPECT_EQ(FormatNumber(1.0f / 3), "0.3333333");
    EXPECT_EQ(FormatNumber(12500), "12500");
}

TEST(Text, OnlyAWholeTextInRangeIsANumber) {
    EXPECT_EQ(ParseInt(" +0050 "), 50);
    // The last text is one more than the largest 32-bit int, so overflow counts as a failed parse
    // instead of wrapping round.
    for (const char* bad : {"", "12x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
}

TEST(Text, CommaListsLoseTheirWrapping) {
    EXPECT_EQ(ParseIntList(R"(["2, -5"])"), (std::vector{2, -5}));
    EXPECT_EQ(ParseCommaList("+3,Dorid the Dino"), (std::vector<std::string>{"+3", "Dorid the Dino"}));
    // One empty element spoils the whole list; the result is not {1, 2}.
    EXPECT_TRUE(ParseIntList("1,,2").empty());
    EXPECT_TRUE(ParseCommaList("[]").empty());
}

TEST(Json, ReadsLenientlyAndGivesAbsentNodesForWhatIsMissing) {
    // Stray commas between elements are skipped, while the commas and the bracket inside the
    // quoted text belong to its value.
    const JsonNode root = JsonNode::Parse(R"({"a b":"True", "n":"12",, "list":[,1.50,"x,,]\"",], "f":-2.9,})");
    EXPECT_TRUE(root["a b"].AsBool());
    EXPECT_EQ(root["n"].AsInt(), 12);
    EXPECT_EQ(root["f"].AsInt(), -2);
    // The number is written back as it was read, so 1.50 keeps its trailing zero.
    EXPECT_EQ(root["list"].ToJson(), R"([1.50,"x,,]\""])");
    // The list holds two elements, so index 2 gives an absent node. Looking deeper into that gives
    // another, and AsInt then returns its fallback.
    EXPECT_EQ(root["list"][2]["deeper"].AsInt(7), 7);
    EXPECT_FALSE(root["n"][0]);
}

TEST(Json, RefusesWhatIsNotJson) {
    // Nesting this deep would exhaust the stack of a parser that recursed without a limit, so it
    // has to end in a JsonError as well.
    const std::string bottomless(100000, '[');
    for (const std::string& bad : {std::string(), std::string("{\"a\":"), std::string("<html>"), bottomless}) {
        EXPECT_THROW(JsonNode::Parse(bad), JsonError);
    }
}

TEST(Json, AFeedThatIsNotOneHasNoRecords) {
    EXPECT_EQ(Brisvane::JsonHelper::FromJson<int>(R"({"slots":[4,5]})"), (std::vector{4, 5}));
    for (const char* bad : {"", "[1]", "{\"slots\":3}", "{\"slots\":["}) {
        EXPECT_TRUE(Brisvane::JsonHelper::FromJson<int>(bad).empty()) << bad;
    }
    EXPECT_EQ(JsonHelper::ToJson(std::vector<std::string>{"a\"b"}), R"({"Items":["a\"b"]})");
}

TEST(Utility, Rounds) {
    EXPECT_EQ(QVUtility::RoundFloatToInt(2.5f), 2);
    EXPECT_EQ(QVUtility::RoundFloatToInt(2.500001f), 3);
    EXPECT_EQ(QVUtility::RoundFloatToInt(-2.7f), -2);
    EXPECT_EQ(QVUtility::RoundUp(-2.5f), -2);
    // In hundreds this is 2.5, and the tie goes to the even 2, as it does for 2.5f above.
    EXPECT_EQ(QVUtility::Round(250, -2), 200);
    EXPECT_THROW(QVUtility::Round(1, 16), std::out_of_range);
}

TEST(Utility, BezierPointsLieOnTheCurve) {
    const Vec3 points[] = {{0, 0, 0}, {0, 8, 0}, {8, 8, 0}, {8, 0, 64}};
    // At 0.25 the four points weigh 27/64, 27/64, 9/64 and 1/64, so x = 8 × 10/64 = 1.25, y = 8 ×
    // 36/64 = 4.5 and z = 64/64 = 1.
    EXPECT_LT(glm::distance(QVUtility::Bezier(points, 0.25f), Vec3(1.25f, 4.5f, 1)), 1e-5f);
    EXPECT_LT(glm::distance(QVUtility::Bezier(points, 7), points[3]), 1e-4f);
    EXPECT_EQ(QVUtility::Bezier({}, 0.5f), Vec3());
}

TEST(Utility, ShortensWrapsEscapesAndDigests) {
    EXPECT_EQ(QVUtility::ShortenName("Tobbin Quorvel", 10), "Tobbin Q.");
    EXPECT_EQ(QVUtility::ShortenName("Bartholomew Q", 5), "Barth");
    // The limit counts characters. The ë takes two bytes in UTF-8, and a cut after three bytes
    // would split it.
    EXPECT_EQ(QVUtility::ShortenName("Zoëbartholomew", 3), "Zoë");
    EXPECT_EQ(QVUtility::WordWrap("one two  three\n\nabcdefghi", 7), "one two\nthree\n\nabcdefg\nhi\n");
    EXPECT_EQ(QVUtility::WordWrap("ab cd\n", 3), "ab\ncd\n\n"); // The empty line after the last newline is kept.
    EXPECT_EQ(QVUtility::URLEscape("a=1 é&b=/?"), "a=1%20%C3%A9&b=/?");
    EXPECT_EQ(QVSharedScripts::Utility::URLEscape("http://a b/c:d"), "http://a+b/c%3Ad");
    EXPECT_EQ(QVUtility::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(QVUtility::Md5Sum("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              "d174ab98d277d9f5a5611c2c9f419d9f");
    // 90125 seconds are 25 hours, 2 minutes and 5 seconds; the whole day is dropped from the
    // result.
    EXPECT_EQ(QVUtils::Generic::SecondsToTimeFormat(90125), "01h02m05s");
    EXPECT_EQ(Extensions::Hex("FF000080"), Color::Red.WithAlpha(128.0f / 255));
}

TEST(WeightedPick, FollowsTheWeightsAndNeverPicksZero) {
    struct Item {
        float Chance;
        int picks = 0;
    };
    std::vector<Item> items{{0}, {1}, {0}, {3}};
    Random::Seed(1);
    for (int i = 0; i < 4000; ++i) ++GetRandomFromWeightedList::GetRandomItem(items).picks;
    EXPECT_EQ(items[0].picks + items[2].picks, 0);
    // The last item has 3 of the 4 parts of the weight, so 3000 of 4000 picks are expected. The
    // margin is over four standard deviations, each about 27.
    EXPECT_NEAR(items[3].picks, 3000, 120);
}

TEST(WeightedPick, ADrawOfTheWholeWeightFallsBackToTheFirstItem) {
    struct Item {
        float Chance;
    };
    struct Case {
        std::vector<Item> items;
        float draw;
        int picked;
    };
    // An item is picked when the draw lies below the running total. For {1, 0, 3} the totals are
    // 1, 1 and 4, so a draw of 1 passes the first two and picks index 2. A draw of 10 from {0, 5,
    // 5} lies below no total and falls back to index 0, despite its zero weight.
    for (auto& [items, draw, picked] : std::vector<Case>{
             {{{0}, {5}, {5}}, 0, 1}, {{{0}, {5}, {5}}, 9.99f, 2}, {{{0}, {5}, {5}}, 10, 0}, {{{1}, {0}, {3}}, 1, 2}}) {
        EXPECT_EQ(&GetRandomFromWeightedList::ItemAt(items, draw) - items.data(), picked) << draw;
    }
}

} // namespace
} // namespace tobbin
