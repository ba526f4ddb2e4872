/*
 * Keeps the support configuration and the sources of the user id and the mail text, which
 * OpenSupport reads at each call.
 */
#pragma once

#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/template/support/ISupportSystem.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Features::Support {

class SupportSystem : public ISupportSystem {
public:
    SupportSystem(UserData::UserModel& userModel, Platform::Localization::ILocalizationService& texts)
        : m_UserModel(userModel), m_Texts(texts)
    {
    }

    // Replaces the whole configuration; nothing from an earlier one is merged in.
    void Init(SupportConfig config) override { m_SupportConfig = std::move(config); }
    void OpenSupport() override;

private:
    // Held by reference, so it must outlive this object.
    UserData::UserModel& m_UserModel;
    Platform::Localization::ILocalizationService& m_Texts;
    SupportConfig m_SupportConfig;
};

} // namespace Kestrel::Template::Features::Support
