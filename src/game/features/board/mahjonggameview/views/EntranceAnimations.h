#pragma once

#include "game/features/board/mahjonggame/views/MahjongGameDominoButton.h"
#include "game/features/board/mahjonggame/views/MahjongGameZone.h"

/// The five ways in which a level's first board falls into place, always from the bottom layer up.
namespace Features::MahjongGameView {

using MahjongGame::DominoButtonList;

class IAnimationMahjongView : public Owner {
public:
    /// Shows the buttons one after another. They are not clickable meanwhile.
    virtual Task<> ShowAnimation(DominoButtonList buttons) = 0;
    /// Where the zone holds the buttons back, each is put out as it starts to fall.
    void PutOutFrom(MahjongGame::MahjongGameZone& zone) { m_Zone = &zone; }

protected:
    /// Starts a tile's fall every `delay` seconds, and ends one delay after the last.
    Task<> FallIn(DominoButtonList buttons, float delay);

private:
    MahjongGame::MahjongGameZone* m_Zone = nullptr;
};

/// One stream, from the bottom row up.
class AnimationFieldViewOne : public IAnimationMahjongView {
public:
    Task<> ShowAnimation(DominoButtonList buttons) override;
    virtual DominoButtonList Sort(DominoButtonList buttons) const;
};

/// One stream, from right to left.
class AnimationFieldViewThree final : public AnimationFieldViewOne {
public:
    DominoButtonList Sort(DominoButtonList buttons) const override;
};

/// Two streams, from the top and the bottom towards the middle.
class AnimationFieldViewTwo : public IAnimationMahjongView {
public:
    using Streams = std::pair<DominoButtonList, DominoButtonList>;

    Task<> ShowAnimation(DominoButtonList buttons) override;
    virtual Streams Sort(DominoButtonList buttons) const;

private:
    Task<> ShowStream(DominoButtonList buttons, float delay);
};

/// Two streams, from the middle towards both sides.
class AnimationFieldViewFour final : public AnimationFieldViewTwo {
public:
    Streams Sort(DominoButtonList buttons) const override;
};

/// Two streams, from both sides towards the middle.
class AnimationFieldViewFive final : public AnimationFieldViewTwo {
public:
    Streams Sort(DominoButtonList buttons) const override;
};

} // namespace Features::MahjongGameView
