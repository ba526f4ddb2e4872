#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct JsonMember;

/// A JSON value; objects keep their members' order. It is cheap to include: the parser stays in Json.cpp.
/// Access of the wrong kind throws `JsonException`.
class Json {
public:
    enum class Kind { Null, Boolean, Integer, Float, String, Array, Object };

    Json();
    Json(std::nullptr_t);
    Json(const char* text);
    Json(std::string text);
    Json(std::string_view text);
    Json(double number);
    /// Single precision is written in its own shortest form: 0.1f as 0.1.
    Json(float number);
    template <std::integral T>
    Json(T number) : Json(std::is_same_v<T, bool> ? Kind::Boolean : Kind::Integer, static_cast<std::int64_t>(number))
    {
    }
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::vector<Json> elements = {});
    /// `Json::Object({{"new", 1}, {"old", 2}})`
    static Json Object(std::vector<JsonMember> members);
    static Json Object();

    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);
    /// Compact, or indented by two blanks with one member a line. A whole real number ends in ".0".
    std::string Dump(bool indented = false) const;
    /// Appends the text as Dump writes a string: quoted, escaped, and damaged UTF-8 replaced.
    static void AppendString(std::string& out, std::string_view text);
    /// The text form of a value: a string without quotes, "True", "1.5", nothing for null, containers indented.
    std::string ToString() const;

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsBool() const { return m_Kind == Kind::Boolean; }
    bool IsInteger() const { return m_Kind == Kind::Integer; }
    bool IsFloat() const { return m_Kind == Kind::Float; }
    bool IsNumber() const { return IsInteger() || IsFloat(); }
    bool IsString() const { return m_Kind == Kind::String; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    // Scalars convert where they can: "5" reads as 5, 2.0 as 2, and 5 as "5".
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    std::string AsString() const;

    const std::vector<Json>& Elements() const;
    std::vector<Json>& Elements();
    const std::vector<JsonMember>& Members() const;
    std::vector<JsonMember>& Members();
    /// The number of elements or members; 0 for a scalar.
    std::size_t Size() const;

    /// The member, or null when it is absent or this is no object.
    const Json* Find(std::string_view name) const;
    /// The same, but an exact match is only preferred.
    const Json* FindIgnoreCase(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// The member, which must exist.
    const Json& operator[](std::string_view name) const;
    /// The member, added if absent. A null value becomes an object.
    Json& operator[](std::string_view name);
    bool Remove(std::string_view name);
    /// Appends an element. A null value becomes an array.
    void Add(Json element);

    /// Deep equality: member order does not matter, but 1 differs from 1.0.
    bool operator==(const Json& other) const;

private:
    Json(Kind kind, std::int64_t integer);
    void Expect(Kind kind) const;
    [[noreturn]] void FailToConvert(std::string_view target) const;
    void Write(std::string& out, int depth) const;

    Kind m_Kind = Kind::Null;
    std::int64_t m_Integer = 0;
    double m_Float = 0;
    std::string m_String;
    std::vector<Json> m_Elements;
    std::vector<JsonMember> m_Members;
};

struct JsonMember {
    std::string Name;
    Json Value;
};

namespace JsonUtils {

/// What changed, as an object of "new" and "old" values; empty when nothing did. Arrays are compared as sets.
/// Pass null for a side that does not exist.
Json FindDiff(const Json& newJson, const Json& oldJson);

} // namespace JsonUtils
} // namespace Engine
