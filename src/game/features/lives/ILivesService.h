/*
 * An interface for reading the life count and the time left of unlimited lives, with an
 * implementation that keeps no state and returns constants.
 */
#pragma once

namespace Features::Lives {

class ILivesService {
public:
    virtual ~ILivesService() = default;

    virtual int LivesCount() const = 0;
    virtual int InfinityLivesSecondsLeft() const = 0;
};

/// Play costs nothing.
class EmptyLivesService : public ILivesService {
public:
    int LivesCount() const override { return 1; }
    int InfinityLivesSecondsLeft() const override { return 0; }
};

} // namespace Features::Lives
