#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"

#include <memory>
#include <optional>

/// Declares a record's stored members, in order. Reading, writing and flattening all follow from it.
///
///     struct Offer {
///         int Price = 100;
///         std::optional<std::string> Title;
///         float Time = 0;
///         RECORD(Price, Title, As("init_time", Time))
///     };
///
/// Put it in a public section; the members may be private. Besides plain members it takes `As`, `OmitNull`,
/// `WriteOnly`, `ByName`, `With` and `Base`. Members are numbers, flags, strings, enumerations, times, `Json`,
/// records, and optionals, shared pointers, lists, sets and maps of those. A type with a form of its own has
/// `Json ToJson() const` and `void FromJson(const Json&)`, or a `JsonConverter` specialisation.
#define RECORD(...) \
    void MapMembers([[maybe_unused]] ::Engine::RecordMapper& recordMapper) \
    { \
        using namespace ::Engine::RecordMarks; \
        __VA_OPT__(recordMapper.Members(#__VA_ARGS__, __VA_ARGS__);) \
    }

namespace Engine {

class RecordMapper;

/// One member as a record declares it, for code that translates the names in the code into the stored ones.
struct RecordMemberInfo {
    std::string CodeName; ///< As declared: "m_Lives".
    std::string StoredName;
    /// The members of a member that is a record itself, or of the record in its optional or pointer; else null.
    std::vector<RecordMemberInfo> (*Members)() = nullptr;
};

/// The stored members of a record type that can be made empty, bases included, in order.
template <class T>
std::vector<RecordMemberInfo> DescribeRecord();

/// How a type is written and read. Specialise it for polymorphic members and other special forms.
template <class T>
struct JsonConverter {
    static Json Write(const T& value);
    static void Read(const Json& json, T& value);
};

template <class T>
Json ToJson(const T& value)
{
    return JsonConverter<T>::Write(value);
}

/// Overlays a value with what the JSON names: names match in any case, unknown ones are ignored, and lists and
/// maps are replaced. Null empties an optional, pointer, string, list or map, resets a record and is an error
/// for a number. Throws `JsonException`, with the path, when the JSON does not fit.
template <class T>
void Populate(const Json& json, T& value)
{
    JsonConverter<T>::Read(json, value);
}

template <class T>
T FromJson(const Json& json)
{
    T value{};
    Populate(json, value);
    return value;
}

template <class T>
std::string Serialize(const T& value)
{
    return ToJson(value).Dump();
}

template <class T>
T Deserialize(std::string_view text)
{
    return FromJson<T>(Json::Parse(text));
}

namespace Detail {

/// One member of a record with its type erased. An empty name stands for the name in the declaration.
struct MappedMember {
    std::string_view Name;
    void* Value = nullptr;
    Json (*Write)(const void*) = nullptr;
    void (*Read)(const Json&, void*) = nullptr;
    bool OmitNull = false;
    void (*MapBase)(void*, RecordMapper&) = nullptr;
    std::vector<RecordMemberInfo> (*Describe)() = nullptr;
};

template <class T>
struct DescribedType {
    using Type = T;
};
template <class T>
struct DescribedType<std::optional<T>> {
    using Type = T;
};
template <class T>
struct DescribedType<std::shared_ptr<T>> {
    using Type = T;
};

template <class T>
constexpr auto DescriberOf() -> std::vector<RecordMemberInfo> (*)()
{
    using Described = typename DescribedType<T>::Type;
    if constexpr (requires(Described& record, RecordMapper& mapper) { record.MapMembers(mapper); }
        && std::is_default_constructible_v<Described>)
        return &DescribeRecord<Described>;
    else
        return nullptr;
}

template <class Converter, class T>
MappedMember MapWith(std::string_view name, T& value)
{
    return {name, std::addressof(value),
        [](const void* member) -> Json { return Converter::Write(*static_cast<const T*>(member)); },
        [](const Json& json, void* member) { Converter::Read(json, *static_cast<T*>(member)); }, false, nullptr,
        DescriberOf<T>()};
}

struct ComputedMember {
    std::string_view Name;
    Json Value;
};

inline MappedMember Map(MappedMember member)
{
    return member;
}

inline MappedMember Map(ComputedMember&& member)
{
    return {member.Name, &member.Value, [](const void* value) { return *static_cast<const Json*>(value); }};
}

template <class T>
MappedMember Map(T& value)
{
    return MapWith<JsonConverter<T>>({}, value);
}

template <class E>
struct EnumNameConverter {
    static Json Write(E value) { return EnumName(value); }
    static void Read(const Json& json, E& value) { Populate(json, value); }
};

std::int64_t ReadEnum(const Json& json, const EnumTable& table);
std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest);
DateTime ReadDateTime(const Json& json);
TimeSpan ReadTimeSpan(const Json& json);

} // namespace Detail

namespace RecordMarks {

/// Stores a member under another name.
template <class T>
Detail::MappedMember As(std::string_view name, T& member)
{
    return Detail::MapWith<JsonConverter<T>>(name, member);
}

/// Leaves a member out while it is null.
template <class T>
Detail::MappedMember OmitNull(std::string_view name, T& member)
{
    auto mapped = As(name, member);
    mapped.OmitNull = true;
    return mapped;
}

/// Writes a computed value and ignores it on reading.
template <class T>
Detail::ComputedMember WriteOnly(std::string_view name, const T& value)
{
    return {name, ToJson(value)};
}

/// Writes an enumeration as its name instead of its number.
template <class E>
Detail::MappedMember ByName(std::string_view name, E& member)
{
    return Detail::MapWith<Detail::EnumNameConverter<E>>(name, member);
}

/// Maps this one member through a type with static `Write` and `Read`, like `JsonConverter`.
template <class Converter, class T>
Detail::MappedMember With(std::string_view name, T& member)
{
    return Detail::MapWith<Converter>(name, member);
}

/// The members of a base record, at this place: `Base<Reward>(this)`.
template <class T>
Detail::MappedMember Base(T* record)
{
    return {.Value = record,
        .MapBase = [](void* base, RecordMapper& mapper) { static_cast<T*>(base)->MapMembers(mapper); }};
}

} // namespace RecordMarks

/// Walks a record's members, to write them into an object or to read them from one.
class RecordMapper {
public:
    /// These two map the declared members even of a record that has a form of its own.
    template <class T>
    static Json Write(const T& record)
    {
        Json object = Json::Object();
        RecordMapper mapper(&object, nullptr);
        const_cast<T&>(record).MapMembers(mapper);
        return object;
    }

    template <class T>
    static void Read(const Json& object, T& record)
    {
        RecordMapper mapper(nullptr, &object);
        record.MapMembers(mapper);
    }

    template <class T>
    static std::vector<RecordMemberInfo> Describe(T& record)
    {
        std::vector<RecordMemberInfo> members;
        RecordMapper mapper(nullptr, nullptr, &members);
        record.MapMembers(mapper);
        return members;
    }

    template <class... Member>
    void Members(std::string_view declaration, Member&&... members)
    {
        Visit(declaration, {Detail::Map(std::forward<Member>(members))...});
    }

private:
    RecordMapper(Json* output, const Json* input, std::vector<RecordMemberInfo>* description = nullptr);
    void Visit(std::string_view declaration, std::initializer_list<Detail::MappedMember> members);

    Json* m_Output;
    const Json* m_Input;
    std::vector<RecordMemberInfo>* m_Description;
};

template <class T>
std::vector<RecordMemberInfo> DescribeRecord()
{
    T record{};
    return RecordMapper::Describe(record);
}

namespace Detail {

template <class T>
concept Nullable = requires(T value) {
    *value;
    value.reset();
};

template <class T>
concept MapLike = requires { typename T::mapped_type; };

template <class T>
concept ListLike = requires(T value) {
    value.begin();
    value.clear();
};

} // namespace Detail

template <class T>
Json JsonConverter<T>::Write(const T& value)
{
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return value.ToIso();
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        return value.ToString();
    } else if constexpr (Detail::Nullable<T>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Detail::MapLike<T>) {
        Json object = Json::Object();
        for (const auto& [key, element] : value)
            object.Members().push_back({ToText(key), ToJson(element)});
        return object;
    } else if constexpr (Detail::ListLike<T>) {
        Json array = Json::Array();
        for (const typename T::value_type& element : value)
            array.Add(ToJson(element));
        return array;
    } else {
        return RecordMapper::Write(value);
    }
}

template <class T>
void JsonConverter<T>::Read(const Json& json, T& value)
{
    if constexpr (requires { value.FromJson(json); }) {
        value.FromJson(json);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(Detail::ReadEnum(json, EnumTableOf<T>()));
    } else if constexpr (std::is_integral_v<T> && sizeof(T) == sizeof(std::int64_t)) {
        value = static_cast<T>(json.AsLong());
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(Detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.IsNull() ? std::string() : json.AsString();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = Detail::ReadDateTime(json);
    } else if constexpr (std::is_same_v<T, TimeSpan>) {
        value = Detail::ReadTimeSpan(json);
    } else if constexpr (Detail::Nullable<T>) {
        if (json.IsNull())
            return value.reset();
        if constexpr (requires { typename T::element_type; })
            value = T(new typename T::element_type());
        else if (!value)
            value = typename T::value_type{};
        Populate(json, *value);
    } else if constexpr (Detail::MapLike<T>) {
        value.clear();
        if (json.IsNull())
            return;
        for (const auto& [name, element] : json.Members())
            value.insert_or_assign(FromJson<typename T::key_type>(name), FromJson<typename T::mapped_type>(element));
    } else if constexpr (Detail::ListLike<T>) {
        value.clear();
        if (json.IsNull())
            return;
        for (const auto& element : json.Elements())
            value.insert(value.end(), FromJson<typename T::value_type>(element));
    } else {
        if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
            if (json.IsNull()) {
                value = T();
                return;
            }
        }
        RecordMapper::Read(json, value);
    }
}

} // namespace Engine
