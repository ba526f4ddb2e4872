#pragma once

#include "game/features/economy/shoppopuprelatedadvertising/IShopPopupRelatedAdvertisingService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionGraphicsFactory.h"
#include "kestrel/template/conditions/ConditionsList.h"

namespace Features::MahjongGameInterruptionPopup {

struct MahjongGameInterruptionRevivePriceConfig {
    /// The step applies once this many revives were used on the level.
    int Usage = 0;
    int ReviveCoinsPrice = 0;
    int PreviousReviveCoinsPrice = 0;

    RECORD(Usage, ReviveCoinsPrice, PreviousReviveCoinsPrice)
};

struct MahjongGameInterruptionSettingsSetConfig : ShopPopupRelatedAdvertising::ShopPopupRelatedAdvertisingSettings {
    Kestrel::Template::Conditions::ConditionsList AvailabilityConditions;
    int FieldCompletionWarningPercent = 0;
    /// The last step that applies wins; the list is not sorted.
    std::vector<MahjongGameInterruptionRevivePriceConfig> RevivePrice;

    RECORD(Base<ShopPopupRelatedAdvertisingSettings>(this), AvailabilityConditions, FieldCompletionWarningPercent,
        RevivePrice)
};

/// The root's values serve where no settings set does.
struct MahjongGameInterruptionRemoteConfig {
    int FieldCompletionWarningPercent = 0;
    int ReviveCoinsPrice = 0;
    int PreviousReviveCoinsPrice = 0;
    std::vector<MahjongGameInterruptionSettingsSetConfig> SettingsSets;

    RECORD(FieldCompletionWarningPercent, ReviveCoinsPrice, PreviousReviveCoinsPrice, SettingsSets)
};

struct EventsMixDescriptionConfigItem {
    std::string FirstEventId;
    std::string SecondEventId;
    /// A text's key.
    std::string Description;

    RECORD(FirstEventId, SecondEventId, Description)
};

struct MahjongGameInterruptionParticipantGraphicsRemoteConfig {
    std::vector<InterruptionParticipantGraphicsConfigItem> ParticipantGraphicsConfigItem;
    std::vector<EventsMixDescriptionConfigItem> EventsMixDescription;

    RECORD(ParticipantGraphicsConfigItem, EventsMixDescription)
};

} // namespace Features::MahjongGameInterruptionPopup
