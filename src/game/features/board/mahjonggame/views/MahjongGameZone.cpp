#include "game/features/board/mahjonggame/views/MahjongGameZone.h"

#include "engine/scene/Incubation.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

#include <QQuickItem>
#include <QRect>

#include <chrono>
#include <ranges>

namespace Features::MahjongGame {
namespace {

using MahjongGameBoxTile::BoxTileHelper::GetMaxLayerIdInDominoes;

/// Of each frame, for putting out a board's tiles; at least one a frame, however long it takes.
constexpr std::chrono::milliseconds ButtonsShare(Engine::Detail::Incubation::BudgetMilliseconds);

/// Within a layer, rows further down and then columns further right are drawn later.
std::pair<int, int> DrawingRank(const DominoPtr& tile)
{
    return {tile->Position.y, tile->Position.x};
}

/// The cells that the tiles, and whatever their boxes will put out, can come to cover.
QRect UsedCells(const DominoList& tiles)
{
    QRect used;
    for (const DominoPtr& tile : tiles) {
        const Vector2Int standard = MahjongConstants::StandardTileSize;
        used |= QRect(
            tile->Position.x, tile->Position.y, std::max(tile->Size.x, standard.x), std::max(tile->Size.y, standard.y));
        if (const auto& box = tile->BoxTileExtension)
            used |= UsedCells(box->Positions()) | UsedCells(box->Boxes());
    }
    return used;
}

} // namespace

REGISTER_QML_TYPE(MahjongGameZone)

void MahjongGameZone::Construct(IMahjongService& mahjongService, IMahjongGameSystem& mahjongGameSystem,
    IMahjongGameGraphicsFactory& graphicsFactory)
{
    m_MahjongService = &mahjongService;
    m_MahjongGameSystem = &mahjongGameSystem;
    m_GraphicsFactory = &graphicsFactory;
}

void MahjongGameZone::AddListeners()
{
    Rules().OnMapLoaded.Subscribe(this, [this](const DominoList&, Vector2Int size) { MapLoaded(size); });
    Rules().OnAfterClick.Subscribe(this, &MahjongGameZone::UpdateMap);
    Rules().MahjongHand().OnAddDominoToHand.Subscribe(this, &MahjongGameZone::HandOver);
}

DominoButtonList& MahjongGameZone::DominoButtons()
{
    std::erase_if(m_DominoButtons, std::logical_not());
    return m_DominoButtons;
}

DominoButtonRef MahjongGameZone::FindButton(const DominoPtr& tile)
{
    for (const DominoButtonRef& button : m_DominoButtons) {
        if (button && button->Model() == tile)
            return button;
    }
    return nullptr;
}

void MahjongGameZone::AddMapLoadAwaiter(std::function<bool()> condition)
{
    m_MapLoadAwaiters.push_back(std::move(condition));
}

Task<> MahjongGameZone::MapLoaded(Vector2Int size)
{
    // A later map supersedes this one; otherwise both would put their buttons on the same grid.
    const CancellationToken superseded = m_MapLoad.Restart();
    co_await Wait::While(
        [this] { return std::ranges::any_of(m_MapLoadAwaiters, [](const auto& isHolding) { return isHolding(); }); },
        superseded);

    ClearBoard();
    if (Rules().Dominoes().empty())
        co_return;
    CreateBoard(size);
    CreateLayers();
    // The tiles' items fill the script engine's heap, and those of the last board are garbage there: its collector came
    // in the frame of whichever tile's making found the heap full, 5 to 12 ms, and in a frame of its own once they were
    // made, as the last board's popup went, 3 to 8. The heap grows instead until a frame holds still after the board
    // has come, or the loop rests, before the first tap.
    Scenes::CollectorHold collector;
    // Their items are made ahead, a share of each frame, so that the frame that puts them out does not stall.
    co_await PrepareButtons();

    // Lets the map's other listeners prepare its tiles first.
    co_await Wait::NextFrame(superseded);
    m_MahjongGameHand->RemoveLeftovers();
    {
        // The layers stay hidden while their tiles are put out, over several frames where frames are shared, so that
        // no tile shows before the board is whole and none comes to life only for its entrance to hide it again.
        // A later map that supersedes this one has layers of its own by then.
        const ScopeGuard shown([layers = m_LayerParents] {
            for (const SceneObject& layer : layers) {
                if (layer && !layer.IsDestroyed())
                    layer.SetActive(true);
            }
        });
        for (const SceneObject& layer : m_LayerParents)
            layer.SetActive(false);
        co_await CreateButtons(superseded);
        OnAllDominoesSpawned.SafeInvoke(m_DominoButtons);
    }
    std::move(collector).CollectOnceStill();
}

void MahjongGameZone::ClearBoard()
{
    m_BoardHolder.DestroyChildren();
    m_Cells.clear();
    m_DominoButtons.clear();
    for (const SceneObject& layer : m_LayerParents | std::views::reverse)
        layer.Destroy();
    m_LayerParents.clear();
    std::exchange(m_HeldBack, {}).Destroy();
}

void MahjongGameZone::CreateBoard(Vector2Int size)
{
    const QRectF used = UsedCells(Rules().Dominoes());
    const QPointF lean = m_OffsetSize * GetMaxLayerIdInDominoes(Rules().Dominoes());
    const QSizeF holder = m_BoardHolder.Size();
    const QSizeF room = (holder - QSizeF(std::abs(lean.x()), std::abs(lean.y()))).expandedTo(holder / 2);
    const qreal pitch =
        std::floor(std::min({room.width() / used.width(), room.height() / used.height(), qreal{m_MaxCellSize}}));

    const QPointF origin = QRectF(QPointF(), holder).center() - used.center() * pitch - lean / 2;
    CreateCells(size, origin.toPoint(), pitch - m_Spacing);
}

void MahjongGameZone::CreateCells(Vector2Int size, QPointF origin, qreal cellSize)
{
    const CellRange columns = CellRange::OfAxis(size.x);
    const CellRange rows = CellRange::OfAxis(size.y);
    for (int y = rows.First; y <= rows.Last; ++y) {
        for (int x = columns.First; x <= columns.Last; ++x) {
            const SceneObject cell = SceneObject::Create({}, m_BoardHolder);
            // A cell only holds a place and draws nothing; hidden, it is not walked in every frame that is drawn.
            cell.SetActive(false);
            cell.SetPosition(origin + QPointF(x, y) * (cellSize + m_Spacing));
            cell.SetSize({cellSize, cellSize});
            m_Cells[{x, y}] = cell;
        }
    }
}

void MahjongGameZone::CreateLayers()
{
    const int topLayer = GetMaxLayerIdInDominoes(Rules().Dominoes());
    for (int index = 0; index <= topLayer; ++index) {
        m_LayerParents.push_back(SceneObject::Create(Format("layer {0}", index), m_DominoHolder));
        m_LayerParents.back().FillParent();
    }
    m_HeldBack = SceneObject::Create("held back", m_DominoHolder);
    m_HeldBack.FillParent();
    m_HeldBack.SetActive(false);
}

Task<> MahjongGameZone::CreateButtons(CancellationToken superseded)
{
    using Clock = std::chrono::steady_clock;
    DominoList tiles = Rules().Dominoes();
    std::ranges::stable_sort(tiles, {}, DrawingRank);
    const bool sharesFrames = Stage::Current().Incubator().SharesFrames() && !Screen::Current().IsHurried();
    auto started = Clock::now();
    for (std::size_t next = 0; next < tiles.size(); ++next) {
        if (sharesFrames && next > 0 && Clock::now() - started >= ButtonsShare) {
            co_await Wait::NextFrame(superseded);
            started = Clock::now();
        }
        // The rules may have taken a tile away meanwhile.
        if (std::ranges::count(Rules().Dominoes(), tiles[next]) > 0)
            AddDominoButton(tiles[next], false);
    }
    // And given others, which take their place among those put out.
    for (const DominoPtr& tile : Rules().Dominoes()) {
        if (!FindButton(tile))
            AddDominoButton(tile, true);
    }
}

Task<> MahjongGameZone::PrepareButtons()
{
    std::map<std::string, int> faces;
    for (const DominoPtr& tile : Rules().Dominoes()) {
        if (const auto face = m_GraphicsFactory->GetIcon(*tile))
            ++faces[face->Template];
    }
    std::vector<Task<>> making{Prepare(m_Domino, static_cast<int>(Rules().Dominoes().size()))};
    for (const auto& [face, count] : faces)
        making.push_back(Prepare(SceneTemplate(face), count));
    co_await WhenAll(std::move(making));
}

void MahjongGameZone::UpdateMap()
{
    // A tap changes a few tiles: those it frees, and those that special tiles count on.
    for (const DominoButtonRef& button : DominoButtonList(DominoButtons())) {
        if (std::ranges::count(Rules().Dominoes(), button->Model()) > 0)
            button->UpdateIfChanged();
    }
}

SceneObject MahjongGameZone::TryGetDominoParent(const MahjongDomino& tile) const
{
    const auto cell = m_Cells.find(tile.Position);
    return cell == m_Cells.end() ? SceneObject() : cell->second;
}

SceneObject MahjongGameZone::CellOf(const MahjongDomino& tile) const
{
    if (const SceneObject cell = TryGetDominoParent(tile))
        return cell;
    throw KeyNotFoundException(Format("The board has no cell {0}", tile.Position));
}

DominoButtonRef MahjongGameZone::AddDominoButton(DominoPtr tile, bool updateSibling)
{
    const SceneObject cell = CellOf(*tile);
    const SceneObject layer = m_LayerParents.at(static_cast<std::size_t>(tile->LayerId));
    const auto button = Instantiate(m_Domino, layer).Require<MahjongGameDominoButton>();
    button->Object().SetPosition(layer.FromWorld(cell.ToWorld({})));
    // Sized before its face is made, which fills it: the face is laid out once, not for the template's size first.
    PlaceOnLayer(button->Object(), *tile);
    button->UpdateDomino(std::move(tile));
    button->OnButtonClick.Subscribe(this, &MahjongGameZone::Click);

    m_DominoButtons.push_back(button);
    if (updateSibling)
        UpdateSiblingIndex(button);
    return button;
}

void MahjongGameZone::SetParentOfDominoButton(const DominoButtonRef& button)
{
    if (!IsHeldBack(button))
        button->Object().SetParent(m_LayerParents.at(static_cast<std::size_t>(button->Model()->LayerId)));
}

void MahjongGameZone::HoldBack(const DominoButtonRef& button)
{
    button->Object().SetParent(m_HeldBack, Keep::LocalPosition);
}

bool MahjongGameZone::IsHeldBack(const DominoButtonRef& button) const
{
    return m_HeldBack && button && button->Object().Parent().Item() == m_HeldBack.Item();
}

void MahjongGameZone::PutOut(const DominoButtonRef& button)
{
    if (!IsHeldBack(button))
        return;
    button->Object().SetParent(
        m_LayerParents.at(static_cast<std::size_t>(button->Model()->LayerId)), Keep::LocalPosition);
    UpdateSiblingIndex(button);
}

void MahjongGameZone::PutOut(const DominoButtonList& buttons)
{
    std::vector<SceneObject> layers;
    for (const DominoButtonRef& button : buttons) {
        if (!IsHeldBack(button))
            continue;
        const SceneObject& layer = m_LayerParents.at(static_cast<std::size_t>(button->Model()->LayerId));
        button->Object().SetParent(layer, Keep::LocalPosition);
        if (std::ranges::find(layers, layer.Item(), &SceneObject::Item) == layers.end())
            layers.push_back(layer);
    }
    for (const SceneObject& layer : layers)
        ArrangeLayer(layer);
}

void MahjongGameZone::UpdateDominoRect(const DominoButtonRef& button)
{
    PlaceOnLayer(button->Object(), *button->Model());
}

void MahjongGameZone::PlaceOnLayer(const SceneObject& button, const MahjongDomino& tile) const
{
    const QSizeF gap(m_Spacing, m_Spacing);
    const QSizeF pitch = CellOf(tile).Size() + gap;
    button.SetPosition(button.Position() + m_OffsetSize * tile.LayerId);
    button.SetSize(QSizeF(pitch.width() * tile.Size.x, pitch.height() * tile.Size.y) - gap);
}

std::optional<QPointF> MahjongGameZone::RestingPosition(const MahjongDomino& tile) const
{
    const SceneObject cell = TryGetDominoParent(tile);
    if (!cell || tile.LayerId < 0 || static_cast<std::size_t>(tile.LayerId) >= m_LayerParents.size())
        return std::nullopt;
    const SceneObject& layer = m_LayerParents[static_cast<std::size_t>(tile.LayerId)];
    return layer.FromWorld(cell.ToWorld({})) + m_OffsetSize * tile.LayerId;
}

DominoButtonList MahjongGameZone::InDrawingOrder(const std::function<bool(const MahjongGameDominoButton&)>& filter)
{
    DominoButtonList buttons = DominoButtons();
    std::erase_if(buttons, [&](const DominoButtonRef& button) { return !filter(*button); });
    std::ranges::stable_sort(buttons, {}, [](const DominoButtonRef& button) { return DrawingRank(button->Model()); });
    return buttons;
}

void MahjongGameZone::UpdateSiblingIndex(const DominoButtonRef& button)
{
    // Its place among the buttons of its parent in drawing order, those of one rank in the order of the list, counted
    // in one pass: an entrance puts out several tiles in a frame, and a copy of the list sorted for each cost more
    // than the tile's move into its layer.
    const MahjongGameDominoButton* self = &*button;
    const QQuickItem* parent = self->Object()->parentItem();
    const auto rank = DrawingRank(self->Model());
    int index = 0;
    bool isListed = false;
    for (const DominoButtonRef& listed : m_DominoButtons) {
        const MahjongGameDominoButton* other = listed.Get();
        if (other == self) {
            isListed = true;
        } else if (other && other->Object()->parentItem() == parent) {
            const auto otherRank = DrawingRank(other->Model());
            index += otherRank < rank || (otherRank == rank && !isListed) ? 1 : 0;
        }
    }
    if (isListed)
        button->Object().SetSiblingIndex(index);
    else
        button->Object().SetAsLastSibling();
}

void MahjongGameZone::ArrangeLayer(const SceneObject& layer)
{
    const QQuickItem* parent = layer.Item();
    const DominoButtonList siblings =
        InDrawingOrder([parent](const auto& button) { return button.Object()->parentItem() == parent; });
    for (int index = 0; index < std::ssize(siblings); ++index) {
        const SceneObject& button = siblings[static_cast<std::size_t>(index)]->Object();
        if (button.SiblingIndex() != index)
            button.SetSiblingIndex(index);
    }
}

void MahjongGameZone::UpdateSiblingIndexesAtLayer(int layer)
{
    for (const DominoButtonRef& button :
        InDrawingOrder([&](const auto& other) { return other.Model()->LayerId == layer; }))
        button->Object().SetAsLastSibling();
}

Task<> MahjongGameZone::DestroyDomino(DominoPtr tile)
{
    const DominoButtonRef button = FindButton(tile);
    if (!button)
        co_return;

    if (const auto win = button->TryGetAnimation(MahjongConstants::DominoBaseAnimations::Win)) {
        const auto clip = win.As<DominoTriggerAnimation>();
        win->Play();
        co_await Wait::Seconds(clip ? clip->AnimationDuration() : MahjongConstants::DestroyFromGameZoneTime);
    }
    if (button) {
        button->Object().DestroyAfter(button->GetDestroyTime());
        std::erase(m_DominoButtons, button);
    }
}

void MahjongGameZone::Click(const DominoPtr& tile)
{
    if (!m_MahjongGameSystem->IsGameHandPaused())
        Rules().Click(tile);
}

void MahjongGameZone::HandOver(const DominoPtr& tile, bool immediately)
{
    const DominoButtonRef button = FindButton(tile);
    if (!button)
        throw InvalidOperationException(
            Format("The tile at {0} on layer {1} has no button", tile->Position, tile->LayerId));

    button->UpdateDomino(tile);
    std::erase(m_DominoButtons, button);
    m_MahjongGameHand->AddDominoToHand(button, immediately);
}

} // namespace Features::MahjongGame
