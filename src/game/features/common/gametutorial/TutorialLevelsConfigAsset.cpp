/*
 * Turns tutorials as written in assets into the objects that the tutorial service runs. Load reads
 * the main asset and appends the tutorials found in its folder; GetLevels then converts the tree
 * downwards, from levels to stages to their decorations, participants and finish conditions. Each
 * conversion makes new objects and leaves the asset as it was, so it can be repeated.
 */
#include "game/features/common/gametutorial/TutorialLevelsConfigAsset.h"

#include "engine/core/Resources.h"

namespace Features::GameTutorial {
namespace {

// Calls the given getter on each asset. The results keep the order of the input, which matters for
// stages, since they play in turn, and for levels, since their order is their priority.
template <class Asset, class Built>
std::vector<Built> BuildAll(const std::vector<Asset>& assets, Built (Asset::*build)() const)
{
    std::vector<Built> built;
    for (const Asset& asset : assets)
        built.push_back((asset.*build)());
    return built;
}

} // namespace

Tutorial::TutorialElementPtr TutorialDecorationAsset::GetGraphicElement() const
{
    return std::make_shared<GameTutorialGraphicElement>(m_ElementId, m_Location, m_Decoration);
}

std::shared_ptr<const Tutorial::ITutorialParticipantSpecification> TutorialParticipantSpecificationAsset::
    GetSpecification() const
{
    return std::make_shared<GameTutorialParticipantSpecification>(m_Id, m_HideBeforeAnimation);
}

// Checks from top to bottom and returns at the first setting given: a click together with a time
// of 1 builds the click condition, and the time is dropped.
std::shared_ptr<const Tutorial::ITutorialStageFinishCondition> TutorialLevelStageFinishConditionAsset::
    GetFinishCondition() const
{
    // Must precede the plain click test, which would also accept this pair.
    // m_ForceFinishOnAnyClick without m_FinishOnElementClick has no branch of its own.
    if (m_FinishOnElementClick && m_ForceFinishOnAnyClick)
        return std::make_shared<GameTutorialDominoAnyClickCondition>(std::vector{m_ElementToBeClicked});
    if (m_FinishOnElementClick)
        return std::make_shared<GameTutorialDominoClickCondition>(std::vector{m_ElementToBeClicked});
    if (m_AutoTerminationTime > 0)
        return std::make_shared<Tutorial::TutorialStageTimeFinishCondition>(m_AutoTerminationTime);
    if (!m_FinishEvents.empty())
        return std::make_shared<GameTutorialEventFinishCondition>(m_FinishEvents);
    if (m_DominoesInHandToPass >= 1)
        return std::make_shared<GameTutorialDominoesInHandCondition>(m_DominoesInHandToPass);
    if (m_GameNotLost)
        return std::make_shared<GameTutorialGameNotLostCondition>();
    return std::make_shared<Tutorial::TutorialStageAnyClickFinishCondition>();
}

// m_Description becomes the id by which observers and screens recognise the stage. The designated
// initializers must follow the order of Data's members.
Tutorial::TutorialStagePtr TutorialLevelStageAsset::GetStageConfig() const
{
    return std::make_shared<GameTutorialLevelStage>(GameTutorialLevelStage::Data{
        .Id = m_Description,
        .ConcreteTutorialViewId = m_ConcreteTutorialViewId,
        .BackgroundElements = BuildAll(m_BackgroundElements, &TutorialDecorationAsset::GetGraphicElement),
        .Decorations = BuildAll(m_Decorations, &TutorialDecorationAsset::GetGraphicElement),
        .Participants = BuildAll(m_Participants, &TutorialParticipantSpecificationAsset::GetSpecification),
        .HasPointer = m_HasPointer,
        .PointerTemplate = m_PointerTemplate,
        .FinishCondition = m_FinishCondition.GetFinishCondition(),
        .AllowClicksThrough = m_AllowClicksThrough,
        .MarkTutorialAsFinished = m_EarlyFinishTutorial,
    });
}

std::shared_ptr<GameTutorialLevel> TutorialLevelAsset::GetLevelConfig() const
{
    return std::make_shared<GameTutorialLevel>(GameTutorialLevel::Data{
        .Id = m_Id,
        .ActivationLevel = m_AssignedLevelId,
        .GeneralDecorations = BuildAll(m_GeneralDecorations, &TutorialDecorationAsset::GetGraphicElement),
        .GeneralParticipants =
            BuildAll(m_GeneralParticipants, &TutorialParticipantSpecificationAsset::GetSpecification),
        .GeneralPointer = m_GeneralPointer,
        .Stages = BuildAll(m_Stages, &TutorialLevelStageAsset::GetStageConfig),
        .TutorialIdsForceEnding = m_TutorialIdsForceEnding,
        .CheckNextTutorialOnFinish = m_CheckNextTutorialOnFinish,
    });
}

std::optional<TutorialLevelsConfigAsset::LoadResult> TutorialLevelsConfigAsset::Load()
{
    auto asset = Resources::Load<TutorialLevelsConfigAsset>(ConfigPath);
    if (!asset)
        return std::nullopt;
    // Added files go behind the asset's own list, so they come later in priority. An unreadable
    // file makes value() throw here rather than leave its tutorial out.
    for (const std::string& path : Resources::List(ConfigPath))
        asset->m_Configuration.push_back(Deserialize<TutorialLevelAsset>(Resources::ReadText(path).value()));
    return LoadResult{.Levels = asset->GetLevels()};
}

GameTutorialLevels TutorialLevelsConfigAsset::GetLevels() const
{
    return BuildAll(m_Configuration, &TutorialLevelAsset::GetLevelConfig);
}

} // namespace Features::GameTutorial
