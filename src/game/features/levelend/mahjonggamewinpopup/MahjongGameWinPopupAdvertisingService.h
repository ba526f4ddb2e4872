/*
 * Holds the conditions that may veto an interstitial and an index of them by moment. The public
 * calls report moments; each asks TryPassConditions and, if allowed, leads to ShowPlace. Init
 * builds the index and belongs before the first report.
 */
#pragma once

#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdvertisingService.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "kestrel/template/advertising/IAdvertisingService.h"

#include <map>

namespace Features::MahjongGameWinPopup {

class MahjongGameWinPopupAdvertisingService final : public IMahjongGameWinPopupAdvertisingService {
public:
    using Conditions = std::vector<IMahjongGameWinPopupAdvertisingCondition*>;

    MahjongGameWinPopupAdvertisingService(
        Kestrel::Template::Advertising::IAdvertisingService& advertising, Conditions conditions)
        : m_Advertising(advertising), m_Conditions(std::move(conditions))
    {
    }

    void Init() override;
    void EmotionEnded() override;
    void GoToLobby() override;
    void GoToNextLevel() override;
    void AfterAllSubPopupActionEnded(MahjongGameWinPopupSubPopupsTypes subPopupType) override;
    void BeforeSubPopupIsHidden(MahjongGameWinPopupSubPopupsTypes subPopupType) override;

private:
    // Asks the conditions anew on each call; no answer is stored.
    bool TryPassConditions(MahjongGameWinPopupAdvertisingPlaces place) const;
    void ShowPlace(const std::string& placeName);

    Kestrel::Template::Advertising::IAdvertisingService& m_Advertising;
    // Pointers that are not owned, so the conditions must outlive the service.
    Conditions m_Conditions;
    // Keyed by single flags, never by combinations.
    std::map<MahjongGameWinPopupAdvertisingPlaces, Conditions> m_ConditionsByPlace;
};

} // namespace Features::MahjongGameWinPopup
