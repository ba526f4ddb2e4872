/*
 * Declares the guide's service, its remote config and its saved record of opening animations. The
 * feature list comes from the config and is held in memory, while the record of shown animations
 * belongs to the user's saved data. The service joins the two by feature name.
 */
#pragma once

#include "game/features/progress/howtoplay/IHowToPlayService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::HowToPlay {

struct HowToPlayRemoteConfig {
    // The field name is also the key in the remote config, so renaming it changes the format.
    std::vector<FeatureInfo> FeaturesInfos;

    RECORD(FeaturesInfos)
};

class HowToPlayFeaturesUnlockedShownInfo : public BaseSaveModel<HowToPlayFeaturesUnlockedShownInfo> {
public:
    void UpdateShown(const std::string& name, bool isUnlocked)
    {
        // Setting the same name again overwrites its entry, and each call saves at once.
        m_FeaturesShown[name] = isUnlocked;
        Save();
    }
    bool WasShown(const std::string& name) const { return m_FeaturesShown.GetOr(name); }

    // Stored as "FeaturesShown", apart from the member's own name; changing that text would lose
    // touch with existing saves.
    RECORD(As("FeaturesShown", m_FeaturesShown))

private:
    OrderedMap<std::string, bool> m_FeaturesShown;
};

class HowToPlayService final : public IHowToPlayService, public Owner {
public:
    HowToPlayService(Kestrel::Template::Configs::IConfigService& config, UserProgress::IUserProgressService& progress,
        HowToPlayFeaturesUnlockedShownInfo& shownInfo)
        : m_Config(config), m_Progress(progress), m_ShownInfo(shownInfo)
    {
    }

    void Init() override;
    bool IsUnlocked(const std::string& name) const override;
    std::optional<FeatureInfo> GetFeatureInfo(const std::string& name) const override;
    void UnlockedAnimationUpdateShown(const std::string& name) override { m_ShownInfo.UpdateShown(name, true); }
    bool WasShownUnlockedAnimation(const std::string& name) const override { return m_ShownInfo.WasShown(name); }
    // Returns a copy, so a config update during a caller's loop can't disturb it.
    std::vector<FeatureInfo> GetFeatures() const override { return m_Features; }

private:
    void ReadConfig();

    Kestrel::Template::Configs::IConfigService& m_Config;
    UserProgress::IUserProgressService& m_Progress;
    HowToPlayFeaturesUnlockedShownInfo& m_ShownInfo;
    // Empty until Init.
    std::vector<FeatureInfo> m_Features;
};

} // namespace Features::HowToPlay
