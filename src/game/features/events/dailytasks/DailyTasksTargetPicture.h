#pragma once

#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsProvider.h"

namespace Features::DailyTasks {

/// Has the levels draw the picture that the day's tile task asks for. A level draws one picture for each kind of its
/// tiles out of all that are unlocked, so it would hold a given one only about one time in four, and the task's swap
/// gives the level's rarest tile the picture only when the level has it.
class DailyTasksTargetPicture final : public MahjongGame::IMahjongGraphicsWeightProcessor {
public:
    /// Before the content's own weights, which would otherwise decide.
    static constexpr int WeightsPriority = 1000;
    /// Against at most a hundred for each other picture of its colour, so that its colour's turn takes it.
    static constexpr int TargetWeight = 100'000'000;

    explicit DailyTasksTargetPicture(MahjongGame::IMahjongGameGraphicsProvider& provider) : m_Provider(provider) {}

    /// -1 for none.
    int Wanted() const { return m_Picture; }
    void Want(int picture);
    /// Only if it is the one wanted.
    void Drop(int picture);
    /// A picture of the catalogue's plain tiles, unlocked or not.
    bool IsPicture(int picture) const;

    int Priority() const override { return WeightsPriority; }
    void ProcessWeights(std::span<MahjongGame::MahjongGameWeightedSelectionDomino* const> candidates,
        const MahjongGame::MahjongGraphicsFactoryIconsSelectionRemoteConfig& selection) override;

private:
    MahjongGame::IMahjongGameGraphicsProvider& m_Provider;
    int m_Picture = -1;
};

} // namespace Features::DailyTasks
