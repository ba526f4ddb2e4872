#include "game/features/player/profile/ProfileService.h"

#include "engine/core/Random.h"
#include "game/features/player/profile/ProfileConstants.h"

namespace Features::Profile {

// The word lists are read by the first name check, or as the name entry or the edit panel opens: a start that shows no
// name entry does not read them.
ProfileService::ProfileService(ProfileStorage& storage) : m_Storage(storage)
{
}

void ProfileService::RegisterDefault(int avatarId, int themeId)
{
    if (GetName().empty())
        m_Storage.SetName(Format("{0}{1}", ProfileConstants::DefaultName, Random::Shared().Next(0, 1000)));
    m_Storage.SetAvatarId(avatarId);
    m_Storage.SetThemeId(themeId);
    Register();
    OnProfileRegisteredByDefault.SafeInvoke();
}

void ProfileService::SaveProfile()
{
    m_Storage.SaveData();
    OnProfileSaved.SafeInvoke();
}

void ProfileService::Register()
{
    if (m_Storage.IsRegistered())
        return;
    m_Storage.SetIsRegistered(true);
    m_Storage.SaveData();
}

void ProfileGeneralStatsService::Init()
{
    m_Levels.OnWinLevel.Subscribe(this, [this](const auto&) { CountWin(); });
}

void ProfileGeneralStatsService::CountWin()
{
    // The first attempt of a level is attempt 0.
    if (m_Progress.GetAttempt() < 1)
        ++m_Stats.m_FirstTryWins;
    if (!m_GoldChest.CurrentBagType().value_or("").empty())
        ++m_Stats.m_FairyGifts;
    if (m_CoinsRush.CheckCondition(CoinsRush::CoinsRushConditionType::CoinsRushInEventStateWinGameCondition))
        ++m_Stats.m_CoinsRushWins;
    m_Stats.SaveData();
}

} // namespace Features::Profile
