/*
 * Picks one settings set out of the remote configuration and answers price and warning questions
 * from it. Init ties the choice to level starts and configuration updates; the getters then read
 * the configuration afresh and apply the remembered index to it. Where no set was chosen, the
 * root's values answer.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionConfigs.h"

#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupConstants.h"

namespace Features::MahjongGameInterruptionPopup {

using namespace MahjongGameInterruptionPopupConstants;

void MahjongGameInterruptionConfigs::Init()
{
    m_Levels.OnLevelStarted.Subscribe(this, &MahjongGameInterruptionConfigs::SelectSetIndex);
    m_Config.ConfigurationDataUpdated.Subscribe(this, &MahjongGameInterruptionConfigs::SelectSetIndex);
    // Chooses at once, since neither event need have come by now.
    SelectSetIndex();
}

int MahjongGameInterruptionConfigs::GetFieldCompletionWarningPercent() const
{
    const auto config = Read();
    const auto set = ActiveSet(config);
    return set ? set->FieldCompletionWarningPercent : config.FieldCompletionWarningPercent;
}

void MahjongGameInterruptionConfigs::SelectSetIndex()
{
    m_ActiveSetIndex.reset();
    const auto config = Read();
    for (std::size_t index = 0; index < config.SettingsSets.size() && !m_ActiveSetIndex; ++index) {
        // The first set in list order with a met condition wins; with none, the index stays empty.
        if (m_Conditions.IsAnyConditionMet(config.SettingsSets[index].AvailabilityConditions))
            m_ActiveSetIndex = index;
    }
    // Called without a chosen set too; the argument is then an empty optional.
    m_ShopAdvertising.SetActiveSettings(ShopAdvertisingFeatureId, ActiveSet(config));
}

MahjongGameInterruptionRemoteConfig MahjongGameInterruptionConfigs::Read() const
{
    return m_Config.GetDataOrDefault<MahjongGameInterruptionRemoteConfig>(RemoteConfigKey);
}

std::optional<MahjongGameInterruptionSettingsSetConfig> MahjongGameInterruptionConfigs::ActiveSet(
    const MahjongGameInterruptionRemoteConfig& config) const
{
    // The index stems from an earlier read, so it is checked against the list at hand: index 2
    // with two sets left yields no set.
    if (!m_ActiveSetIndex || *m_ActiveSetIndex >= config.SettingsSets.size())
        return std::nullopt;
    return config.SettingsSets[*m_ActiveSetIndex];
}

MahjongGameInterruptionRevivePriceConfig MahjongGameInterruptionConfigs::PriceStep(int reviveCount) const
{
    const auto config = Read();
    MahjongGameInterruptionRevivePriceConfig found{
        .ReviveCoinsPrice = config.ReviveCoinsPrice, .PreviousReviveCoinsPrice = config.PreviousReviveCoinsPrice};
    if (const auto set = ActiveSet(config)) {
        for (const auto& step : set->RevivePrice) {
            // Later matches overwrite earlier ones: with Usage 0, 1, 3 and reviveCount 2, the step
            // for 1 stands. If no step applies, the root's prices do.
            if (step.Usage <= reviveCount)
                found = step;
        }
    }
    return found;
}

} // namespace Features::MahjongGameInterruptionPopup
