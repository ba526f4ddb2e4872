#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameBackgrounds {

/// Has a say in a level's background before the table does.
class IMahjongGameBackgroundsProcessor {
public:
    virtual ~IMahjongGameBackgroundsProcessor() = default;

    /// The lowest is asked first.
    virtual int Priority() const = 0;
    /// Empty when it has none for the level.
    virtual std::string GetBackground(int level) const = 0;
    virtual std::vector<std::string> GetAllBackgrounds() const = 0;
};

/// Knows which background belongs to which level.
class IMahjongGameBackgroundsService {
public:
    virtual ~IMahjongGameBackgroundsService() = default;

    virtual void AddProcessor(std::shared_ptr<IMahjongGameBackgroundsProcessor> processor) = 0;
    /// Empty when there is none.
    virtual std::string GetBackgroundName(int level) const = 0;
    /// Those of the player's next levels. A name may occur twice.
    virtual std::vector<std::string> GetBackgroundsToDownload() const = 0;
};

} // namespace Features::MahjongGameBackgrounds
