/*
 * Passes the developer flag straight on to the user model, which it holds by reference and which
 * must therefore outlive it.
 */
#pragma once

#include "kestrel/template/devuser/IDevUserService.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Features::DevUser {

class DevUserService final : public IDevUserService {
public:
    explicit DevUserService(UserData::UserModel& userModel) : m_UserModel(userModel) {}

    void SetUserIsDev(bool isDev) override { m_UserModel.SetIsDev(isDev); }

private:
    UserData::UserModel& m_UserModel;
};

} // namespace Kestrel::Template::Features::DevUser
