/*
 * Plays the vibrations in order as a coroutine, waiting between them, and reports problems to
 * developers only.
 */
#include "game/features/board/mahjonggamevibration/MahjongGameVibrationsWithIntervalsProcessor.h"

namespace Features::MahjongGameVibration {

Task<> MahjongGameVibrationsWithIntervalsProcessor::PlaySeries(IMahjongGameVibrationMainSystem* mainSystem)
{
    try {
        for (std::size_t index = 0; index < m_VibrationsTypes.size(); ++index) {
            mainSystem->PlayVibration(m_VibrationsTypes[index]);
            // Nothing follows the last vibration, so no interval is needed or awaited after it.
            if (index + 1 == m_VibrationsTypes.size())
                break;
            // Without an interval the next vibration follows at once. Seven vibrations with one
            // interval wait once and report five times.
            if (index < m_Intervals.size())
                co_await Wait::Seconds(m_Intervals[index]);
            else
                Report("m_VibrationsType.Length != m_Intervals.Length");
        }
    } catch (const std::exception& error) {
        // Play does not await the task, so a failure is reported here.
        Report(Format("{0} | {1}", error.what(), Describe(error)));
    }
}

void MahjongGameVibrationsWithIntervalsProcessor::Report(std::string message) const
{
    if (m_UserModel.IsDev())
        EngineLog::Error(std::move(message));
}

} // namespace Features::MahjongGameVibration
