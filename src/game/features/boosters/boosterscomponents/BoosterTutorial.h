/*
 * Ties a booster's tutorial to the level that unlocks the booster. The start command binds the
 * service under its own type as well as `Contract`, registers it as a provider of tutorial
 * keywords and then lets `CheckAvailability` settle the case of a player who is already further
 * on. After that, the flag behind `SetIsCanShowTutorial` decides whether `AddKeys` adds the
 * keyword.
 */
#pragma once

#include "game/features/boosters/boosterscomponents/IBoosterService.h"
#include "game/features/common/gametutorial/IGameTutorialActiveTutorialProvider.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::BoostersComponents {

/// `Contract` is a booster's own `IBoosterTutorialService`. The keyword is the tutorial's id in brackets.
template <class Contract>
class BoosterTutorialService final : public Contract, public GameTutorial::IGameTutorialActiveTutorialKeysProvider {
public:
    BoosterTutorialService(std::string tutorialId, IBoosterService& booster,
        UserProgress::IUserProgressService& progress, GameTutorial::Tutorial::ITutorialService& tutorials)
        : m_TutorialId(std::move(tutorialId)), m_Booster(booster), m_Progress(progress), m_Tutorials(tutorials)
    {
    }

    bool IsCanShowTutorial() const override { return m_IsCanShowTutorial; }
    void SetIsCanShowTutorial(bool canShow) override { m_IsCanShowTutorial = canShow; }
    bool IsOpenAtThisLvl() const override { return m_Progress.GetLevel() == UnlockLevel(); }

    void CheckAvailability() override
    {
        // With a minimum level of 2 the tutorial belongs to level 3: a player on level 3 keeps it,
        // and one on level 4 has it recorded as passed, unless it already is.
        if (m_Progress.GetLevel() > UnlockLevel() && !m_Tutorials.IsTutorialPassed(m_TutorialId))
            m_Tutorials.RecordTutorialPassed(m_TutorialId);
    }

    void AddKeys(int, std::vector<std::string>& keywords) override
    {
        if (m_IsCanShowTutorial)
            keywords.push_back("[" + m_TutorialId + "]");
    }

private:
    // Widened before the addition, so that the largest `int` as minimum level does not overflow.
    std::int64_t UnlockLevel() const { return std::int64_t{m_Booster.GetMinLevel()} + 1; }

    const std::string m_TutorialId;
    IBoosterService& m_Booster;
    UserProgress::IUserProgressService& m_Progress;
    GameTutorial::Tutorial::ITutorialService& m_Tutorials;
    // Kept in memory only, so it starts as false with each new service.
    bool m_IsCanShowTutorial = false;
};

/// Starts the tutorial service `Contract` of the booster whose service is `Booster`.
template <class Contract, class Booster>
class BoosterTutorialInitCommand : public BaseFeatureInitCommand {
protected:
    virtual std::string TutorialId() const = 0;

private:
    using Service = BoosterTutorialService<Contract>;

    void BindDependencies() final
    {
        // The booster's own service must be bound by now, since it is resolved here to be handed
        // to the tutorial.
        IBoosterService& booster = Resolve<Booster>();
        Bind<Service, Contract>().ToSelf(TutorialId(), booster);
    }

    Task<> InitServices() final
    {
        auto& service = Resolve<Service>();
        Resolve<GameTutorial::IGameTutorialActiveTutorialProvider>().AddKeysProvider(service);
        service.CheckAvailability();
        return {};
    }
};

} // namespace Features::BoostersComponents
