/*
 * Builds the console's options and carries their values to and from text. The DebugOptions methods
 * append an option through Add and fill in the callbacks that its kind needs; Apply and Step later
 * choose by kind which of them to call. A number is written through SetNumber, which rounds and
 * clamps, while the other writable kinds go through m_Write. Options sit in a list, so the
 * references and pointers handed out stay valid as more are added.
 */
#include "engine/console/DebugOptions.h"

#include "engine/core/Strings.h"

#include <cmath>
#include <set>

namespace Engine {
namespace {

// Tries on, off, 1 and 0 before whatever else TryParseBool accepts, and throws for the rest, so
// the switch's setter is not called for unclear text.
bool ParseSwitch(const std::string& value)
{
    if (Strings::EqualsIgnoreCase(value, "on") || value == "1")
        return true;
    if (Strings::EqualsIgnoreCase(value, "off") || value == "0")
        return false;
    if (const auto flag = Strings::TryParseBool(value))
        return *flag;
    throw ArgumentException(Format("\"{0}\" is neither on nor off", value));
}

} // namespace

DebugOption& DebugOption::Sort(int order)
{
    m_SortOrder = order;
    return *this;
}

DebugOption& DebugOption::Range(double min, double max)
{
    // A range can only narrow the one already there: 0 to 500 followed by 100 to 1000 leaves 100
    // to 500. The upper end is held at or above the lower, which std::clamp requires.
    m_Min = std::max(m_Min, min);
    m_Max = std::max(m_Min, std::min(m_Max, max));
    return *this;
}

DebugOption& DebugOption::Increment(double increment)
{
    m_Increment = increment;
    return *this;
}

std::string DebugOption::Read() const
{
    return m_Read ? m_Read() : std::string();
}

void DebugOption::Apply(const std::string& value) const
{
    if (m_Kind == DebugOptionKind::Value)
        throw ArgumentException(Format("\"{0}\" is read-only", m_Name));

    if (m_Kind == DebugOptionKind::Number) {
        const auto number = Strings::TryParseDouble(value);
        // Infinity and NaN are refused here, since std::clamp would let NaN through to the
        // setter's cast. 1e30 is finite, so it passes and ends at m_Max.
        if (!number || !std::isfinite(*number))
            throw ArgumentException(Format("\"{0}\" is not a number", value));
        return SetNumber(*number);
    }

    if (m_Kind == DebugOptionKind::Choice) {
        const auto choices = m_Choices();
        // The list is asked for afresh at each call, and the match is exact, case included.
        if (std::ranges::find(choices, value) == choices.end())
            throw ArgumentException(Format("\"{0}\" is not one of: {1}", value, Strings::Join(", ", choices)));
    }
    m_Write(value);
}

void DebugOption::Step(int direction) const
{
    if (m_Kind == DebugOptionKind::Switch) {
        m_Write(ToText(!ParseSwitch(Read())));
    } else if (m_Kind == DebugOptionKind::Number) {
        SetNumber(Strings::TryParseDouble(Read()).value_or(0) + direction * m_Increment);
    } else if (m_Kind == DebugOptionKind::Choice) {
        const auto choices = m_Choices();
        // An empty list would give std::clamp an upper bound of -1, below its lower one.
        if (choices.empty())
            return;
        const auto current = std::ranges::find(choices, Read());
        // A current value that is missing from the list leads to the first choice, whatever the
        // direction. The ends don't wrap: with two choices, index 1 and direction 1 give 2,
        // clamped back to 1.
        const auto next = current == choices.end() ? 0 : current - choices.begin() + direction;
        m_Write(choices[std::clamp<std::ptrdiff_t>(next, 0, std::ssize(choices) - 1)]);
    }
}

void DebugOption::SetNumber(double number) const
{
    // Rounding is needed because the setter's cast to a whole type cuts off the fraction: 2.7 is
    // set as 3, not 2.
    m_WriteNumber(std::clamp(m_IsWhole ? std::round(number) : number, m_Min, m_Max));
}

DebugOption& DebugOptions::Action(std::string name, std::function<void()> run)
{
    DebugOption& option = Add(DebugOptionKind::Action, std::move(name), nullptr);
    option.m_Write = [run = std::move(run)](const std::string&) { run(); };
    return option;
}

DebugOption& DebugOptions::Switch(std::string name, std::function<bool()> get, std::function<void(bool)> set)
{
    DebugOption& option =
        Add(DebugOptionKind::Switch, std::move(name), [get = std::move(get)] { return ToText(get()); });
    option.m_Write = [set = std::move(set)](const std::string& value) { set(ParseSwitch(value)); };
    return option;
}

DebugOption& DebugOptions::Text(
    std::string name, std::function<std::string()> get, std::function<void(const std::string&)> set)
{
    DebugOption& option = Add(DebugOptionKind::Text, std::move(name), std::move(get));
    option.m_Write = std::move(set);
    return option;
}

DebugOption& DebugOptions::Choice(std::string name, std::function<std::vector<std::string>()> choices,
    std::function<std::string()> get, std::function<void(const std::string&)> set)
{
    DebugOption& option = Add(DebugOptionKind::Choice, std::move(name), std::move(get));
    option.m_Choices = std::move(choices);
    option.m_Write = std::move(set);
    return option;
}

std::vector<std::string> DebugOptions::Categories() const
{
    std::set<std::string> names;
    for (const DebugOption& option : m_Options)
        names.insert(option.Category());
    return {names.begin(), names.end()};
}

std::vector<const DebugOption*> DebugOptions::In(std::string_view category) const
{
    std::vector<const DebugOption*> options;
    for (const DebugOption& option : m_Options) {
        if (option.Category() == category)
            options.push_back(&option);
    }
    std::ranges::stable_sort(options, {}, &DebugOption::SortOrder);
    return options;
}

const DebugOption& DebugOptions::Find(std::string_view name) const
{
    // The search goes on after a match, since a second one, even in the same category, makes the
    // name ambiguous.
    const DebugOption* found = nullptr;
    for (const DebugOption& option : m_Options) {
        if (!Strings::EqualsIgnoreCase(option.Name(), name)
            && !Strings::EqualsIgnoreCase(option.Category() + "/" + option.Name(), name))
            continue;
        if (found)
            throw KeyNotFoundException(Format("\"{0}\" is both in \"{1}\" and in \"{2}\": write Category/Name", name,
                found->Category(), option.Category()));
        found = &option;
    }
    if (!found)
        throw KeyNotFoundException(Format("The console has no option \"{0}\"", name));
    return *found;
}

DebugOption& DebugOptions::Add(DebugOptionKind kind, std::string name, std::function<std::string()> read)
{
    DebugOption& option = m_Options.emplace_back();
    option.m_Kind = kind;
    option.m_Category = m_Category;
    option.m_Name = std::move(name);
    option.m_Read = std::move(read);
    return option;
}

} // namespace Engine
