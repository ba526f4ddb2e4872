/*
 * Maps a record's members to and from JSON by walking the member list and the text of its RECORD
 * declaration in step. Visit serves three modes, of which a mapper has exactly one: describing,
 * writing an object or reading one. The Detail readers turn single values into enumerations,
 * integers and times, and report misfits as JsonException, to which Visit adds the member's name.
 */
#include "engine/core/Record.h"

#include "engine/core/Strings.h"

namespace Engine {
namespace {

/// Takes the next argument off the text of a RECORD declaration.
std::string_view TakeArgument(std::string_view& declaration)
{
    std::size_t end = 0;
    // Commas inside parentheses don't split: from `Price, As("init_time", Time)` the first call
    // takes `Price`, the second the whole `As(...)`.
    for (int depth = 0; end < declaration.size() && (depth > 0 || declaration[end] != ','); ++end)
        depth += (declaration[end] == '(') - (declaration[end] == ')');
    const auto argument = declaration.substr(0, end);
    // At the end of the text the search finds nothing, and the minimum keeps the prefix within the
    // view.
    declaration.remove_prefix(std::min(declaration.find_first_not_of(", ", end), declaration.size()));
    return argument;
}

/// The member that an argument names: itself, or the last argument of a mark such as `As("name", m_Member)`.
std::string CodeName(std::string_view argument)
{
    std::string name = Strings::Trim(argument);
    if (!name.ends_with(')'))
        return name;
    // `As("init_time", Time)` loses its closing parenthesis, and what follows the last comma is
    // `Time`.
    name.pop_back();
    const auto start = name.find_last_of(",(");
    return Strings::Trim(start == std::string::npos ? name : std::string_view(name).substr(start + 1));
}

} // namespace

RecordMapper::RecordMapper(Json* output, const Json* input, std::vector<RecordMemberInfo>* description)
    : m_Output(output), m_Input(input), m_Description(description)
{
    if (input && !input->IsObject())
        throw JsonException("Expected an object, found " + EnumName(input->GetKind()));
}

void RecordMapper::Visit(std::string_view declaration, std::initializer_list<Detail::MappedMember> members)
{
    // Each member moves the ones before it when the list grows.
    if (m_Output && !m_Description)
        m_Output->Members().reserve(m_Output->Members().size() + members.size());
    for (const auto& member : members) {
        // Runs for every member, whatever its kind, or the names would no longer line up with the
        // members.
        const auto declared = TakeArgument(declaration);
        const auto name = member.Name.empty() ? declared : member.Name;
        if (member.MapBase) {
            // The base gets this same mapper, so its members land in the same object, not in a
            // nested one.
            member.MapBase(member.Value, *this);
        } else if (m_Description) {
            // Computed members have no Read and are not described.
            if (member.Read)
                m_Description->push_back({CodeName(declared), std::string(name), member.Describe});
        } else if (m_Output) {
            Json value = member.Write(member.Value);
            // Appends without looking for the name, so stored names must differ within a record
            // and its bases.
            if (!member.OmitNull || !value.IsNull())
                m_Output->Members().push_back({std::string(name), std::move(value)});
        } else if (const Json* value = member.Read ? m_Input->FindIgnoreCase(name) : nullptr) {
            try {
                member.Read(*value, member.Value);
            } catch (const JsonException& error) {
                // Each nested record adds its own name in front, so a bad `Count` inside `Reward`
                // reads "Reward: Count: ...".
                throw JsonException(std::string(name) + ": " + error.what());
            }
        }
    }
}

std::int64_t Detail::ReadEnum(const Json& json, const EnumTable& table)
{
    // A number is not checked against the table, so one without a named member is accepted.
    if (!json.IsString())
        return json.AsInt();
    if (const auto value = ValueOf(table, json.AsString(), true))
        return *value;
    throw JsonException("Unknown enumeration member " + json.Dump());
}

std::int64_t Detail::ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest)
{
    const auto value = json.AsLong();
    // Checked before the caller narrows the value: 300 for an unsigned 8-bit member throws instead
    // of becoming 44.
    if (value < lowest || value > highest)
        throw JsonException(json.Dump() + " is out of range");
    return value;
}

DateTime Detail::ReadDateTime(const Json& json)
{
    if (const auto value = DateTime::TryParse(json.AsString()))
        return *value;
    throw JsonException(json.Dump() + " is not a date");
}

TimeSpan Detail::ReadTimeSpan(const Json& json)
{
    if (const auto value = TimeSpan::TryParse(json.AsString()))
        return *value;
    throw JsonException(json.Dump() + " is not a time span");
}

} // namespace Engine
