#pragma once

namespace Features::CoinsRush {

class ICoinsRushSystem {
public:
    virtual ~ICoinsRushSystem() = default;

    /// Set by the progress view while its tutorial may be shown.
    virtual bool IsCanShowTutorial() const = 0;
    virtual void SetIsCanShowTutorial(bool value) = 0;
    /// The player left the main popup with Play; the automatic display then shows nothing more at that place.
    virtual bool IsPlayButtonPressed() const = 0;
    virtual void SetIsPlayButtonPressed(bool value) = 0;
    virtual void Init() = 0;
};

class EmptyCoinsRushSystem : public ICoinsRushSystem {
public:
    bool IsCanShowTutorial() const override { return false; }
    void SetIsCanShowTutorial(bool) override {}
    bool IsPlayButtonPressed() const override { return false; }
    void SetIsPlayButtonPressed(bool) override {}
    void Init() override {}
};

} // namespace Features::CoinsRush
