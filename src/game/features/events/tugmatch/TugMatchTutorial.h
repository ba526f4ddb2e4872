/*
 * Offers the event's tutorial keyword to the game tutorial system while `IsCanShowTutorial` is on.
 * The init command binds the service and registers it as a keys provider, and from then on the
 * flag alone decides whether `AddKeys` contributes anything.
 */
#pragma once

#include "game/features/common/gametutorial/IGameTutorialActiveTutorialProvider.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::TugMatch {

inline constexpr char TugMatchTutorialKeyword[] = "[TugMatch]";

/// Holds the tutorial's keyword while the progress page's tutorial may show.
class ITugMatchTutorialService : public GameTutorial::IGameTutorialActiveTutorialKeysProvider {
public:
    bool IsCanShowTutorial = false;
};

class TugMatchTutorialService final : public ITugMatchTutorialService {
public:
    void AddKeys(int, std::vector<std::string>& keywords) override
    {
        // The flag is read at each call, so switching it needs no new registration.
        if (IsCanShowTutorial)
            keywords.emplace_back(TugMatchTutorialKeyword);
    }
};

class TugMatchTutorialInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<ITugMatchTutorialService>().To<TugMatchTutorialService>(); }
    Task<> InitServices() override
    {
        Resolve<GameTutorial::IGameTutorialActiveTutorialProvider>().AddKeysProvider(
            Resolve<ITugMatchTutorialService>());
        return {};
    }
};

} // namespace Features::TugMatch
