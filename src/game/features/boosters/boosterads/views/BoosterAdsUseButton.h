/*
 * Declares the button that offers the chests on the board. Its scene objects stand for the reasons
 * a tap may lead nowhere: level too low, picks used up, no advertisement or no connection. Three
 * of these have a hint object here, while the level hint comes from the base class.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/boosters/boosterads/IBoosterAdsService.h"
#include "game/features/boosters/boosterscomponents/views/BoosterButton.h"
#include "kestrel/template/advertising/views/AdvertisingButton.h"

namespace Features::BoosterAds {

/// Offers the chests, or shows why it can't.
class BoosterAdsUseButton : public BoostersComponents::BoosterButton {
    Q_OBJECT
    /// Only watches the place, and switches `notAvailableAds` and `noConnection`.
    FIELD(Ref<Kestrel::Template::Advertising::AdvertisingButton>, advertisingButton, m_AdvertisingButton)
    FIELD(SceneObject, advertisingButtonContainer, m_AdvertisingButtonContainer)
    FIELD(SceneObject, notAvailable, m_NotAvailable)
    FIELD(SceneObject, freeLabel, m_FreeLabel)
    FIELD(SceneObject, alreadyEarned, m_AlreadyEarned)
    FIELD(SceneObject, alreadyEarnedHint, m_AlreadyEarnedHint)
    FIELD(SceneObject, notAvailableAds, m_NotAvailableAds)
    FIELD(SceneObject, notAvailableAdsHint, m_NotAvailableAdsHint)
    FIELD(SceneObject, noConnection, m_NoConnection)
    FIELD(SceneObject, noConnectionHint, m_NoConnectionHint)

public:
    void Construct(IBoosterAdsService& service, MahjongGame::IMahjongGameSystem& gameSystem);

private:
    void OnStart() override;
    // Shows the hint for each obstacle on display, then tries the advertisement or explains the
    // required level.
    void UseBooster() override;
    void CloseHints() override;
    // Starts the advertising button and shows or hides the mark for a level that is too low.
    void UpdateView();
    // Switches between the offer and the earned mark.
    void UpdateBoosterView();

    IBoosterAdsService* m_Service = nullptr;
    // Used to learn when a new game view is requested.
    MahjongGame::IMahjongGameSystem* m_GameSystem = nullptr;
};

} // namespace Features::BoosterAds
