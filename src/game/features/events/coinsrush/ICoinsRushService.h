#pragma once

namespace Features::CoinsRush {

class ICoinsRushService {
public:
    virtual ~ICoinsRushService() = default;

    /// The game events manager offers it now.
    virtual bool IsAvailable() const = 0;
    virtual void Init() = 0;
};

} // namespace Features::CoinsRush
