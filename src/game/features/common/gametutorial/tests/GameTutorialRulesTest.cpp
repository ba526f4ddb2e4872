/*
 * Checks the tutorial rules that need no screen: how activation strings match, which finish
 * setting wins, and whether the shipped assets are usable. The first two feed small tables of
 * input and expected outcome through the real comparer and deserializer; the last loads the real
 * configuration and walks through its levels and stages.
 */
#include "engine/core/Resources.h"
#include "game/features/common/gametutorial/GameTutorialLevelComparer.h"
#include "game/features/common/gametutorial/TutorialLevelsConfigAsset.h"
#include "support/RuleTest.h"

namespace Features::GameTutorial {
namespace {

using namespace Tutorial;

class GameTutorialRulesTest : public Testing::RuleTest {};

TEST_F(GameTutorialRulesTest, ActivationLevelsMatchByKeywords)
{
    // The active id below holds "[field]" twice. "[field]|[field]" still fails, as two needed
    // keywords meet one distinct part, and "[field]|" fails because its empty second part is
    // needed too.
    const std::pair<const char*, bool> cases[] = {{"12|[field]", true}, {"[field]", true}, {"*", true},
        {"[field]|!3", true}, {"![lobby]", true}, {"12", false}, {"", false}, {"1|[field]", false},
        {"[field]|![CoinsRush]", false}, {"[field]|[field]", false}, {"[field]|", false}};
    GameTutorialLevelComparer comparer;
    for (const auto& [activation, isMatch] : cases)
        EXPECT_EQ(comparer.IsLevelsMatched("12|[field]|[CoinsRush]|[field]", activation), isMatch) << activation;
}

TEST_F(GameTutorialRulesTest, TheFirstFinishSettingCounts)
{
    // Rows with two settings pair neighbours in the chain of checks, so swapping those checks
    // would fail a row.
    const std::pair<const char*, const std::type_info&> cases[] = {
        {R"({"m_FinishOnElementClick": true, "m_ForceFinishOnAnyClick": true})",
            typeid(GameTutorialDominoAnyClickCondition)},
        {R"({"m_FinishOnElementClick": true, "m_AutoTerminationTime": 1})", typeid(GameTutorialDominoClickCondition)},
        {R"({"m_AutoTerminationTime": 1, "m_FinishEvents": [3]})", typeid(TutorialStageTimeFinishCondition)},
        {R"({"m_FinishEvents": [3], "m_DominoesInHandToPass": 1})", typeid(GameTutorialEventFinishCondition)},
        {R"({"m_DominoesInHandToPass": 1, "m_GameNotLost": true})", typeid(GameTutorialDominoesInHandCondition)},
        {R"({"m_GameNotLost": true})", typeid(GameTutorialGameNotLostCondition)},
        {R"({"m_ForceFinishOnAnyClick": true})", typeid(TutorialStageAnyClickFinishCondition)},
    };
    for (const auto& [json, type] : cases) {
        const auto condition = Deserialize<TutorialLevelStageFinishConditionAsset>(json).GetFinishCondition();
        // typeid needs the object, not the pointer, to report the class that was built.
        const auto& built = *condition;
        EXPECT_EQ(typeid(built), type) << json;
    }
}

TEST_F(GameTutorialRulesTest, EveryShippedTutorialCanStartAndHasItsTemplates)
{
    const auto expectTemplates = [](const TutorialElements& elements) {
        for (const TutorialElementPtr& element : elements) {
            const std::string& key = element->Cast<GameTutorialGraphicElement>()->Object().Key();
            EXPECT_TRUE(Resources::Exists(key + ".qml")) << key;
        }
    };
    const GameTutorialLevels levels = TutorialLevelsConfigAsset::Load().value().Levels;
    // With an empty list the loop would check nothing and pass.
    ASSERT_GT(levels.size(), 1);
    for (const auto& level : levels) {
        SCOPED_TRACE(level->Id());
        // Without a bracket, a level such as "12" would be compared with the whole id and never
        // start.
        EXPECT_THAT(level->ActivationLevel(), testing::HasSubstr("["));
        expectTemplates(level->GeneralDecorations());
        for (const TutorialStagePtr& stage : level->Stages()) {
            expectTemplates(stage->BackgroundElements());
            expectTemplates(stage->Decorations());
        }
    }
}

} // namespace
} // namespace Features::GameTutorial
