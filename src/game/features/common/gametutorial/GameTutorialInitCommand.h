/*
 * Adapts the template's tutorial start-up to this game through the base class's hooks.
 */
#pragma once

#include "game/features/common/gametutorial/GameTutorialLevel.h"
#include "kestrel/template/tutorial/BaseTutorialInitCommand.h"

namespace Features::GameTutorial {

class GameTutorialInitCommand : public Tutorial::BaseTutorialInitCommand {
    void BindDependencies() override;
    Task<Tutorial::TutorialLevels> GetTutorialData() override;
    Tutorial::ITutorialActiveLevelProvider& GetLevelProvider() override;
    Tutorial::ITutorialServiceLevelComparer& GetLevelComparer() override;
    void AddServiceProcessors(Tutorial::ITutorialService& service) override;

    // The list is const but the tutorials behind its pointers are not: they are changed in place,
    // so call this before handing them over.
    void ApplyRemoteOverrides(const GameTutorialLevels& levels);
    void ReloadTutorials();
};

} // namespace Features::GameTutorial
