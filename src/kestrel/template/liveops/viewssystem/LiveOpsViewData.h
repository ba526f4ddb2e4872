#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::LiveOps::Views {

class ILiveOpsViewDataItem {
public:
    virtual ~ILiveOpsViewDataItem() = default;
};

class ILiveOpsViewDataItemWithId : public virtual ILiveOpsViewDataItem {
public:
    virtual std::string LiveOpsId() const = 0;
};

class ILiveOpsViewDataItemWithGraphics : public virtual ILiveOpsViewDataItem {
public:
    virtual std::string Graphics() const = 0;
    /// The asset key of the popup that shows the view.
    virtual std::string ResourcePath() const = 0;
};

class ILiveOpsViewDataItemWithPayments : public virtual ILiveOpsViewDataItem {
public:
    virtual std::string ProductsPlace() const = 0;
};

/// What a feature hands to a view. One object may be the data and several of its items at once.
class ILiveOpsViewData {
public:
    virtual ~ILiveOpsViewData() = default;

    /// They live as long as the data.
    virtual std::vector<const ILiveOpsViewDataItem*> Items() const = 0;

    /// The first item that is a T, or null.
    template <class T>
    const T* TryGetItem() const
    {
        for (const ILiveOpsViewDataItem* item : Items()) {
            if (const auto* wanted = dynamic_cast<const T*>(item))
                return wanted;
        }
        return nullptr;
    }
};

using LiveOpsViewDataPtr = std::shared_ptr<const ILiveOpsViewData>;
using LiveOpsViewDataItems = std::vector<std::shared_ptr<const ILiveOpsViewDataItem>>;

class LiveOpsSimpleDataItemWithId final : public ILiveOpsViewDataItemWithId {
public:
    explicit LiveOpsSimpleDataItemWithId(std::string liveOpsId) : m_LiveOpsId(std::move(liveOpsId)) {}

    std::string LiveOpsId() const override { return m_LiveOpsId; }

private:
    std::string m_LiveOpsId;
};

class LiveOpsSimpleViewData final : public ILiveOpsViewData {
public:
    explicit LiveOpsSimpleViewData(LiveOpsViewDataItems items = {}) : m_Items(std::move(items)) {}

    std::vector<const ILiveOpsViewDataItem*> Items() const override
    {
        std::vector<const ILiveOpsViewDataItem*> items;
        for (const auto& item : m_Items)
            items.push_back(item.get());
        return items;
    }

private:
    LiveOpsViewDataItems m_Items;
};

/// A component that gets the data of the view declared beside it.
class ILiveOpsViewInitializer {
public:
    virtual ~ILiveOpsViewInitializer() = default;

    virtual Task<> Initialize(LiveOpsViewDataPtr data) = 0;
};

} // namespace Kestrel::Template::Features::LiveOps::Views
