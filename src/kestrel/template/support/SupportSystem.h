#pragma once

#include "kestrel/template/support/ISupportSystem.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Features::Support {

class SupportSystem : public ISupportSystem {
public:
    explicit SupportSystem(UserData::UserModel& userModel) : m_UserModel(userModel) {}

    void Init(SupportConfig config) override { m_SupportConfig = std::move(config); }
    void OpenSupport() override;

private:
    UserData::UserModel& m_UserModel;
    SupportConfig m_SupportConfig;
};

} // namespace Kestrel::Template::Features::Support
