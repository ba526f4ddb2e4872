/*
 * Turns the stakes of an interruption into the few graphics entries to show, and finds the text
 * for a pair of events. Both answers come from one remote configuration, which is read on each
 * call, so nothing is cached here.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionGraphicsFactory.h"

#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupConstants.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionRemoteConfig.h"

namespace Features::MahjongGameInterruptionPopup {
namespace {

using namespace MahjongGameInterruptionPopupConstants;

auto Read(const Kestrel::Template::Configs::IConfigService& config)
{
    return config.GetDataOrDefault<MahjongGameInterruptionParticipantGraphicsRemoteConfig>(
        ParticipantViewRemoteConfigKey);
}

} // namespace

std::vector<InterruptionParticipantGraphicsConfigItem> MahjongGameInterruptionGraphicsFactory::GetInterruptionGraphics(
    const std::vector<MahjongGameInterruptionViewData>& data, MahjongGameInterruptionGraphicsType type) const
{
    auto items = Read(m_Config).ParticipantGraphicsConfigItem;
    // An entry stays if it has the wanted graphics type and its GraphicsId equals the key of some
    // stake. The Active flag is not looked at, so the caller decides which stakes to pass in.
    std::erase_if(items, [&](const InterruptionParticipantGraphicsConfigItem& item) {
        return item.GraphicsType != type
            || std::ranges::find(data, item.GraphicsId, &MahjongGameInterruptionViewData::Key) == data.end();
    });
    // Lowest Priority value first; equal ones keep the order of the configuration.
    std::ranges::stable_sort(items, {}, &InterruptionParticipantGraphicsConfigItem::Priority);
    // std::min keeps resize from growing the list: five matches become two, a single one stays
    // single.
    items.resize(std::min(items.size(), View::MaxItemsInHint));
    return items;
}

std::string MahjongGameInterruptionGraphicsFactory::GetMixEventsDescription(
    const std::string& event1, const std::string& event2) const
{
    const auto isEither = [&](const std::string& id) {
        return Strings::EqualsIgnoreCase(id, event1) || Strings::EqualsIgnoreCase(id, event2);
    };
    for (const auto& mix : Read(m_Config).EventsMixDescription) {
        // The order of the pair does not matter: a mix of A and B also serves the events B and A.
        if (isEither(mix.FirstEventId) && isEither(mix.SecondEventId))
            return mix.Description;
    }
    return {};
}

} // namespace Features::MahjongGameInterruptionPopup
