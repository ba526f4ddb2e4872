// The stored form of a tile. Level files depend on every name and on the order of the members.

#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggame/MahjongDomino.h"
#include "game/features/board/mahjonggamebombtile/BombTileFeatureExtension.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/board/mahjonggamesecrettile/SecretTileFeatureExtension.h"

#include <array>

namespace Features::MahjongGame {
namespace {

using Extension = IMahjongDominoFeatureExtension;
using ExtensionPtr = std::shared_ptr<Extension>;

/// Writes the type's name, and also reads the index that older maps have in its place.
struct DominoTypeFieldConvertor {
    // The position in this list is the number that maps store: 4 reads as "SwapTile". Reordering
    // or inserting names would change the meaning of stored maps, so new ones belong at the end.
    static constexpr std::array Names{
        "None", "Simple", "Normal", "Hard", "SwapTile", "SecretTile", "RedBombTile", "YellowBombTile", "BlueBombTile"};

    // An empty name isn't written as an empty string, because Read would turn that into
    // NoneTileName instead of an empty name.
    static Json Write(const std::string& type) { return type.empty() ? Json() : Json(type); }

    // Three forms are accepted: null clears the name, a number goes through NameAt, and text is
    // taken as it is, without checking it against Names.
    static void Read(const Json& json, std::string& type)
    {
        if (json.IsNull())
            type.clear();
        else if (json.IsInteger())
            type = NameAt(json.AsLong());
        else
            type = json.AsString().empty() ? MahjongDominoDefaultConstants::NoneTileName : json.AsString();
    }

    static const char* NameAt(std::int64_t index)
    {
        // Checked in 64 bits before the cast, so a negative or huge stored number ends in the
        // exception and not in a wrapped index.
        if (index < 0 || index >= std::ssize(Names))
            throw KeyNotFoundException(Format("No tile type has the index {0}", index));
        return Names.at(static_cast<std::size_t>(index));
    }
};

// One row of the table that links a stored class name to a C++ type. Plain function pointers
// suffice, since the functions behind them capture nothing.
struct ExtensionClass {
    std::string_view Name;
    const std::type_info& Type;
    Json (*Write)(const Extension&);
    ExtensionPtr (*Read)(const Json&);
};

// Builds the row for T. The cast in the writer relies on WriteOne, which calls it only after the
// extension's runtime type has matched T.
template <class T>
ExtensionClass Stored(std::string_view name)
{
    return {name, typeid(T), [](const Extension& extension) { return ToJson(static_cast<const T&>(extension)); },
        [](const Json& json) -> ExtensionPtr { return std::make_shared<T>(FromJson<T>(json)); }};
}

// An extension class needs a row here to be stored or loaded; without one, WriteOne and ReadOne
// throw. The names are part of the stored format.
const std::array ExtensionClasses{
    Stored<MahjongGameSecretTile::SecretTileFeatureExtension>("SecretTileFeatureExtension"),
    Stored<MahjongGameBombTile::BombTileFeatureExtension>("BombTileFeatureExtension"),
    Stored<GoldDominoesChest::GoldDominoesChestDominoFeatureExtension>("GoldDominoesChestDominoFeatureExtension"),
};

/// Keeps each extension's class in a leading "$type" member. Entries without one are dropped.
struct InterfaceFieldModifierConverter {
    static constexpr char TypeMember[] = "$type";

    static Json Write(const std::vector<ExtensionPtr>& extensions)
    {
        Json array = Json::Array();
        for (const ExtensionPtr& extension : extensions)
            array.Add(WriteOne(*extension));
        return array;
    }

    static void Read(const Json& json, std::vector<ExtensionPtr>& extensions)
    {
        // Cleared first, so the stored list replaces the old one, and null leaves it empty.
        extensions.clear();
        if (json.IsNull())
            return;
        for (const Json& element : json.Elements()) {
            // The whole element is handed on, with its "$type" member still inside.
            if (const Json* name = element.Find(TypeMember))
                extensions.push_back(ReadOne(name->AsString(), element));
        }
    }

    static Json WriteOne(const Extension& extension)
    {
        for (const ExtensionClass& known : ExtensionClasses) {
            // typeid compares the exact runtime type, so a class derived from a listed one doesn't
            // count as that one.
            if (known.Type != typeid(extension))
                continue;
            Json object = known.Write(extension);
            // The class's own writer knows nothing of "$type", so the member is put in front of
            // what it wrote.
            object.Members().insert(object.Members().begin(), {TypeMember, known.Name});
            return object;
        }
        throw JsonException("This kind of tile extension can't be stored");
    }

    static ExtensionPtr ReadOne(const std::string& name, const Json& object)
    {
        for (const ExtensionClass& known : ExtensionClasses) {
            if (known.Name == name)
                return known.Read(object);
        }
        throw JsonException(Format("Unknown tile extension '{0}'", name));
    }
};

// Adds the field list to a tile without adding data. Being a MahjongDomino itself, it can be built
// from a tile and assigned back to one. Type and FeatureExtensions go through the converters
// above.
struct StoredDomino : MahjongDomino {
    RECORD(Id, Unlocked, With<DominoTypeFieldConvertor>("Type", Type), Size, Position, Weight, LayerId, Collected,
        BoxTileExtension, With<InterfaceFieldModifierConverter>("FeatureExtensions", FeatureExtensions))
};

} // namespace

Json MahjongDomino::ToJson() const
{
    return RecordMapper::Write(StoredDomino{*this});
}

void MahjongDomino::FromJson(const Json& json)
{
    // Reading works on a copy, and the tile is assigned only once the whole read has succeeded. An
    // exception on the way skips that assignment.
    StoredDomino stored{*this};
    RecordMapper::Read(json, stored);
    *this = std::move(stored);
}

} // namespace Features::MahjongGame

namespace Engine {

using Features::MahjongGame::DominoPtr;

Json JsonConverter<DominoPtr>::Write(const DominoPtr& tile)
{
    return tile->ToJson();
}

void JsonConverter<DominoPtr>::Read(const Json& json, DominoPtr& tile)
{
    if (json.IsNull())
        throw JsonException("A tile can't be null");
    // A new tile is made rather than the old one overwritten, so other holders of the previous
    // pointer keep theirs unchanged.
    tile = std::make_shared<DominoPtr::element_type>();
    tile->FromJson(json);
}

} // namespace Engine
