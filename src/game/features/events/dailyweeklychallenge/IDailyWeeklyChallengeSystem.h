#pragma once

#include "engine/core/Core.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeTypes.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::DailyWeeklyChallenge {

namespace DailyWeeklyChallengeSignals {
/// Enter the selected day's level on the challenge's screen.
struct EnterGame {};
/// The timer popup has closed: the countdown runs.
struct StartGame {};
/// Holds the main popup's input while a day's level loads.
struct BlockDailyWeeklyChallengePopupInterface {
    bool Active = false;
};
} // namespace DailyWeeklyChallengeSignals

/// Joins the challenge to the game: its screen with the main popup, its assets, the level's start and end.
class IDailyWeeklyChallengeSystem {
public:
    virtual ~IDailyWeeklyChallengeSystem() = default;

    /// The main popup and the place that opened it.
    Event<Kestrel::Platform::PopupManager::PopupPtr, std::string> DailyWeeklyOpened;

    virtual void Init() = 0;
    virtual void OpenChallengeSceneAfterPopups(DailyWeeklyChallengePopupReason reason) = 0;
    virtual void OpenChallengeScene(DailyWeeklyChallengePopupReason reason, bool isAutoOpen) = 0;
    virtual void EnterGameLevel() = 0;
    virtual Task<> ShowTimerPopupAndStartTheGame() = 0;
    virtual Task<> RestartChallengeScene() = 0;
    virtual bool IsResourcesDownloaded() const = 0;
};

/// A challenge that is switched off.
class EmptyDailyWeeklyChallengeSystem : public IDailyWeeklyChallengeSystem {
public:
    void Init() override {}
    void OpenChallengeSceneAfterPopups(DailyWeeklyChallengePopupReason) override {}
    void OpenChallengeScene(DailyWeeklyChallengePopupReason, bool) override {}
    void EnterGameLevel() override {}
    Task<> ShowTimerPopupAndStartTheGame() override { return {}; }
    Task<> RestartChallengeScene() override { return {}; }
    bool IsResourcesDownloaded() const override { return false; }
};

class IDailyWeeklyChallengeOfferSystem {
public:
    virtual ~IDailyWeeklyChallengeOfferSystem() = default;

    virtual void Init() = 0;
};

} // namespace Features::DailyWeeklyChallenge
