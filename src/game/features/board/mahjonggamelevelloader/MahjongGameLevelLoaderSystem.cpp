/*
 * Keeps the loading steps sorted and plays them one at a time inside the overlay. ProcessLoader
 * awaits RunStep for each step, which instantiates the step's template under the overlay and then
 * awaits the view found on it.
 */
#include "game/features/board/mahjonggamelevelloader/MahjongGameLevelLoaderSystem.h"

#include "engine/scene/Assets.h"

namespace Features::MahjongGameLevelLoader {

void MahjongGameLevelLoaderSystem::RegisterLoaderParticipant(
    std::shared_ptr<IMahjongGameLevelLoaderParticipant> participant)
{
    if (!participant || std::ranges::count(m_Participants, participant) > 0)
        return;
    m_Participants.push_back(std::move(participant));
    // Stable, so steps of equal order stay in the order of their registration.
    std::ranges::stable_sort(m_Participants, {}, &IMahjongGameLevelLoaderParticipant::Order);
}

Task<> MahjongGameLevelLoaderSystem::ProcessLoader(SceneObject loaderRoot)
{
    loaderRoot.SetActive(true);
    // A copy, because a step registered during an await would change the vector under the loop.
    const auto participants = m_Participants;
    for (const auto& participant : participants)
        co_await RunStep(participant->AssetPath(), loaderRoot);
}

Task<> MahjongGameLevelLoaderSystem::RunStep(std::string assetPath, SceneObject loaderRoot)
{
    Ref<IMahjongGameLevelLoaderParticipantView> view;
    try {
        view =
            (co_await InstantiateAsync(std::move(assetPath), loaderRoot)).Get<IMahjongGameLevelLoaderParticipantView>();
    } catch (const AssetException&) {
        // A level can be played without any of the steps.
    }
    if (!view)
        co_return;

    try {
        // Caught here so that ProcessLoader goes on to the next step.
        co_await view->Participate();
    } catch (const std::exception& error) {
        m_Logger.Error("Exception in participant method: {0}; stack trace: {1}", error.what(), Describe(error));
    }
}

} // namespace Features::MahjongGameLevelLoader
