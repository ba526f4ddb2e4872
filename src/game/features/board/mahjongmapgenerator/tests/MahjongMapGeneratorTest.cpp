/*
 * Pins the generator's boards for fixed seeds. The fixture lays out three small layers; the tests
 * adjust the config, generate, and compare the tiles as a line of initials and faces. They also
 * compare the next value of the random source, so a draw too many or too few shows even when the
 * tiles agree. The last tests cover the order of hooks and requests that cannot be met.
 */
#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/board/mahjonggame/MahjongService.h"
#include "game/features/board/mahjonggamesecrettile/SecretTileFeatureExtension.h"
#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorService.h"
#include "support/RuleTest.h"

namespace Features::MahjongMapGenerator {
namespace {

using namespace MahjongGame;
using Gold = MahjongMapGeneratorGoldPlatesRule;

// An open place: `Id` -1 means no tile yet. The step of 2 equals the size, so neighbours touch
// without overlapping; column 1, row 2 is at (5, 7).
DominoPtr Place(int column, int row, int layer)
{
    return std::make_shared<MahjongDomino>(MahjongDomino{.Id = -1,
        .Type = "None",
        .Size = {2, 2},
        .Position = {3 + 2 * column, 3 + 2 * row},
        .Weight = 1,
        .LayerId = layer});
}

// Four places outside the map. The generator fills them through shared pointers, so a test can
// read the faces back from `Tiles`.
struct Queue final : IMapDominoesExtender {
    DominoList Tiles{Place(0, 0, 0), Place(0, 0, 0), Place(0, 0, 0), Place(0, 0, 0)};

    int Priority() const override { return 0; }
    DominoList GetAdditionalDominoes(const MahjongDominoMap&) override { return Tiles; }
    DominoList GetAdditionalFreeDominoes(const MahjongDominoMap&, int, const std::string&) override
    {
        // Filled places have to drop out, or a later draw could choose one again.
        auto free = Tiles;
        std::erase_if(free, [](const DominoPtr& tile) { return tile->Id != -1; });
        return free;
    }
};

/// The pinned boards come from a separate model of the rules, not from this generator. If one changes, so do
/// the boards of every shipped level.
class MahjongMapGeneratorTest : public Testing::RuleTest {
protected:
    MahjongMapGeneratorTest()
    {
        m_Board.Init(MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
        // Takes one more draw once the board is done; its value depends on how many came before.
        m_Generator.OnMapGenerated.Subscribe(
            this, [this](const auto& random, const auto&) { m_NextDraw = random->Next(); });

        // 12 + 9 + 3 = 24 places: indices 0-11 are layer 0, 12-20 layer 1 and 21-23 layer 2. The
        // tests pick places by these indices.
        const Vector2Int layers[] = {{4, 3}, {3, 3}, {3, 1}};
        for (int layer = 0; layer < 3; ++layer) {
            for (int index = 0; index < layers[layer].x * layers[layer].y; ++index)
                m_Config.Map.Dominoes.push_back(Place(index % layers[layer].x, index / layers[layer].x, layer));
        }
    }

    MahjongDominoMap Generate(const std::string& rules, OrderedMap<std::string, int> faces, int seed)
    {
        // Only rules, faces and seed are replaced; gold rules and layout changes made by a test
        // stay.
        m_Config.Rules = Deserialize<MahjongMapGeneratorRules>(R"({"Rules": {)" + rules + "}}");
        m_Config.UniqIdsMapGenerator = std::move(faces);
        m_Config.Seed = seed;
        return m_Generator.Generate(m_Config);
    }

    /// The initial of each tile's type and its face.
    static std::string Faces(const DominoList& tiles)
    {
        std::vector<std::string> faces;
        // None and Normal share the initial N, so it is the number that tells a filled place from
        // an open one.
        for (const auto& tile : tiles)
            faces.push_back(tile->Id < 0 ? "--" : tile->Type.front() + ToText(tile->Id));
        return Strings::Join(" ", faces);
    }

    // Both ends are included.
    void MakeSecret(int from, int to)
    {
        for (int index = from; index <= to; ++index)
            m_Config.Map.Dominoes[index]->FeatureExtensions.push_back(
                std::make_shared<MahjongGameSecretTile::SecretTileFeatureExtension>());
    }

    MahjongService m_Board;
    MahjongMapGeneratorService m_Generator{m_Board};
    MahjongMapGeneratorConfig m_Config;
    int m_NextDraw = 0;
};

TEST_F(MahjongMapGeneratorTest, ASeedGivesItsBoardAndLeavesTheLayoutAlone)
{
    const auto layout = Serialize(m_Config.Map);

    // 8 sets of three fill all 24 places; the three faces get 3, 3 and 2 sets.
    EXPECT_EQ(Faces(Generate(R"("Normal": {"CombinationCount": 8})", {{"Normal", 3}}, 42).Dominoes),
        "N1 N0 N1 N0 N2 N0 N1 N1 N1 N0 N1 N0 N2 N1 N0 N2 N0 N0 N2 N2 N0 N1 N1 N2");
    EXPECT_EQ(m_NextDraw, 825865714);

    // `INT_MIN` is the one seed whose negation does not fit an int. With 4 sets only 4 of the 10
    // faces appear, and 12 places stay open.
    EXPECT_EQ(Faces(Generate(R"("Normal": {"CombinationCount": 4})", {{"Normal", 10}}, INT_MIN).Dominoes),
        "-- -- -- N1 -- -- -- N2 -- N3 N3 -- -- N0 -- -- N1 N2 N1 N0 N0 -- N2 N3");
    EXPECT_EQ(m_NextDraw, 1476653312);

    EXPECT_EQ(Serialize(m_Config.Map), layout);
}

TEST_F(MahjongMapGeneratorTest, GeneralRulesComeFirstThenGoldThenBoxCapableRulesBySize)
{
    // A set is 2 Simple, 3 Normal or 4 Hard tiles, so the rules place 4 + 9 + 4 = 17, and 3 gold
    // make 20 of 24. The key -1 leaves the layer open. Simple has a face count of 0 and still gets
    // face 0.
    m_Config.GoldPlatesRule = Deserialize<Gold>(R"({"-1": 2, "0": 0, "2": 1})");
    const auto map = Generate(R"("Normal": {"CombinationCount": 3, "Priority": 9},
                                 "Simple": {"CombinationCount": 2, "LayersRule": {"FromLayer": 1}},
                                 "Hard": {"CombinationCount": 1, "IsCanBeInBox": false, "LayersRule": {"FromLayer": 0, "ToLayer": 0}})",
        {{"Normal", 2}, {"Simple", 0}, {"Hard", 5}}, 2024);

    EXPECT_EQ(Faces(map.Dominoes), "N1 H0 N0 N99 -- N0 H0 H0 H0 N1 -- N1 S0 N1 N1 S0 N0 -- S0 -- N1 N99 S0 N99");
    EXPECT_EQ(m_NextDraw, 421078472);
    // Face 99 is gold, and the chest extension belongs on those tiles alone.
    for (const auto& tile : map.Dominoes)
        EXPECT_EQ(tile->TryGetExtension<GoldDominoesChest::GoldDominoesChestDominoFeatureExtension>() != nullptr,
            tile->Id == 99);
}

TEST_F(MahjongMapGeneratorTest, RulesThatPlaceNothingDrawOnlyWhatTheyMust)
{
    // Hard has no face count, Simple asks for no sets, and Unknown places nothing although it has
    // both. Normal starts at a layer that does not exist and falls back to the whole map, so its 6
    // tiles are the only ones.
    const auto map = Generate(R"("Hard": {"CombinationCount": 2, "IsCanBeInBox": false},
                                 "Unknown": {"CombinationCount": 3, "IsCanBeInBox": false},
                                 "Simple": {"CombinationCount": 0, "IsCanBeInBox": false},
                                 "Normal": {"CombinationCount": 2, "IsCanBeInBox": false, "LayersRule": {"FromLayer": 7}})",
        {{"Normal", 2}, {"Simple", 2}, {"Unknown", 3}}, 7);

    EXPECT_EQ(Faces(map.Dominoes), "N1 N0 -- -- -- -- -- -- -- N0 -- -- -- -- -- -- N0 -- -- -- N1 -- -- N1");
    EXPECT_EQ(m_NextDraw, 1836017217);
}

TEST_F(MahjongMapGeneratorTest, TypedSecretAndLargePlacesAreRespected)
{
    for (const int index : {0, 13, 22})
        m_Config.Map.Dominoes[index]->Type = "Hard";
    // With place 0 typed and 1-8 secret, layer 0 has just 9, 10 and 11 left for the three gold
    // tiles. Hard may still use secret places, as 1, 2, 7 and 8 show.
    MakeSecret(1, 8);
    // No longer the standard 2 by 2, so it stays open.
    m_Config.Map.Dominoes[23]->Size = {4, 2};
    m_Config.GoldPlatesRule = Gold{{{0, 3}}};

    const auto map =
        Generate(R"("Normal": {"CombinationCount": 2, "IsCanBeInBox": false, "LayersRule": {"FromLayer": 1}},
                                 "Hard": {"CombinationCount": 2})",
            {{"Normal", 2}, {"Hard", 2}}, 1234567890);

    EXPECT_EQ(Faces(map.Dominoes), "H0 H1 H0 -- -- -- -- H1 H1 N99 N99 N99 N1 H0 -- N0 N0 -- N1 H1 N1 N0 H0 --");
    EXPECT_EQ(m_NextDraw, 1272690165);
}

TEST_F(MahjongMapGeneratorTest, PlacesInBoxesGoOnlyToGoldAndBoxCapableRules)
{
    const auto queue = std::make_shared<Queue>();
    m_Generator.AddMapDominoesExtender(queue);
    // Gold asks for layer 2, yet two of its three tiles land in the queue, whose places say layer
    // 0. Simple may not be in a box, so its four tiles all stay on the map.
    m_Config.GoldPlatesRule = Gold{{{2, 3}}};

    const auto map =
        Generate(R"("Normal": {"CombinationCount": 6}, "Simple": {"CombinationCount": 2, "IsCanBeInBox": false})",
            {{"Normal", 4}, {"Simple", 2}}, 5);

    EXPECT_EQ(Faces(map.Dominoes), "N2 -- N0 S1 N1 -- N2 -- N1 N2 N1 N1 N0 N2 N3 N0 S1 N2 N1 N1 N3 S0 N99 S0");
    EXPECT_EQ(Faces(queue->Tiles), "N99 N3 N99 N2");
    EXPECT_EQ(queue->Tiles[0]->FeatureExtensions.size(), 1u);
    EXPECT_EQ(m_NextDraw, 1894427599);
}

TEST_F(MahjongMapGeneratorTest, HooksRunAroundTheFillingByFallingPriority)
{
    struct Hook final : IGeneratorPreprocessor, IGeneratorPostprocessor {
        Hook(std::string& calls, std::string name, int priority) : Calls(calls), Name(std::move(name)), Rank(priority)
        {
        }
        int Priority() const override { return Rank; }
        void Process(MahjongDominoMap& map, const MahjongMapGeneratorConfig&, Random&) override
        {
            // The 8 sets fill every place, so the first one tells whether the filling has
            // happened.
            Calls += Name + (map.Dominoes[0]->Id < 0 ? ":empty " : ":filled ");
        }
        std::string& Calls;
        std::string Name;
        int Rank;
    };
    std::string calls;
    m_Generator.AddPostprocessor(std::make_shared<Hook>(calls, "a", 1));
    m_Generator.AddPostprocessor(std::make_shared<Hook>(calls, "b", 100));
    m_Generator.AddPostprocessor(std::make_shared<Hook>(calls, "c", 1));
    m_Generator.AddPreprocessor(std::make_shared<Hook>(calls, "d", 0));

    Generate(R"("Normal": {"CombinationCount": 8})", {{"Normal", 3}}, 1);

    // `a` and `c` have equal priority and keep the order they were added in.
    EXPECT_EQ(calls, "d:empty b:filled a:filled c:filled ");
}

TEST_F(MahjongMapGeneratorTest, ImpossibleRequestsFailAtOnce)
{
    EXPECT_THROW(m_Generator.Generate(m_Config), ArgumentException);
    // 9 x 3 = 27 tiles for 24 places.
    EXPECT_THROW(Generate(R"("Normal": {"CombinationCount": 9})", {{"Normal", 3}}, 1), InvalidMapException);
    // 6,000,000,000 tiles do not fit an int, and the request must still fail like a small one. The
    // next request adds the largest possible face count.
    EXPECT_THROW(Generate(R"("Normal": {"CombinationCount": 2000000000})", {{"Normal", 3}}, 1), InvalidMapException);
    EXPECT_THROW(
        Generate(R"("Normal": {"CombinationCount": 2000000000})", {{"Normal", INT_MAX}}, 1), InvalidMapException);

    // The whole of layer 2 becomes secret, which gold may not use, so its draw has no candidate.
    MakeSecret(21, 23);
    m_Config.GoldPlatesRule = Gold{{{2, 1}}};
    EXPECT_THAT([&] { Generate("", {}, 1); }, testing::ThrowsMessage<ArgumentException>("List is empty"));
    EXPECT_EQ(m_NextDraw, 0) << "nobody is told of a failed generation";
}

} // namespace
} // namespace Features::MahjongMapGenerator
