#pragma once

#include <cstdint>

namespace Features::PaperCutApplicationCollection {

/// The stars that pictures of the collection are paid with.
class IPaperCutApplicationCollectionUserService {
public:
    virtual ~IPaperCutApplicationCollectionUserService() = default;

    virtual std::int64_t ApplicationPointsAmount() const = 0;
};

class EmptyPaperCutApplicationCollectionUserService final : public IPaperCutApplicationCollectionUserService {
public:
    std::int64_t ApplicationPointsAmount() const override { return 0; }
};

} // namespace Features::PaperCutApplicationCollection
