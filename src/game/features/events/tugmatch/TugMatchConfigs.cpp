/*
 * Loads the event's general and stage records from the remote configuration, brings the reset
 * shift within a day and picks the set of stages to play. Init does the first load, and
 * UpdateConfigs repeats it whenever the configuration service reports new data. Callers get their
 * answers from the copies held here, so a reload shows from the next call on.
 */
#include "game/features/events/tugmatch/TugMatchConfigs.h"

#include "game/features/events/tugmatch/TugMatchConstants.h"

namespace Features::TugMatch {

namespace {
constexpr int SecondsInDay = 86400;
}

TugMatchConfigs::TugMatchConfigs(Kestrel::Template::Configs::IConfigService& config,
    Kestrel::Template::Conditions::IConditionsService& conditions, Logger logger)
    : m_Config(config), m_Conditions(conditions), m_Logger(std::move(logger))
{
}

void TugMatchConfigs::Init()
{
    m_Config.ConfigurationDataUpdated.Subscribe(this, &TugMatchConfigs::UpdateConfigs);
    UpdateConfigs();
}

void TugMatchConfigs::UpdateConfigs()
{
    using namespace TugMatchConstants::RemoteConfig;
    m_General = m_Config.GetDataOrDefault<std::optional<TugMatchGeneralSettingsRemoteConfig>>(GeneralSettings);
    m_ResetTimeShift = General().ResetTimeShift;
    if (m_ResetTimeShift < 0 || m_ResetTimeShift >= SecondsInDay) {
        // Outside a day the cycle's end could lie behind now, and it would end and start again without end.
        m_Logger.Error("ResetTimeShift {0} lies outside a day; it is taken modulo one", m_ResetTimeShift);
        // The remainder keeps the sign of its left operand, so a day is added before the second
        // one: -3600 becomes 82800, and 90000 becomes 3600.
        m_ResetTimeShift = (m_ResetTimeShift % SecondsInDay + SecondsInDay) % SecondsInDay;
    }
    m_Stages = m_Config.GetDataOrDefault<std::optional<TugMatchStagesSettingsRemoteConfig>>(StagesSettings);
    if (!m_Stages)
        return;
    // The first set whose conditions hold is taken, so the order of the sets matters. It is copied
    // and outlives the record it came from.
    for (const auto& set : m_Stages->StagesSets) {
        if (m_Conditions.IsAnyConditionMet(set.AvailabilityConditions)) {
            m_Set = set;
            return;
        }
    }
}

TugMatchGeneralSettingsRemoteConfig TugMatchConfigs::General() const
{
    return m_General.value_or(TugMatchGeneralSettingsRemoteConfig());
}

TugMatchStageSettings TugMatchConfigs::Stage(int stageIndex) const
{
    // Negative indexes must be caught here, since the cast below would turn them into huge ones.
    if (!m_Set || stageIndex < 0 || stageIndex >= static_cast<int>(m_Set->Stages.size()))
        return {};
    return m_Set->Stages[static_cast<std::size_t>(stageIndex)];
}

int TugMatchConfigs::ResetTimeShift() const
{
    return m_ResetTimeShift;
}

bool TugMatchConfigs::IsAnyAvailabilityConditionsMet() const
{
    return m_Conditions.IsAnyConditionMet(General().AvailabilityConditions);
}

} // namespace Features::TugMatch
