/*
 * Keeps the chests' button in step with level and picks, and turns a tap into an advertisement or
 * a hint. UpdateView deals with whether the level is high enough, UpdateBoosterView with whether
 * picks are left. The service's events trigger the latter, and a new game view the former.
 */
#include "game/features/boosters/boosterads/views/BoosterAdsUseButton.h"

namespace Features::BoosterAds {

REGISTER_QML_TYPE(BoosterAdsUseButton)

void BoosterAdsUseButton::Construct(IBoosterAdsService& service, MahjongGame::IMahjongGameSystem& gameSystem)
{
    m_Service = &service;
    m_GameSystem = &gameSystem;
}

void BoosterAdsUseButton::OnStart()
{
    UpdateView();
    // Both a used pick and a level start can change whether picks are left.
    m_Service->OnUsedPerLvlUpdated.Subscribe(this, &BoosterAdsUseButton::UpdateBoosterView);
    m_Service->OnLastLoadedLvlDifficultyUpdated.Subscribe(this, &BoosterAdsUseButton::UpdateBoosterView);
    m_GameSystem->NewGameViewCreationRequested.Subscribe(this, &BoosterAdsUseButton::UpdateView);
}

void BoosterAdsUseButton::UpdateView()
{
    // Below the required level the advertising button is not started.
    if (m_Service->Available())
        m_AdvertisingButton->ManualStart();
    m_NotAvailable.SetActive(!m_Service->Available());
}

void BoosterAdsUseButton::UpdateBoosterView()
{
    // Only the label is hidden here; the other objects depend on picks and keep their state.
    if (!m_Service->Available())
        return m_FreeLabel.SetActive(false);

    // The earned mark and the advertising button exclude each other.
    const bool hasPicks = m_Service->IsUsedPerLvlAvailable();
    m_FreeLabel.SetActive(hasPicks);
    m_AlreadyEarned.SetActive(!hasPicks);
    m_AdvertisingButtonContainer.SetActive(hasPicks);
}

void BoosterAdsUseButton::UseBooster()
{
    // The hints follow what is on screen at the tap, so they are read before the refresh below can
    // switch the earned mark.
    if (m_AlreadyEarned.IsActive())
        ShowHint(m_AlreadyEarnedHint);
    if (m_NotAvailableAds.IsActive())
        ShowHint(m_NotAvailableAdsHint);
    if (m_NoConnection.IsActive())
        ShowHint(m_NoConnectionHint);
    UpdateBoosterView();

    // Called even after a hint was shown, as UseAds itself refuses when no picks are left.
    if (m_Service->Available())
        m_Service->UseAds();
    else
        ShowLevelHint(*m_Service);
}

void BoosterAdsUseButton::CloseHints()
{
    // The base class closes its own hints; the three added by this button follow.
    BoosterButton::CloseHints();
    for (const SceneObject& hint : {m_AlreadyEarnedHint, m_NotAvailableAdsHint, m_NoConnectionHint})
        hint.SetActive(false);
}

} // namespace Features::BoosterAds
