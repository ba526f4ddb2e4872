#pragma once

#include "engine/core/Amounts.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Platform::SerializableUserModel {

/// What a balance starts from whose negative default marks one that was never granted: `initial` when the store
/// held no value for it, and zero, logged, when it held a negative one, as damage or an overflow leaves it.
/// A player who had coins is never handed a fresh purse instead. Nothing when the balance is not negative.
std::optional<Engine::Amounts::Amount> StartingBalance(const SaveModelCore& model, std::string_view member,
    bool isStored, Engine::Amounts::Amount balance, Engine::Amounts::Amount initial);

/// The same for a balance kept in `member` of the model.
inline std::optional<Engine::Amounts::Amount> StartingBalance(const SaveModelCore& model, std::string_view member,
    Engine::Amounts::Amount balance, Engine::Amounts::Amount initial)
{
    return StartingBalance(model, member, model.IsStoredMember(member), balance, initial);
}

} // namespace Kestrel::Platform::SerializableUserModel
