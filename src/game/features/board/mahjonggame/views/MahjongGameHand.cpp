/*
 * Keeps the row of tile buttons on screen in step with the rules' hand, which changes at once
 * while the picture catches up. Three lists carry the state: the buttons in slot order, the marks
 * of those in flight, and those of matched groups still waiting to vanish. A new button gets a
 * slot and a flight, `Glide` moves the unmarked ones each frame, and a match is cleared only once
 * no marks are left and nothing is paused. Slot positions are summed from the list, so a change of
 * order must be followed by `ChangeEndValues`, or running flights land in old slots. The overflow
 * warning waits for all of this to settle before its glows appear.
 */
#include "game/features/board/mahjonggame/views/MahjongGameHand.h"

#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetSystem.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/soundsystem/ISoundSystem.h"
#include "kestrel/template/configs/IConfigService.h"

#include <QLineF>
#include <QRectF>

namespace Features::MahjongGame {
namespace {

using namespace MahjongConstants;

constexpr char WarningParameter[] = "Warning";

bool Contains(const DominoButtonList& buttons, const DominoButtonRef& button)
{
    return std::ranges::find(buttons, button.Get(), &DominoButtonRef::Get) != buttons.end();
}

/// By the tile object: tiles out of one box can be alike in everything, even their place.
DominoButtonList::iterator FindButton(DominoButtonList& buttons, const MahjongDomino& tile)
{
    // Dereferences each button, so the list must hold no dead ones; pass one that came from
    // `DominoesInHand()`, which drops them.
    return std::ranges::find(buttons, &tile, [](const auto& button) { return button->Model().get(); });
}

} // namespace

REGISTER_QML_TYPE(MahjongGameHand)

void MahjongGameHand::Construct(IMahjongService& mahjongService,
    Kestrel::Platform::SoundSystem::ISoundSystem& soundSystem,
    MahjongGameVibration::IMahjongGameVibrationDominoSystem& vibrationDominoSystem,
    IMahjongGameSystem& mahjongGameSystem, Kestrel::Template::Configs::IConfigService& configService,
    BoosterEightCell::IBoosterEightCellService& eightCellService, BoosterMagnet::IBoosterMagnetSystem& magnetSystem,
    Levels::ILevelsService& levelsService)
{
    m_MahjongService = &mahjongService;
    m_SoundSystem = &soundSystem;
    m_VibrationDominoSystem = &vibrationDominoSystem;
    m_MahjongGameSystem = &mahjongGameSystem;
    m_ConfigService = &configService;
    m_BoosterEightCellService = &eightCellService;
    m_BoosterMagnetSystem = &magnetSystem;
    m_LevelsService = &levelsService;
}

void MahjongGameHand::OnStart()
{
    // Without this config `UpdateWarning` returns at once, so no glow is ever made.
    m_MahjongHandOverflowAnimationConfig =
        m_ConfigService->GetDataOrDefault<std::optional<MahjongHandOverflowAnimationConfig>>(
            HandOverflowAnimationConfigKey);
    SetupHand();

    Hand().OnFireDominoesInHand.Subscribe(this, &MahjongGameHand::FireDominoesInHand);
    Hand().OnForceHandIndexUpdated.Subscribe(this, &MahjongGameHand::ForceUpdateDominoIndex);
    m_MahjongService->OnBoardUpdated.Subscribe(this, &MahjongGameHand::UpdateWarning);
    m_MahjongService->OnAfterClick.Subscribe(this, &MahjongGameHand::UpdateWarning);
    m_LevelsService->OnLevelStarted.Subscribe(this, &MahjongGameHand::ResetForLevel);
}

void MahjongGameHand::OnUpdate()
{
    // A booster may destroy a tile in mid-flight.
    if (std::erase_if(m_DominoesAnimationInProgress, std::logical_not()) > 0)
        ReportAnimations();
    // While the hand is paused the tiles stay put, and `m_DominoesInMovement` keeps its last
    // value.
    if (!m_MahjongGameSystem->IsGameHandPaused())
        Glide();
}

void MahjongGameHand::OnDestroy()
{
    // The flag outlives this screen, and flows on the next one wait for it.
    m_DominoesAnimationInProgress.clear();
    // A clear that ends after this lowers the count again, which is why its guard stops at zero.
    m_RunningClears = 0;
    ReportAnimations();
}

DominoButtonList& MahjongGameHand::DominoesInHand()
{
    // Buttons can be destroyed elsewhere, so dead references are dropped at every access and
    // callers may dereference what they get.
    std::erase_if(m_DominoesInHand, std::logical_not());
    return m_DominoesInHand;
}

void MahjongGameHand::SetupHand()
{
    m_HandViewSetuper->SetupHand();
}

void MahjongGameHand::AddDominoToHand(DominoButtonRef button, bool immediately)
{
    if (Contains(DominoesInHand(), button))
        return;

    // Asked before the insertion, while the button is not yet in the list, so the index comes from
    // the rules' hand. The limit covers a tile whose neighbours have no button yet: with rules'
    // index 4 and two buttons shown, it goes in at 2.
    const int index = std::min(GetGraphicIndexOf(*button->Model()), static_cast<int>(m_DominoesInHand.size()));
    m_DominoesInHand.insert(m_DominoesInHand.begin() + index, button);
    button->Object().SetParent(m_DominoesHolder);
    // The insertion shifts the slots to its right, so flights already under way need new targets.
    ChangeEndValues();

    const QSizeF size = SizeInHand(*button->Model());
    if (immediately) {
        button->Object().SetActive(true);
    } else {
        m_SoundSystem->InvokeEvent(Sounds::TilesFlyAnimationEvent);
        PlayDominoAnimation(button, DominoBaseAnimations::Fly,
            {{DominoFlyAnimationTargetParam, GetPosition(index)}, {DominoFlyAnimationSizeParam, size}});
    }
    // A flight that has just started brings the button to its size itself. A button without a fly
    // animation got no mark above and is sized here at once.
    if (immediately || !Contains(m_DominoesAnimationInProgress, button))
        button->Object().SetSize(size);
    ReportAnimations();
}

void MahjongGameHand::PlayDominoAnimation(const DominoButtonRef& button, std::string_view name, ParamMap parameters)
{
    const auto animation = button->TryGetAnimation(name);
    if (!animation)
        return;
    // Subscribed and marked before `Play`, so that an animation ending at once still finds its
    // mark to remove. A button without the animation has returned already and holds nothing up.
    animation->OnFinish.Subscribe(this, &MahjongGameHand::Land);
    AddDominoToAnimationProgress(button);
    animation->Play(std::move(parameters));
}

void MahjongGameHand::Land(IDominoAnimation& animation, const DominoButtonRef& button)
{
    // Each play subscribes anew, so a subscription left behind would land the same tile twice next
    // time.
    animation.OnFinish.Unsubscribe(this, &MahjongGameHand::Land);
    // Comes before the check for a destroyed button; otherwise the mark of a lost tile would stay
    // and hold back the next clear.
    RemoveDominoFromAnimationProgress(button);
    if (!button || button->Object().IsDestroyed())
        return;

    m_SoundSystem->InvokeEvent(Sounds::TileHandLandEvent);
    const std::string shake = m_MahjongGameSystem->GetHandAnimationByDominoType(button->Model()->Type);
    // A tile that the rules have already taken out of the hand lands without shaking it.
    if (!shake.empty() && std::ranges::count(Hand().DominoesHand(), button->Model()) > 0)
        m_Animator->SetTrigger(shake);
}

void MahjongGameHand::AddDominoToAnimationProgress(const DominoButtonRef& button)
{
    m_DominoesAnimationInProgress.push_back(button);
    ReportAnimations();
}

void MahjongGameHand::RemoveDominoFromAnimationProgress(DominoButtonRef button)
{
    // Only one mark: two animations may hold the same button.
    const auto mark = std::ranges::find(m_DominoesAnimationInProgress, button.Get(), &DominoButtonRef::Get);
    if (mark != m_DominoesAnimationInProgress.end())
        m_DominoesAnimationInProgress.erase(mark);
    ReportAnimations();
}

void MahjongGameHand::ReportAnimations()
{
    // Derived afresh from both sources, so overlapping flights and clears cannot switch the flag
    // off for each other. Call this after any change to either.
    m_MahjongGameSystem->SetHandAnimationsInProgress(!m_DominoesAnimationInProgress.empty() || m_RunningClears > 0);
}

void MahjongGameHand::ChangeEndValues()
{
    for (const DominoButtonRef& button : m_DominoesAnimationInProgress) {
        if (const auto flight = button ? button->Flight() : nullptr)
            flight->UpdateFlyTarget(GetPosition(GetGraphicIndexOf(*button->Model())));
    }
}

// A tile with a button has that button's place; one neither shown nor held gets the place after
// the last button. A held tile without a button starts from its index in the rules' hand and moves
// past groups being cleared.
int MahjongGameHand::GetGraphicIndexOf(const MahjongDomino& tile)
{
    DominoButtonList& buttons = DominoesInHand();
    const auto shown = FindButton(buttons, tile);
    const int held = Hand().GetIndexOf(tile);
    if (shown != buttons.end() || held < 0)
        return static_cast<int>(shown - buttons.begin());

    // A matched group keeps its slots until it vanishes, though the rules no longer count it.
    int index = held;
    // The bound grows with the index, so slots it moves past are examined too. With three clearing
    // buttons and then B shown, and B, C held, C starts at 1, is pushed to 2, 3 and 4 by the first
    // three slots, and stays at 4, behind B.
    for (int slot = 0; slot < index && slot < std::ssize(buttons); ++slot) {
        if (IsBeingCleared(buttons[static_cast<std::size_t>(slot)]))
            ++index;
    }
    return index;
}

QPointF MahjongGameHand::GetPosition(int index)
{
    // Adds up the slots before the index, since tiles can differ in width. Index 0 or less gives
    // 0, and an index past the end gives the place after the last button.
    qreal x = 0;
    for (const DominoButtonRef& button : DominoesInHand()) {
        if (index-- <= 0)
            break;
        x += WidthOfSlot(button);
    }
    return {x, 0};
}

QSizeF MahjongGameHand::SizeInHand(const MahjongDomino& tile) const
{
    // The config must list two sizes, or `at` throws.
    return m_DominoesSize.at(tile.Size.x == StandardTileSize.x ? 0 : 1);
}

qreal MahjongGameHand::WidthOfSlot(const DominoButtonRef& button) const
{
    // The width it will have: a flying tile is still shrinking, and must not push its neighbours too far.
    return SizeInHand(*button->Model()).width() + m_Offset;
}

QPointF MahjongGameHand::GetWorldTargetPositionOfButton(const DominoButtonRef& button)
{
    const MahjongDomino& tile = *button->Model();
    return m_DominoesHolder.ToWorld(QRectF(GetPosition(GetGraphicIndexOf(tile)), SizeInHand(tile)).center());
}

void MahjongGameHand::Glide()
{
    // Limited to 1 so that a long frame ends in the slot and does not overshoot it.
    const float share = std::clamp(m_DominoSpeed * Time::Delta(), 0.f, 1.f);
    m_DominoesInMovement = false;
    qreal x = 0;
    // Compared squared: the library's distance is code of its own that a frame after a rest finds cold, at every frame.
    const double threshold = m_MovementCheckThreshold;
    for (const DominoButtonRef& button : DominoesInHand()) {
        // A flying tile is not moved here, but its width is still added below, which keeps its gap
        // open for the landing.
        if (!Contains(m_DominoesAnimationInProgress, button)) {
            const SceneObject& tile = button->Object();
            const QLineF way(tile.Position(), QPointF(x, 0));
            // Squaring would lose the sign, so a negative threshold is tested apart and always
            // counts as moving. At 0.5, a tile off by 0.3 both ways gives 0.18 against 0.25 and
            // snaps into place.
            const bool isMoving = threshold < 0 || way.dx() * way.dx() + way.dy() * way.dy() > threshold * threshold;
            m_DominoesInMovement |= isMoving && x > 0;
            // Arriving for good lets an idle screen stop repainting. A tile in its slot already is left alone, as the
            // item would leave itself.
            if (isMoving)
                tile.SetPosition(way.pointAt(share));
            else if (way.p1() != way.p2())
                tile.SetPosition(way.p2());
        }
        x += WidthOfSlot(button);
    }
}

void MahjongGameHand::ForceUpdateDominoIndex(int oldIndex, int newIndex)
{
    DominoButtonList& buttons = DominoesInHand();
    const DominoButtonRef moved = buttons.at(static_cast<std::size_t>(oldIndex));
    buttons.erase(buttons.begin() + oldIndex);
    // The limit is taken after the removal: of five buttons four remain, so a new index of 9 puts
    // the button last, at 4. An old index outside the list throws in `at` above.
    buttons.insert(buttons.begin() + std::clamp(newIndex, 0, static_cast<int>(buttons.size())), moved);
    ChangeEndValues();
}

void MahjongGameHand::UpdateIndexes()
{
    // The list is emptied and rebuilt in the rules' order; what remains in `others` has no tile in
    // the hand. Held tiles without a button are passed over.
    DominoButtonList others = std::exchange(DominoesInHand(), {});
    for (const DominoPtr& tile : Hand().DominoesHand()) {
        if (const auto button = FindButton(others, *tile); button != others.end()) {
            m_DominoesInHand.push_back(*button);
            others.erase(button);
        }
    }
    // Nobody else would ever remove a button that is neither held nor about to be cleared.
    for (const DominoButtonRef& button : others) {
        if (!Contains(m_DominoesToFire, button))
            button->Object().Destroy();
    }
    ChangeEndValues();
}

Task<> MahjongGameHand::FireDominoesInHand(DominoList tiles)
{
    DominoButtonList group = DominoesInHand();
    std::erase_if(
        group, [&](const DominoButtonRef& button) { return std::ranges::count(tiles, button->Model()) == 0; });
    // Marked before the wait, so that meanwhile the group keeps its slots in `GetGraphicIndexOf`
    // and is not destroyed as a leftover.
    m_DominoesToFire.insert(m_DominoesToFire.end(), group.begin(), group.end());

    ++m_RunningClears;
    ReportAnimations();
    // Lowers the count however the coroutine ends, so the in-progress flag cannot stay set.
    const ScopeGuard done([this] {
        m_RunningClears = std::max(m_RunningClears - 1, 0);
        ReportAnimations();
    });

    co_await Wait::While([this] { return IsFireHeld(); });
    // Buttons may have been destroyed during the wait, and `PlayMatch` dereferences each one.
    std::erase_if(group, std::logical_not());
    PlayMatch(group);
    co_await Wait::Seconds(DestroyFromHandTime);

    for (const DominoButtonRef& button : group) {
        std::erase(m_DominoesInHand, button);
        std::erase(m_DominoesToFire, button);
        if (button) {
            // Out of the row, the button can finish its animation while the remaining tiles close
            // the gap.
            button->Object().SetParent(m_DestroyingDominoesHolder);
            button->Object().DestroyAfter(button->GetDestroyTime());
        }
    }
    UpdateIndexes();
    UpdateWarning();
}

bool MahjongGameHand::IsBeingCleared(const DominoButtonRef& button) const
{
    return Contains(m_DominoesToFire, button);
}

bool MahjongGameHand::IsFireHeld() const
{
    // Running clears are left out on purpose: a clear that counted itself would wait for its own
    // end.
    return !m_DominoesAnimationInProgress.empty() || m_MahjongGameSystem->IsGameHandFirePaused()
        || m_MahjongGameSystem->IsGameHandPaused();
}

void MahjongGameHand::PlayMatch(const DominoButtonList& group)
{
    if (group.empty())
        return;
    QVariantList centres;
    for (const DominoButtonRef& button : group) {
        if (const auto win = button->TryGetAnimation(DominoBaseAnimations::Win))
            win->Play();
        centres.append(m_DominoesHolder.FromWorld(button->Object().WorldPosition()));
    }
    emit matchCleared(centres);
    // The whole group gives one vibration and one sound, with the first tile standing for all.
    const MahjongDomino& first = *group.front()->Model();
    m_VibrationDominoSystem->PlayDominoClick(first.Type, first.Size);
    m_SoundSystem->InvokeEvent(Sounds::DestroyTilesEvent);
}

void MahjongGameHand::RemoveLeftovers()
{
    const auto removed = std::erase_if(DominoesInHand(), [this](const DominoButtonRef& button) {
        // A matched tile has left the rules' hand too, so the second test is what spares a group
        // that is still to be cleared.
        const bool isLeftover = Hand().GetIndexOf(*button->Model()) < 0 && !Contains(m_DominoesToFire, button);
        if (isLeftover)
            button->Object().Destroy();
        return isLeftover;
    });
    if (removed > 0)
        UpdateWarning();
}

void MahjongGameHand::ClearDominoesInHand()
{
    for (const DominoButtonRef& button : std::exchange(DominoesInHand(), {}))
        button->Object().Destroy();
}

void MahjongGameHand::ResetForLevel()
{
    // Emptied before the animations are stopped, so a `Land` called meanwhile cannot change the
    // list being walked.
    for (const DominoButtonRef& button : std::exchange(m_DominoesAnimationInProgress, {})) {
        if (button)
            button->StopCurrentAnim();
    }
    ClearDominoesInHand();
    ReportAnimations();

    // Otherwise a refresh still waiting could bring glows back after the reset.
    m_HighlightRefresh.Cancel();
    for (const auto& [slot, highlight] : std::exchange(m_HighlightObjects, {}))
        highlight.Destroy();
    m_EnabledHighlightAnimation.clear();
    m_Animator->SetBool(WarningParameter, false);
    SetupHand();
}

void MahjongGameHand::UpdateWarning()
{
    if (!m_MahjongHandOverflowAnimationConfig)
        return;
    const int threshold = std::max(m_MahjongHandOverflowAnimationConfig->OverflowAnimationTilesCount, 0);
    // A threshold beyond the hand's size leaves the warning as it was.
    if (threshold > Hand().Size)
        return;

    const std::int64_t weight = Hand().Weight();
    const bool isWarning = weight >= threshold;
    // Only slots still free glow. With a threshold of 5 and a hand of 7, weight 5 lights slots 6
    // and 7, weight 6 only slot 7, and weight 4 none; slots beyond the hand's size stay off.
    for (int slot = threshold + 1; slot <= ExtendedHandSize; ++slot)
        m_EnabledHighlightAnimation[slot] = isWarning && weight < slot && slot <= Hand().Size;

    // The tiles are about to move, though they have not yet.
    m_DominoesInMovement = true;
    m_Animator->SetBool(WarningParameter, isWarning);
    // Glows go out at once, but come on only when the tiles have come to rest.
    UpdateHighlightAnimationsAfterMovement(!isWarning);
}

Task<> MahjongGameHand::UpdateHighlightAnimationsAfterMovement(bool immediately)
{
    const CancellationToken superseded = m_HighlightRefresh.Restart();
    // The weight is taken now, and the buttons shown must add up to it before the wait ends.
    if (!immediately)
        co_await Wait::Until([this, weight = Hand().Weight()] { return IsSettledAt(weight); }, superseded);

    for (const auto& [slot, isEnabled] : m_EnabledHighlightAnimation) {
        // Makes an empty entry for a new slot; its object is created below when the slot first has
        // to glow.
        SceneObject& highlight = m_HighlightObjects[slot];
        if (highlight) {
            // Off first, so that all glows pulse in step.
            highlight.SetActive(false);
            highlight.SetActive(isEnabled);
        } else if (isEnabled) {
            highlight = CreateHighlight(slot);
        }
    }
}

bool MahjongGameHand::IsSettledAt(std::int64_t weight)
{
    // Buttons of a matched group still count here, so the sum stays above the rules' weight until
    // they are gone.
    std::int64_t shownWeight = 0;
    for (const DominoButtonRef& button : DominoesInHand())
        shownWeight += button->Model()->Weight;
    return shownWeight == weight && !m_DominoesInMovement && !m_MahjongGameSystem->HandAnimationsInProgress()
        && !IsFireHeld() && !m_BoosterMagnetSystem->MagnetInProgress();
}

SceneObject MahjongGameHand::CreateHighlight(int slot)
{
    const bool hasEighthSlot = m_BoosterEightCellService->Available();
    const SceneTemplate& last =
        hasEighthSlot ? m_EightCellWarningAnimationTemplate : m_LastCellWarningAnimationTemplate;
    const bool isLast = slot == (hasEighthSlot ? ExtendedHandSize : DefaultHandSize);
    const SceneObject highlight =
        Instantiate(isLast ? last : m_CellWarningAnimationTemplate, m_HandOverflowAnimationHolder);

    const QPointF firstFreeSlot = GetPosition(static_cast<int>(DominoesInHand().size()));
    // Counts the free slots between the last tile and this one: at weight 5, slot 6 gives 0 and
    // slot 7 gives 1, one glow's width and offset further right.
    const auto freeSlotsBefore = static_cast<qreal>(slot - Hand().Weight() - 1);
    highlight.SetPosition(firstFreeSlot + QPointF((highlight.Size().width() + m_Offset) * freeSlotsBefore, 0));
    return highlight;
}

} // namespace Features::MahjongGame
