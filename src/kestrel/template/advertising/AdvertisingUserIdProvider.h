#pragma once

#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Advertising {

/// The id under which the mediation knows the player.
class IAdvertisingUserIdProvider {
public:
    virtual ~IAdvertisingUserIdProvider() = default;

    virtual std::string UserId() const = 0;
};

/// The player's own id.
class AdvertisingUserIdProvider final : public IAdvertisingUserIdProvider {
public:
    explicit AdvertisingUserIdProvider(UserData::IUserModelData& user) : m_User(user) {}

    std::string UserId() const override { return m_User.UserId(); }

private:
    UserData::IUserModelData& m_User;
};

} // namespace Kestrel::Template::Advertising
