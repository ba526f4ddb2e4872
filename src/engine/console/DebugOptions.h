#pragma once

#include "engine/core/Format.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <list>
#include <string>
#include <vector>

namespace Engine {

enum class DebugOptionKind { Action, Switch, Number, Text, Choice, Value };

/// One row of the debug console. Its value travels as text, so the console and the tools treat all kinds alike.
class DebugOption {
public:
    /// Rows of a category are listed by ascending order, then as they were added.
    DebugOption& Sort(int order);
    /// A number beyond the range becomes its nearest end.
    DebugOption& Range(double min, double max);
    /// What the plus and minus buttons add to a number; 1 by default.
    DebugOption& Increment(double increment);

    DebugOptionKind Kind() const { return m_Kind; }
    const std::string& Category() const { return m_Category; }
    const std::string& Name() const { return m_Name; }
    int SortOrder() const { return m_SortOrder; }

    /// Empty for an action.
    std::string Read() const;
    /// Runs an action or sets the value. Throws ArgumentException for a value that the option can't take.
    void Apply(const std::string& value = {}) const;
    /// Moves a number by its increment or a choice to its neighbour, or flips a switch.
    void Step(int direction) const;

private:
    friend class DebugOptions;

    void SetNumber(double number) const;

    DebugOptionKind m_Kind = DebugOptionKind::Value;
    std::string m_Category;
    std::string m_Name;
    int m_SortOrder = 0;
    double m_Min = 0;
    double m_Max = 0;
    double m_Increment = 1;
    bool m_IsWhole = false;
    std::function<std::string()> m_Read;
    std::function<void(const std::string&)> m_Write;
    std::function<void(double)> m_WriteNumber;
    std::function<std::vector<std::string>()> m_Choices;
};

/// The console's rows. Getters are asked only while their row is shown, a few times a second, so a value that
/// changes needs no announcing.
///
///     options.Category("Cheats");
///     options.Number("Coins", [this] { return m_Model->Coins(); }, [this](int coins) { m_Model->SetCoins(coins); })
///         .Range(0, 500000);
///     options.Action("Win level", [this] { m_Levels->Win(); }).Sort(1);
class DebugOptions {
public:
    /// The category of the options that follow.
    void Category(std::string name) { m_Category = std::move(name); }

    DebugOption& Action(std::string name, std::function<void()> run);
    DebugOption& Switch(std::string name, std::function<bool()> get, std::function<void(bool)> set);
    DebugOption& Text(std::string name, std::function<std::string()> get, std::function<void(const std::string&)> set);
    DebugOption& Choice(std::string name, std::function<std::vector<std::string>()> choices,
        std::function<std::string()> get, std::function<void(const std::string&)> set);

    /// Whole or real, as the getter's type is.
    template <class Get, class Set>
    DebugOption& Number(std::string name, Get get, Set set)
    {
        using T = std::decay_t<std::invoke_result_t<Get>>;
        DebugOption& option = Add(DebugOptionKind::Number, std::move(name), [get] { return ToText(get()); });
        option.m_WriteNumber = [set](double number) { set(static_cast<T>(number)); };
        option.m_IsWhole = std::is_integral_v<T>;
        constexpr double LargestExact = 9007199254740992.0;
        option.m_Min = std::max(static_cast<double>(std::numeric_limits<T>::lowest()), -LargestExact);
        option.m_Max = std::min(static_cast<double>(std::numeric_limits<T>::max()), LargestExact);
        return option;
    }

    /// Read-only: anything the formatter can write.
    template <class Get>
    DebugOption& Value(std::string name, Get get)
    {
        return Add(DebugOptionKind::Value, std::move(name), [get] { return ToText(get()); });
    }

    /// In alphabetical order.
    std::vector<std::string> Categories() const;
    /// In the order shown.
    std::vector<const DebugOption*> In(std::string_view category) const;
    /// By "Name" or "Category/Name", in any case. Throws KeyNotFoundException unless exactly one matches.
    const DebugOption& Find(std::string_view name) const;

private:
    DebugOption& Add(DebugOptionKind kind, std::string name, std::function<std::string()> read);

    std::string m_Category;
    std::list<DebugOption> m_Options;
};

} // namespace Engine
