/*
 * Declares the tutorial of the first visit, its remote setting and the command that puts it into
 * service. The command binds the interface to its implementation, runs Init() and then hands the
 * service to the active tutorial provider as a source of keywords. Between calls of AddKeys() the
 * service remembers the current screen, the way the lobby was entered and whether the main
 * tutorial is done. These fields live in memory and start afresh with a new service.
 */
#pragma once

#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionSystem.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "game/features/common/gametutorial/IGameTutorialActiveTutorialProvider.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::PaperCutApplicationCollection {

// Sets how the player is led to the collection: Default points to the lobby button once the level
// is reached, NextLoginEntry does so after an entry from the preloader, and ManualEntry waits
// until the player opens the screen.
enum class PaperCutApplicationTutorialAccessType { Default = 0, NextLoginEntry = 1, ManualEntry = 2 };

struct PaperCutApplicationTutorialRemoteConfig {
    // A record that doesn't set the field keeps the Default behaviour.
    PaperCutApplicationTutorialAccessType TutorialAccessType = PaperCutApplicationTutorialAccessType::Default;

    RECORD(TutorialAccessType)
};

// Derives from the keys provider so that the resolved service itself can be passed to
// AddKeysProvider().
class IPaperCutApplicationCollectionTutorialService : public GameTutorial::IGameTutorialActiveTutorialKeysProvider {
public:
    virtual PaperCutApplicationTutorialAccessType TutorialAccessType() const = 0;
    virtual void SetMainTutorialCompleted() = 0;
    virtual void Init() = 0;
};

/// The keywords of the collection's first visit: its lobby button, its screen, the way out and the level button.
class PaperCutApplicationCollectionTutorialService final : public IPaperCutApplicationCollectionTutorialService,
                                                           public Owner {
public:
    static constexpr auto PaperApplicationEnterButtonTutorialKeyword = "[applicationTutorButton]";
    // Given by the first AddKeys() call on the collection screen; the calls after it give the exit
    // keyword, except under ManualEntry, which stays with this one.
    static constexpr auto PaperApplicationTutorialKeyword = "[applicationTutor]";
    static constexpr auto PaperApplicationTutorialExitScene = "[exitScene]";
    static constexpr auto LevelButtonTutorialKeyword = "[levelButton]";

    PaperCutApplicationCollectionTutorialService(Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Platform::Navigator::INavigator& navigator, IPaperCutApplicationCollectionUserService& user,
        IPaperCutApplicationCollectionService& collection, IPaperCutApplicationCollectionSystem& system)
        : m_Config(config), m_Navigator(navigator), m_User(user), m_Collection(collection), m_System(system)
    {
    }

    PaperCutApplicationTutorialAccessType TutorialAccessType() const override;
    // One way: nothing in the service sets it back. From then on AddKeys() may add the level
    // button keyword, if its other conditions hold.
    void SetMainTutorialCompleted() override { m_MainTutorialCompleted = true; }
    void Init() override;
    void AddKeys(int currentLevel, std::vector<std::string>& keywords) override;

private:
    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    IPaperCutApplicationCollectionUserService& m_User;
    IPaperCutApplicationCollectionService& m_Collection;
    IPaperCutApplicationCollectionSystem& m_System;
    bool m_MainTutorialCompleted = false;
    // Whether the last lobby entry that carried a reason came from the preloader.
    bool m_FirstEnter = false;
    bool m_OnCollectionScreen = false;
    // Counts the AddKeys() calls made in a row on the collection screen, not the visits to it.
    int m_ScreenCounter = 0;
    // False until Init() has run, so AddKeys() adds nothing before that. It isn't worked out again
    // later, even when the player buys a step.
    bool m_TutorialAvailable = false;
};

class PaperCutApplicationCollectionTutorialInitCommand final : public BaseFeatureInitCommand {
public:
    explicit PaperCutApplicationCollectionTutorialInitCommand(
        GameTutorial::IGameTutorialActiveTutorialProvider& tutorials)
        : m_Tutorials(tutorials)
    {
    }

private:
    void BindDependencies() override
    {
        Bind<IPaperCutApplicationCollectionTutorialService>().To<PaperCutApplicationCollectionTutorialService>();
    }
    Task<> InitServices() override
    {
        auto& service = Resolve<IPaperCutApplicationCollectionTutorialService>();
        // Init() goes before the registration, as AddKeys() relies on the eligibility it fixes. It
        // reads the history and the current picture's progress, so those have to be loaded by now.
        service.Init();
        m_Tutorials.AddKeysProvider(service);
        return {};
    }

    GameTutorial::IGameTutorialActiveTutorialProvider& m_Tutorials;
};

} // namespace Features::PaperCutApplicationCollection
