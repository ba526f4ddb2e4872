/*
 * Answers both advertising interfaces with constants, so nothing loads and nothing is shown.
 * IsInitialized() is true from the start, which lets code that waits for readiness go on at once.
 * The asynchronous methods hand back tasks that are already finished, so awaiting them needs no
 * later frame. Two members still reach listeners, ResetAllLimits() and TriggerPlaceRewarded().
 */
#pragma once

#include "kestrel/template/advertising/IAdvertisingService.h"

namespace Kestrel::Template::Advertising {

/// Is ready at once and knows no place. A rule test can override the few answers it needs.
class EmptyAdvertisingService : public IAdvertisingService, public IAdvertisingServiceDebugger {
public:
    using Names = std::optional<std::vector<std::string>>;

    // The configuration is ignored, so null is accepted here although the interface says that it
    // is rejected.
    Task<> Init(std::shared_ptr<const AdvertisingConfigModel>) override { return {}; }
    void UpdateConfigs(std::shared_ptr<const AdvertisingConfigModel>) override {}
    bool IsInitialized() const override { return true; }
    bool IsPlaceExists(const std::string&) const override { return false; }
    bool IsPlaceLoaded(const std::string&) const override { return false; }
    void InspectPlace(const std::string&) override {}
    Task<AsyncAdvertisingShowResult> ShowPlace(std::string, CallbackWithReward = {}) override
    {
        // The callback is dropped without a call, which fits NotShown: rewards are handed over
        // after Shown.
        return TaskFromResult(AsyncAdvertisingShowResult::NotShown);
    }
    Task<bool> ShowBanner() override { return TaskFromResult(false); }
    bool IsBannerShowing() const override { return false; }
    float GetBannerHeight() const override { return 0; }
    void HideBanner() override {}
    void SetMuted(bool) override {}
    float GetScreenDensity() const override { return 0; }
    bool IsAdUnitFromPlace(const std::string&, const std::string&) const override { return false; }
    bool IsPlaceCanBeDisplayed(const std::string&) const override { return false; }
    bool IsPlaceAvailableByLimits(const std::string&) const override { return false; }
    bool HasDailyViewsLimitForPlace(const std::string&) const override { return false; }
    // Reads as no views left, in line with IsPlaceAvailableByLimits(); a place without a limit
    // would give the largest int.
    int GetDailyViewsForPlace(const std::string&) const override { return 0; }
    std::int64_t GetTimeoutForPlace(const std::string&) const override { return 0; }
    bool IsPassedDisplayConditionsForPlace(const std::string&) const override { return false; }
    // Null is the interface's answer for an unknown place, so a caller has to check before it asks
    // for rewards.
    std::shared_ptr<const IAdvertisingPlacementFacade> GetPlaceFacade(const std::string&) const override { return {}; }

    Task<bool> LoadPlace(std::string, std::string) override { return TaskFromResult(false); }
    Task<bool> LoadBanner(std::string) override { return TaskFromResult(false); }
    std::optional<std::string> GetBannerPlace() const override { return ""; }
    Names GetAdUnitsForPlace(const std::string&) const override { return Names(std::in_place); }
    // std::in_place makes a present but empty list. AdvertisingServiceDebuggingView::Fill() calls
    // value() on it, which would throw on an absent one.
    Names GetAllPlaces() const override { return Names(std::in_place); }
    std::optional<std::string> GetDetailedPlaceInfo(const std::string&) const override { return ""; }
    void ShowSdkDebugger() override {}
    // There are no limits to clear, but listeners such as the test screen still get their cue to
    // refresh.
    void ResetAllLimits() override { OnResetLimits.Invoke(); }
    void HideBannerBecauseOfConsole(bool) override {}

    // Raises the event without showing an ad; nothing is granted along with it.
    void TriggerPlaceRewarded(const std::string& placeName) { PlaceWasRewarded.SafeInvoke(placeName); }
};

} // namespace Kestrel::Template::Advertising
