#pragma once

namespace Features::CoinsRush {

class ICoinsRushSystem {
public:
    virtual ~ICoinsRushSystem() = default;

    /// Set by the progress view while its tutorial may be shown.
    virtual bool IsCanShowTutorial() const = 0;
};

class EmptyCoinsRushSystem : public ICoinsRushSystem {
public:
    bool IsCanShowTutorial() const override { return false; }
};

} // namespace Features::CoinsRush
