#pragma once

namespace Features::PaperCutApplicationCollection {

class IPaperCutApplicationCollectionSystem {
public:
    virtual ~IPaperCutApplicationCollectionSystem() = default;

    /// Leaves the lobby for the picture collection.
    virtual void OpenApplicationsScene() = 0;
};

class EmptyPaperCutApplicationCollectionSystem final : public IPaperCutApplicationCollectionSystem {
public:
    void OpenApplicationsScene() override {}
};

} // namespace Features::PaperCutApplicationCollection
