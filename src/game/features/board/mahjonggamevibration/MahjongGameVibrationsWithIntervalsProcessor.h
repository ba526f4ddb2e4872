/*
 * Declares a booster processor that plays several vibrations over time. Play starts a coroutine,
 * which walks the two lists side by side and reports a missing interval.
 */
#pragma once

#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Features::MahjongGameVibration {

/// Plays a series; interval i, in seconds, lies between vibration i and the next. Make it with `MakeShared`.
class MahjongGameVibrationsWithIntervalsProcessor final : public IMahjongGameVibrationProcessor, public Owner {
public:
    MahjongGameVibrationsWithIntervalsProcessor(const Kestrel::Template::UserData::IUserModelData& userModel,
        std::vector<MahjongGameVibrationsTypes> types, std::vector<float> intervals)
        : m_UserModel(userModel), m_VibrationsTypes(std::move(types)), m_Intervals(std::move(intervals))
    {
    }

    // Returns before the series is over, so the main system must outlive the series. A second call
    // starts another series beside the first.
    void Play(IMahjongGameVibrationMainSystem& mainSystem) override { PlaySeries(&mainSystem); }

private:
    Task<> PlaySeries(IMahjongGameVibrationMainSystem* mainSystem);
    void Report(std::string message) const;

    const Kestrel::Template::UserData::IUserModelData& m_UserModel;
    std::vector<MahjongGameVibrationsTypes> m_VibrationsTypes;
    // A series of n vibrations uses the first n - 1 intervals, and further ones are ignored.
    std::vector<float> m_Intervals;
};

} // namespace Features::MahjongGameVibration
