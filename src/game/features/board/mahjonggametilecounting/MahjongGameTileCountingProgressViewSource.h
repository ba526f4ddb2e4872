#pragma once

#include "game/features/board/mahjonggametilecounting/IMahjongGameTileCountingService.h"

namespace Features::MahjongGameTileCounting {

/// What a progress bar shows.
class IMahjongGameTileCountingProgressViewSource {
public:
    virtual ~IMahjongGameTileCountingProgressViewSource() = default;

    Event<> ValueChanged;

    /// From 0 to 100.
    virtual int Value() const = 0;
};

/// The share of the level's tiles that has left the board.
class MahjongGameTileCountingProgressViewSourceField final : public IMahjongGameTileCountingProgressViewSource,
                                                             public Owner {
public:
    explicit MahjongGameTileCountingProgressViewSourceField(IMahjongGameTileCountingService& countingService);

    int Value() const override { return m_Value; }

private:
    void Update();

    IMahjongGameTileCountingService& m_CountingService;
    int m_Value = 0;
};

} // namespace Features::MahjongGameTileCounting
