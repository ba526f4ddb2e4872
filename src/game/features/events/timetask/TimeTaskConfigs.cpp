/*
 * Reads two remote records and picks from the second the settings set that a game is played by. An
 * ordinary update refreshes both records but leaves a stored set alone, so a game under way keeps
 * its target, time and rewards; a forced update chooses again.
 */
#include "game/features/events/timetask/TimeTaskConfigs.h"

#include "game/features/events/timetask/TimeTaskConstants.h"

namespace Features::TimeTask {

namespace {
constexpr int SecondsInDay = 86400;
}

TimeTaskConfigs::TimeTaskConfigs(TimeTaskConfigsUserModel& model, Kestrel::Template::Configs::IConfigService& config,
    Kestrel::Template::Conditions::IConditionsService& conditions, Logger logger)
    : m_Model(model), m_Config(config), m_Conditions(conditions), m_Logger(std::move(logger))
{
}

void TimeTaskConfigs::Init()
{
    m_Config.ConfigurationDataUpdated.Subscribe(this, &TimeTaskConfigs::SafeUpdateConfigs);
    SafeUpdateConfigs();
}

void TimeTaskConfigs::SafeUpdateConfigs()
{
    ReadRecords();
    if (!m_Model.SettingsSet())
        ChooseSet();
}

void TimeTaskConfigs::ForceUpdateConfigs()
{
    ReadRecords();
    ChooseSet();
}

void TimeTaskConfigs::ReadRecords()
{
    using namespace TimeTaskConstants::RemoteConfig;
    m_General = m_Config.GetDataOrDefault<std::optional<TimeTaskGeneralSettingsRemoteConfig>>(GeneralSettings);
    m_Targets = m_Config.GetDataOrDefault<std::optional<TimeTaskTargetsSettingsRemoteConfig>>(TargetsSettings);
}

// The first set with a met condition wins, so the order in the record is its priority. With no
// record or no match the stored set stays as it was.
void TimeTaskConfigs::ChooseSet()
{
    if (!m_Targets)
        return;
    for (const auto& set : m_Targets->SettingsSets) {
        if (m_Conditions.IsAnyConditionMet(set.Conditions)) {
            m_Model.SetSettingsSet(set);
            return;
        }
    }
}

TimeTaskGeneralSettingsRemoteConfig TimeTaskConfigs::General() const
{
    return m_General.value_or(TimeTaskGeneralSettingsRemoteConfig());
}

TimeTaskSettingsSet TimeTaskConfigs::Set() const
{
    return m_Model.SettingsSet().value_or(TimeTaskSettingsSet());
}

int TimeTaskConfigs::ResetTimeShift() const
{
    const int shift = General().ResetTimeShift;
    if (shift >= 0 && shift < SecondsInDay)
        return shift;
    // Outside a day the cycle's end could lie behind now, and it would end and start again without end.
    m_Logger.Error("ResetTimeShift {0} lies outside a day; it is taken modulo one", shift);
    // In C++ the remainder of a negative number is negative or zero, so a day is added before the
    // second remainder: -3600 becomes 82800, and 90000 becomes 3600.
    return (shift % SecondsInDay + SecondsInDay) % SecondsInDay;
}

bool TimeTaskConfigs::IsAnyAvailabilityConditionsMet() const
{
    return m_Conditions.IsAnyConditionMet(General().AvailabilityConditions);
}

} // namespace Features::TimeTask
