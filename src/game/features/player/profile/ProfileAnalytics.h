/*
 * Defines the analytics events of the profile and the service that sends them. The two profile
 * events share one payload and differ only in name, so a single template method fills either from
 * the profile service and the stored counters. Popup events have a payload of their own.
 */
#pragma once

#include "game/features/player/profile/IProfileService.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "game/features/player/profile/ProfileModels.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::Profile {

// A snapshot taken when the event is sent, not a live view of the profile.
struct ProfileData {
    int ChangeNum = 0;
    bool IsAutoFilled = false;
    std::string UserName;
    int AvatarId = 0;
    int BackgroundId = 0;

    // The quoted names are the keys in the sent event, so a member can be renamed without changing
    // them.
    RECORD(As("change_num", ChangeNum), As("is_auto_filled", IsAutoFilled), As("user_name", UserName),
        As("avatar_id", AvatarId), As("background_id", BackgroundId))
};

// Adds only the event name; the fields and their record come from the base.
struct ProfileStarted : ProfileData {
    static constexpr std::string_view EventName = "profile_started";
};

struct ProfileChanged : ProfileData {
    static constexpr std::string_view EventName = "profile_changed";
};

struct ProfilePopupOpenedAction {
    static constexpr std::string_view EventName = "popup_opened";
    std::string PopupName;
    std::string PopupGamePlace;

    RECORD(As("popup_name", PopupName), As("popup_game_place", PopupGamePlace))
};

class IProfileAnalyticsService {
public:
    virtual ~IProfileAnalyticsService() = default;

    virtual void Init() = 0;
};

class ProfileAnalyticsService final : public IProfileAnalyticsService, public Owner {
public:
    ProfileAnalyticsService(ProfileAnalyticsStorage& storage, IProfileService& profile, IProfileSystem& system,
        Kestrel::Platform::Analytics::IAnalyticsManager& analytics)
        : m_Storage(storage), m_Profile(profile), m_System(system), m_Analytics(analytics)
    {
    }

    void Init() override;

private:
    // The body stands in the source file, so the template can be used only there.
    template <class Action>
    void SendProfile();

    ProfileAnalyticsStorage& m_Storage;
    IProfileService& m_Profile;
    IProfileSystem& m_System;
    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
};

class ProfileAnalyticsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override
    {
        // Ties the storage to the service as its user model, which is where the constructor's
        // `ProfileAnalyticsStorage` comes from.
        BindUserModel<ProfileAnalyticsService, ProfileAnalyticsStorage>();
        Bind<IProfileAnalyticsService>().To<ProfileAnalyticsService>();
    }
    Task<> InitServices() override
    {
        Resolve<IProfileAnalyticsService>().Init();
        return {};
    }
};

} // namespace Features::Profile
