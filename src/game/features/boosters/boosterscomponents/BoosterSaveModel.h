#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Features::BoostersComponents {

/// How many of one booster the player has.
class IBoosterCount {
public:
    virtual ~IBoosterCount() = default;

    /// Negative until the starting amount has been granted.
    virtual int Amount() const = 0;
    /// Saves, and reports nothing to analytics.
    virtual void SetAmount(int amount) = 0;
    virtual Kestrel::Platform::SerializableUserModel::SaveModelCore& SavedModel() = 0;
    /// Whether the store held a count when the model was read.
    virtual bool IsAmountStored() const = 0;
};

/// A booster's own model adds only its name and its `RECORD`.
template <class Model>
class BoosterSaveModel : public BaseSaveModel<Model>, public IBoosterCount {
public:
    int Amount() const final { return m_Amount; }
    void SetAmount(int amount) final
    {
        m_Amount = amount;
        this->Save();
    }
    Kestrel::Platform::SerializableUserModel::SaveModelCore& SavedModel() final { return *this; }
    /// The count is the only member, under whatever name the model's record gives it.
    bool IsAmountStored() const final
    {
        const Json content = Engine::ToJson(static_cast<const Model&>(*this));
        return !content.Members().empty() && this->IsStoredMember(content.Members().front().Name);
    }

protected:
    int m_Amount = -1;
};

} // namespace Features::BoostersComponents
