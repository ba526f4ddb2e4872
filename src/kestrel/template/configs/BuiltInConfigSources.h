/*
 * Declares the configuration sources whose data comes with the game. A shared base fixes the
 * public behaviour: Init may run once, reads need it to have finished, and texts are converted in
 * one place. Derived sources supply only the load and the lookup. One takes its texts from a data
 * provider, which hands them over and is then emptied; the other reads a list whose entries can be
 * switched off.
 */
#pragma once

#include "kestrel/template/configs/IConfigServiceSource.h"

#include <map>

namespace Kestrel::Template::Configs {

/// A source of texts that ship with the game; it has nothing to fetch. A text that does not read as the wanted
/// type gives 0 or false.
class BuiltInConfigServiceSource : public IConfigServiceSource, public Owner {
public:
    Task<> Init() final;
    bool ContainsKey(const std::string& key) const final;
    std::int64_t GetDataLong(const std::string& key) const final;
    bool GetDataBool(const std::string& key) const final;
    std::optional<std::string> GetDataString(const std::string& key) const final;
    double GetDataDouble(const std::string& key) const final;
    Task<> FetchData(bool, bool) final { return {}; }
    bool HasFetchedDataToApply() const final { return false; }
    Task<> ApplyFetchedData() final { return {}; }

private:
    // Called once, from Init. The source counts as initialized only after the returned task has
    // finished.
    virtual Task<> Load() = 0;
    // Answers ContainsKey and so decides whether the config service picks this source. It may be
    // true where FindText gives nothing.
    virtual bool HasEntry(const std::string& key) const = 0;
    // Called only once Init has finished. Each typed read goes through it, and nullopt is read
    // like an empty text.
    virtual std::optional<std::string> FindText(const std::string& key) const = 0;

    void EnsureInitialized(std::string_view operation) const;

    ConfigServiceStates::Initialization m_InitializationState = ConfigServiceStates::Initialization::None;
};

// Used in the order Init, GetData, Free. The reference from GetData is good only until Free, so
// the user has to copy what it wants to keep.
class IImmutableSourceDataProvider {
public:
    virtual ~IImmutableSourceDataProvider() = default;

    virtual std::string SourceId() const = 0;
    virtual Task<> Init() = 0;
    virtual const std::map<std::string, std::string>& GetData() const = 0;
    virtual void Free() = 0;
};

/// Answers from a copy of its provider's values.
class ImmutableConfigServiceSource final : public BuiltInConfigServiceSource {
public:
    // The provider is borrowed and must outlive this source: SourceId still asks it after its data
    // has been freed.
    explicit ImmutableConfigServiceSource(IImmutableSourceDataProvider& dataProvider) : m_DataProvider(dataProvider) {}

    std::string SourceId() const override { return m_DataProvider.SourceId(); }

private:
    Task<> Load() override;
    bool HasEntry(const std::string& key) const override { return m_Values.contains(key); }
    std::optional<std::string> FindText(const std::string& key) const override;

    IImmutableSourceDataProvider& m_DataProvider;
    // Stays empty until Load has run, and is not changed after that.
    std::map<std::string, std::string> m_Values;
};

struct ResourceDataProviderConfigAsset {
    struct KeyValuePair {
        std::string Key;
        std::string Value;

        RECORD(Key, Value)
    };

    /// Of two assets that hold a key, the greater priority supplies it.
    int Priority = 0;
    std::vector<KeyValuePair> Values;

    RECORD(Priority, Values)
};

struct ResourceDataProviderConfigAssetHolder {
    static constexpr auto ConfigPath = "Configs/ConfigManager/ResourceDataProviderConfigAssetHolder";

    std::vector<ResourceDataProviderConfigAsset> Configs;

    RECORD(Configs)
};

// Merges the values of several assets into one map, in which each key has a single value.
class ResourcesImmutableSourceDataProvider final : public IImmutableSourceDataProvider, public Owner {
public:
    explicit ResourcesImmutableSourceDataProvider(Logger logger) : m_Logger(std::move(logger)) {}

    std::string SourceId() const override { return "ResourcesConfigServiceSource"; }
    Task<> Init() override;
    const std::map<std::string, std::string>& GetData() const override { return m_Values; }
    // Drops this copy once the source has its own, so the texts are not held twice.
    void Free() override { m_Values.clear(); }

private:
    Logger m_Logger;
    std::map<std::string, std::string> m_Values;
};

struct EditorConfigServiceSourceAsset {
    static constexpr auto ConfigPath = "Configs/ConfigManager/EditorConfigServiceSourceAsset";

    struct KeyValuePair {
        bool IsActive = true;
        std::string Key;
        std::string Value;

        RECORD(IsActive, Key, Value)
    };

    // Switches the whole list: when false, no key is found, whatever the single pairs say.
    bool IsActive = true;
    std::vector<KeyValuePair> Values;

    // The names given here differ from the members', so a renamed member keeps its name in the
    // record.
    RECORD(As("m_IsActive", IsActive), As("m_Values", Values))

    bool ContainsKey(const std::string& key) const { return FindActive(key) != nullptr; }
    /// An empty value counts as none.
    std::optional<std::string> TryGetValue(const std::string& key) const;

private:
    const KeyValuePair* FindActive(const std::string& key) const;
};

/// Values that a developer switches on and off one by one. The game does not use it unless told to.
class EditorConfigServiceSource final : public BuiltInConfigServiceSource {
public:
    std::string SourceId() const override { return "EditorConfigServiceSource"; }

private:
    Task<> Load() override;
    // True also for an active pair with an empty value. The config service then stops at this
    // source, and the key reads as 0, false or no text instead of coming from the next source.
    bool HasEntry(const std::string& key) const override { return m_Asset.ContainsKey(key); }
    std::optional<std::string> FindText(const std::string& key) const override { return m_Asset.TryGetValue(key); }

    EditorConfigServiceSourceAsset m_Asset;
};

} // namespace Kestrel::Template::Configs
