/*
 * Declares the system that holds the registered loading steps and runs them in sequence.
 */
#pragma once

#include "game/features/board/mahjonggamelevelloader/IMahjongGameLevelLoaderSystem.h"

namespace Features::MahjongGameLevelLoader {

class MahjongGameLevelLoaderSystem final : public IMahjongGameLevelLoaderSystem, public Owner {
public:
    explicit MahjongGameLevelLoaderSystem(Logger logger) : m_Logger(std::move(logger)) {}

    void RegisterLoaderParticipant(std::shared_ptr<IMahjongGameLevelLoaderParticipant> participant) override;
    Task<> ProcessLoader(SceneObject loaderRoot) override;

private:
    // Ends normally when the template fails to load, carries no view, or its view throws a
    // standard exception.
    Task<> RunStep(std::string assetPath, SceneObject loaderRoot);

    Logger m_Logger;
    // Sorted by Order, with no null and no pointer twice.
    std::vector<std::shared_ptr<IMahjongGameLevelLoaderParticipant>> m_Participants;
};

} // namespace Features::MahjongGameLevelLoader
