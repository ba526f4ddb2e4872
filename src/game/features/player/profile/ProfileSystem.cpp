#include "game/features/player/profile/ProfileSystem.h"

#include "engine/core/Resources.h"
#include "game/features/player/profile/ProfileConstants.h"

namespace Features::Profile {

using namespace Kestrel::Platform::PopupManager;

void ProfileColorConfigAsset::Validate() const
{
    for (const auto& entry : m_Data) {
        if (entry.Id < 0 || entry.Id >= Count())
            throw InvalidOperationException(
                Format("Invalid ID {0} found in {1}!", entry.Id, "ProfileColorConfigAsset"));
    }
    for (int id = 0; id < Count(); ++id) {
        if (std::ranges::none_of(m_Data, [id](const auto& entry) { return entry.Id == id; }))
            throw InvalidOperationException(Format("Missing ID {0} in {1}!", id, "ProfileColorConfigAsset"));
    }
}

ProfileColor ProfileColorConfigAsset::ColorOf(int id) const
{
    for (const int wanted : {id, 0}) {
        const auto found = std::ranges::find(m_Data, wanted, &ProfileAvatarBackgroundData::Id);
        if (found != m_Data.end())
            return found->Color;
    }
    return {};
}

ProfileColorConfigAsset ProfileSystem::LoadColors(const std::string& path)
{
    auto colors = Resources::Load<ProfileColorConfigAsset>(path);
    if (!colors)
        throw InvalidOperationException(Format("Can't find ProfileColorConfigAsset object at path = {0}.asset", path));
    colors->Validate();
    return *std::move(colors);
}

Task<> ProfileSystem::Init()
{
    auto backgrounds = LoadColors(ProfileConstants::AvatarBackgroundPath);
    auto themes = LoadColors(ProfileConstants::ThemePath);
    // The atlas's pictures are its files "0.svg", "1.svg", …; it is read on a later frame, as assets load.
    co_await Wait::Frames(1);
    std::vector<std::string> avatars;
    while (Resources::Exists(Format("{0}/{1}.svg", ProfileConstants::AvatarsAtlas, avatars.size())))
        avatars.push_back(Format("{0}/{1}", ProfileConstants::AvatarsAtlas, avatars.size()));
    m_Backgrounds = std::move(backgrounds);
    m_Themes = std::move(themes);
    m_Avatars = std::move(avatars);
    m_Social.NetworkSignOutFinished.Subscribe(this, [this](const std::string& network) {
        if (network == ProfileConstants::FacebookNetwork)
            CheckFacebookAvatar();
    });
    CheckFacebookAvatar();
}

bool ProfileSystem::IsFacebookSignedIn() const
{
    return m_Social.IsNetworkSignedIn(ProfileConstants::FacebookNetwork)
        == Kestrel::Platform::SocialAuthentication::SocialAuthenticationBoolean::True;
}

std::optional<std::string> ProfileSystem::FacebookPicture() const
{
    const auto user = m_Social.GetNetworkUserInformation(ProfileConstants::FacebookNetwork);
    if (!user || !user->UserId)
        return std::nullopt;
    const auto texture = m_SocialAvatars.GetTexture(ProfileConstants::FacebookNetwork, *user->UserId);
    if (!texture || texture->Source.empty())
        return std::nullopt;
    return texture->Source.string();
}

void ProfileSystem::CheckFacebookAvatar()
{
    if (m_Profile.GetCurrentAvatarId() == ProfileConstants::FacebookAvatarId && !IsFacebookSignedIn()) {
        m_Profile.SetAvatarId(ProfileConstants::MinAvatarId);
        m_Profile.SaveProfile();
    }
}

ProfileAvatarData ProfileSystem::GetAvatarDataById(int id) const
{
    // The account's picture on white; without an account, or a picture of it yet, the first face.
    if (id == ProfileConstants::FacebookAvatarId) {
        if (const auto picture = FacebookPicture())
            return {.Avatar = *picture, .AvatarBackground = {}};
        id = ProfileConstants::MinAvatarId;
    }
    return {.Avatar = id >= 0 && id < GetAvatarsCount() ? m_Avatars[static_cast<std::size_t>(id)] : "",
        .AvatarBackground = m_Backgrounds.ColorOf(id)};
}

bool ProfileSystem::IsOpening() const
{
    return m_Current && m_Current->CurrentState() != PopupState::Disposed;
}

void ProfileSystem::OpenProfileCreationPopup(std::string triggerPlace)
{
    if (IsOpening())
        return;
    m_Current = m_Popups.ShowPopup(ProfileConstants::EnterNamePopup, ShowParams::Silent(PopupLayers::Game));
    OnProfileCreationPopupOpened.SafeInvoke(triggerPlace);
    WaitWhileOpening(m_Current, PopupState::ViewShown, &ProfileSystem::m_ProfileCreationPopupOpened);
}

void ProfileSystem::OpenProfile(std::string triggerPlace)
{
    if (IsOpening())
        return;
    m_Current = m_Popups.ShowPopup(ProfileConstants::ProfilePopup,
        ShowParams::Silent(
            PopupLayers::Game, {{ProfileConstants::ProfileStateParam, ProfileConstants::ProfileTrigger}}));
    OnProfilePopupOpened.SafeInvoke(triggerPlace);
}

void ProfileSystem::OpenEditProfile()
{
    m_Current = m_Popups.ShowPopup(ProfileConstants::ProfilePopup,
        ShowParams::Silent(
            PopupLayers::Game, {{ProfileConstants::ProfileStateParam, ProfileConstants::EditProfileTrigger}}));
    WaitWhileOpening(m_Current, PopupState::Hiding, &ProfileSystem::m_ProfilePopupOpened);
}

Task<> ProfileSystem::WaitWhileOpening(PopupPtr popup, PopupState until, bool ProfileSystem::* flag)
{
    // A popup that fails, or is closed before it was seen, passes the state unseen: the flag clears all the same.
    ScopeGuard clear([this, flag] { this->*flag = false; });
    // The flag holds from the moment the popup is there: a screen below that asks for a tutorial sooner would start
    // the popup's in its own view, where the popup's places are not.
    co_await Wait::Until([popup] { return popup->CurrentState() >= PopupState::ViewInitializing; });
    this->*flag = true;
    co_await Wait::Until([popup, until] { return popup->CurrentState() >= until; });
    // A tutorial that the popup asks for as it comes in still finds the flag.
    co_await Wait::Frames(2);
}

} // namespace Features::Profile
