#include "engine/core/Json.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

/// Deeper documents are refused, since reading and destroying them recurses.
constexpr std::size_t MaxDepth = 64;
constexpr int Compact = -1;

class TreeBuilder final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    Json Root;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override
    {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Object()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override
    {
        m_Key = std::move(name);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        // The library's own message starts with an id and ends with a piece of the text, which may be private.
        const std::string message = error.what();
        throw JsonException(Strings::Split(message.substr(message.find("] ") + 2), "; last read").front());
    }

private:
    Json& NextSlot()
    {
        if (m_Open.empty())
            return Root;
        return m_Open.back()->IsArray() ? m_Open.back()->Elements().emplace_back() : (*m_Open.back())[m_Key];
    }
    bool Put(Json value)
    {
        NextSlot() = std::move(value);
        return true;
    }
    bool Open(Json container)
    {
        if (m_Open.size() >= MaxDepth)
            throw JsonException("The document is nested too deeply");
        m_Open.push_back(&(NextSlot() = std::move(container)));
        return true;
    }
    bool Close()
    {
        m_Open.pop_back();
        return true;
    }

    std::vector<Json*> m_Open;
    std::string m_Key;
};

/// The length of the well-formed UTF-8 sequence that starts the text, or 0.
std::size_t SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t index) {
        return index < text.size() ? static_cast<unsigned char>(text[index]) : 0U;
    };
    const unsigned lead = byte(0);
    const std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    const unsigned lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (byte(1) < lowest || byte(1) > highest)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

void WriteString(std::string& out, std::string_view text)
{
    constexpr std::string_view Special = "\"\\\b\f\n\r\t";
    constexpr std::string_view Escaped = "\"\\bfnrt";

    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // Damaged UTF-8 is replaced: written as it is, it would make the whole document unreadable.
            const auto length = SequenceLength(text.substr(i));
            out += length ? text.substr(i, length) : "\uFFFD";
            i += length ? length - 1 : 0;
        } else if (c >= 0x20 && c != '"' && c != '\\') {
            out += text[i];
        } else if (const auto index = Special.find(text[i]); index != std::string_view::npos) {
            out += {'\\', Escaped[index]};
        } else {
            out += "\\u" + ToText(c, "x4");
        }
    }
    out += '"';
}

void WriteFloat(std::string& out, double number)
{
    const std::string text = ToText(number);
    if (!std::isfinite(number))
        WriteString(out, text);
    else
        out += text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

void BreakLine(std::string& out, int depth)
{
    if (depth != Compact)
        out.append("\n").append(static_cast<std::size_t>(depth) * 2, ' ');
}

Json ElementsMissingFrom(const Json& array, const Json& other)
{
    Json missing = Json::Array();
    for (const auto& element : array.Elements()) {
        if (!std::ranges::count(other.Elements(), element) && !std::ranges::count(missing.Elements(), element))
            missing.Add(element);
    }
    return missing;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t)
{
}
Json::Json(const char* text) : Json(std::string(text))
{
}
Json::Json(std::string text) : m_Kind(Kind::String), m_String(std::move(text))
{
}
Json::Json(std::string_view text) : Json(std::string(text))
{
}
Json::Json(double number) : m_Kind(Kind::Float), m_Float(number)
{
}
Json::Json(float number) : Json(Strings::TryParseDouble(ToText(number)).value_or(number))
{
}
Json::Json(Kind kind, std::int64_t integer) : m_Kind(kind), m_Integer(integer)
{
}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept
{
    m_Kind = other.m_Kind;
    m_Integer = other.m_Integer;
    m_Float = other.m_Float;
    m_String.swap(other.m_String);
    m_Elements.swap(other.m_Elements);
    m_Members.swap(other.m_Members);
    return *this;
}

Json Json::Array(std::vector<Json> elements)
{
    Json array(Kind::Array, 0);
    array.m_Elements = std::move(elements);
    return array;
}

Json Json::Object(std::vector<JsonMember> members)
{
    Json object = Object();
    object.m_Members = std::move(members);
    return object;
}

Json Json::Object()
{
    return {Kind::Object, 0};
}

Json Json::Parse(std::string_view text)
{
    TreeBuilder builder;
    nlohmann::ordered_json::sax_parse(
        text, &builder, nlohmann::ordered_json::input_format_t::json, true, /*ignore_comments=*/true);
    return std::move(builder.Root);
}

std::optional<Json> Json::TryParse(std::string_view text)
{
    try {
        return Parse(text);
    } catch (const JsonException&) {
        return std::nullopt;
    }
}

std::string Json::Dump(bool indented) const
{
    std::string out;
    Write(out, indented ? 0 : Compact);
    return out;
}

void Json::Write(std::string& out, int depth) const
{
    switch (m_Kind) {
    case Kind::Null: out += "null"; return;
    case Kind::Boolean: out += m_Integer ? "true" : "false"; return;
    case Kind::Integer: out += std::to_string(m_Integer); return;
    case Kind::Float: return WriteFloat(out, m_Float);
    case Kind::String: return WriteString(out, m_String);
    case Kind::Array:
    case Kind::Object: break;
    }

    const int inner = depth == Compact ? Compact : depth + 1;
    out += IsArray() ? '[' : '{';
    for (std::size_t i = 0; i < Size(); ++i) {
        if (i > 0)
            out += ',';
        BreakLine(out, inner);
        if (IsObject()) {
            WriteString(out, m_Members[i].Name);
            out += depth == Compact ? ":" : ": ";
        }
        (IsArray() ? m_Elements[i] : m_Members[i].Value).Write(out, inner);
    }
    if (Size() > 0)
        BreakLine(out, depth);
    out += IsArray() ? ']' : '}';
}

std::string Json::ToString() const
{
    if (IsNull())
        return {};
    if (IsBool())
        return ToText(AsBool());
    return IsArray() || IsObject() ? Dump(true) : AsString();
}

void Json::Expect(Kind kind) const
{
    if (m_Kind != kind)
        throw JsonException("Expected " + EnumName(kind) + ", found " + EnumName(m_Kind));
}

void Json::FailToConvert(std::string_view target) const
{
    throw JsonException(Format("Can't convert {0} to {1}", IsNumber() ? Dump() : EnumName(m_Kind), target));
}

bool Json::AsBool() const
{
    if (IsBool())
        return m_Integer != 0;
    if (IsNumber())
        return AsDouble() != 0;
    if (const auto parsed = Strings::TryParseBool(m_String))
        return *parsed;
    FailToConvert("a flag");
}

int Json::AsInt() const
{
    const auto value = AsLong();
    if (!std::in_range<int>(value))
        FailToConvert("a 32-bit integer");
    return static_cast<int>(value);
}

std::int64_t Json::AsLong() const
{
    if (IsInteger())
        return m_Integer;
    if (IsFloat() && std::abs(m_Float) < 0x1p63 && m_Float == std::trunc(m_Float))
        return static_cast<std::int64_t>(m_Float);
    if (const auto parsed = Strings::TryParseLong(m_String))
        return *parsed;
    FailToConvert("an integer");
}

double Json::AsDouble() const
{
    if (IsNumber())
        return IsFloat() ? m_Float : static_cast<double>(m_Integer);
    if (const auto parsed = Strings::TryParseDouble(m_String))
        return *parsed;
    FailToConvert("a number");
}

std::string Json::AsString() const
{
    if (IsString())
        return m_String;
    if (IsFloat())
        return ToText(m_Float);
    if (IsInteger() || IsBool())
        return Dump();
    FailToConvert("a string");
}

const std::vector<Json>& Json::Elements() const
{
    Expect(Kind::Array);
    return m_Elements;
}

std::vector<Json>& Json::Elements()
{
    Expect(Kind::Array);
    return m_Elements;
}

const std::vector<JsonMember>& Json::Members() const
{
    Expect(Kind::Object);
    return m_Members;
}

std::vector<JsonMember>& Json::Members()
{
    Expect(Kind::Object);
    return m_Members;
}

std::size_t Json::Size() const
{
    return m_Elements.size() + m_Members.size();
}

const Json* Json::Find(std::string_view name) const
{
    for (const auto& member : m_Members) {
        if (member.Name == name)
            return &member.Value;
    }
    return nullptr;
}

const Json* Json::FindIgnoreCase(std::string_view name) const
{
    if (const Json* exact = Find(name))
        return exact;
    for (const auto& member : m_Members) {
        if (Strings::EqualsIgnoreCase(member.Name, name))
            return &member.Value;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const
{
    if (const Json* value = Find(name))
        return *value;
    throw JsonException(Format("No member '{0}'", name));
}

Json& Json::operator[](std::string_view name)
{
    if (IsNull())
        m_Kind = Kind::Object;
    if (const Json* value = Find(name))
        return const_cast<Json&>(*value);
    Members().push_back({std::string(name), nullptr});
    return m_Members.back().Value;
}

bool Json::Remove(std::string_view name)
{
    return std::erase_if(m_Members, [&](const JsonMember& member) { return member.Name == name; }) > 0;
}

void Json::Add(Json element)
{
    if (IsNull())
        m_Kind = Kind::Array;
    Elements().push_back(std::move(element));
}

bool Json::operator==(const Json& other) const
{
    if (m_Kind != other.m_Kind || Size() != other.Size())
        return false;
    if (IsObject()) {
        return std::ranges::all_of(m_Members, [&](const JsonMember& member) {
            const Json* counterpart = other.Find(member.Name);
            return counterpart && *counterpart == member.Value;
        });
    }
    const bool sameFloat = m_Float == other.m_Float || (std::isnan(m_Float) && std::isnan(other.m_Float));
    return sameFloat && m_Integer == other.m_Integer && m_String == other.m_String && m_Elements == other.m_Elements;
}

Json JsonUtils::FindDiff(const Json& newJson, const Json& oldJson)
{
    Json diff = Json::Object();
    if (newJson == oldJson)
        return diff;

    if (newJson.IsObject() && oldJson.IsObject()) {
        for (const auto& [name, value] : newJson.Members()) {
            if (!oldJson.Contains(name))
                diff[name]["new"] = value;
        }
        for (const auto& [name, value] : oldJson.Members()) {
            if (!newJson.Contains(name))
                diff[name]["old"] = value;
        }
        for (const auto& [name, value] : newJson.Members()) {
            const Json* former = oldJson.Find(name);
            if (Json change = former ? FindDiff(value, *former) : Json(); change.Size() > 0)
                diff[name] = std::move(change);
        }
    } else if (newJson.IsArray() && oldJson.IsArray()) {
        if (Json added = ElementsMissingFrom(newJson, oldJson); added.Size() > 0)
            diff["new"] = std::move(added);
        if (Json removed = ElementsMissingFrom(oldJson, newJson); removed.Size() > 0)
            diff["old"] = std::move(removed);
    } else {
        diff["new"] = newJson;
        diff["old"] = oldJson;
    }
    return diff;
}

} // namespace Engine
