/*
 * Connects the profile's popups with the game tutorial. The command registers the service as a
 * source of keywords in the services step, and AddKeys then reads the popup flags from the profile
 * system and the start level from the automatic display.
 */
#pragma once

#include "game/features/common/gametutorial/IGameTutorialActiveTutorialProvider.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "game/features/player/profile/ProfileAutoDisplay.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::Profile {

/// "[profile-creation-popup]" and "[profile-popup]" while those popups come in, and "[profile-available]" with
/// either from the profile's level on.
class ProfileTutorialService final : public GameTutorial::IGameTutorialActiveTutorialKeysProvider {
public:
    static constexpr auto CreationPopupKey = "[profile-creation-popup]";
    static constexpr auto ProfilePopupKey = "[profile-popup]";
    static constexpr auto AvailableKey = "[profile-available]";

    ProfileTutorialService(IProfileSystem& system, IProfileAutoDisplayService& display)
        : m_System(system), m_Display(display)
    {
    }

    // Only appends, so keywords already in the list are kept.
    void AddKeys(int currentLevel, std::vector<std::string>& keywords) override;

private:
    IProfileSystem& m_System;
    IProfileAutoDisplayService& m_Display;
};

// Needs the bindings of IProfileSystem and IProfileAutoDisplayService, which ProfileInitCommand
// makes, because resolving the service asks for both.
class ProfileTutorialInitCommand final : public BaseFeatureInitCommand {
public:
    explicit ProfileTutorialInitCommand(GameTutorial::IGameTutorialActiveTutorialProvider& tutorials)
        : m_Tutorials(tutorials)
    {
    }

private:
    void BindDependencies() override { Bind<ProfileTutorialService>().To<ProfileTutorialService>(); }
    Task<> InitServices() override
    {
        // BindDependencies has to run first, as it is what makes the service known to the
        // container.
        m_Tutorials.AddKeysProvider(Resolve<ProfileTutorialService>());
        return {};
    }

    GameTutorial::IGameTutorialActiveTutorialProvider& m_Tutorials;
};

} // namespace Features::Profile
