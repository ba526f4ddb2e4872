#pragma once

#include "kestrel/platform/serializableusermodel/IUserModel.h"

#include <array>
#include <set>
#include <span>

/// Declares the field `m_Name` with an optional default, `Name()`, and `SetName()`, which saves. For a public section.
#define SAVED_PROPERTY(Type, Name, ...) \
private: \
    Type m_##Name{__VA_ARGS__}; \
\
public: \
    const Type& Name() const \
    { \
        return m_##Name; \
    } \
    void Set##Name(Type value) \
    { \
        m_##Name = std::move(value); \
        Save(); \
    }

namespace Kestrel::Platform::SerializableUserModel {

/// All of `BaseSaveModel` that does not depend on the model's type.
class SaveModelCore : public IUserModel {
public:
    /// Raised by every save that is not suspended, just before it is written.
    Event<> OnSaved;

    /// Writes the whole model to disk, unless saving is suspended. Throws `IOException` when the disk refuses.
    void Save();

    void PreventSaving() final { m_BlockSave = true; }
    void AllowSaving() final { m_BlockSave = false; }
    bool CanSave() const final { return !m_BlockSave; }
    void Reload() final;
    bool CanBeSynced() const override { return true; }

    /// The stored form.
    std::string ToString() const { return WriteContent().Dump(); }

    /// Whether the store held a value for this member when the model was last read from it. A member that keeps
    /// a mark such as "not granted yet" as its default tells that mark from a damaged value with this.
    bool IsStoredMember(std::string_view member) const;

protected:
    static void Load(const std::shared_ptr<SaveModelCore>& model, std::span<const std::string_view> formerNames);

private:
    virtual Json WriteContent() const = 0;
    virtual void ReadContent(const Json& content) = 0;
    virtual void ResetContent() = 0;

    std::string StorageKey() const;
    bool LoadModelFromLocation(const std::string& location);
    void Fill(const Json& content);
    void RaiseChanged(const Json& content) const;

    bool m_BlockSave = false;
    Json m_PreviousJson; ///< As last saved or read; null before that.
    std::set<std::string> m_StoredMembers;
};

/// A model that is kept in the preference store, as one JSON object under "UserModel-" and its class name.
/// Renaming the class therefore needs `FormerlySavedAs`.
///
///     class LivesUserModel : public BaseSaveModel<LivesUserModel> {
///     public:
///         SAVED_PROPERTY(int, LivesCount, 5)  // LivesCount(), SetLivesCount() and m_LivesCount
///         std::vector<int> Gifts;             // change it, then call Save()
///
///         RECORD(As("LivesCount", m_LivesCount), Gifts)
///
///         // Only where needed:
///         bool CanBeSynced() const override { return false; }
///         static constexpr std::string_view FormerlySavedAs[] = {"HeartsUserModel"};
///     };
///
/// The values of members with "token" in their name are masked in the log.
template <class Model>
class BaseSaveModel : public SaveModelCore {
public:
    static constexpr std::array<std::string_view, 0> FormerlySavedAs{};

    /// The stored model; one with its defaults when nothing is stored or the text is damaged.
    static std::shared_ptr<Model> LoadModel()
    {
        const auto model = MakeShared<Model>();
        Load(model, Model::FormerlySavedAs);
        return model;
    }

    std::string_view ModelName() const final { return TypeName<Model>(); }
    std::string_view QualifiedModelName() const final { return FullTypeName<Model>(); }
    std::vector<RecordMemberInfo> DescribeMembers() const final { return DescribeRecord<Model>(); }

private:
    Json WriteContent() const final { return Engine::ToJson(static_cast<const Model&>(*this)); }
    void ReadContent(const Json& content) final { Engine::Populate(content, static_cast<Model&>(*this)); }
    /// Events keep their subscribers through an assignment.
    void ResetContent() final { static_cast<Model&>(*this) = Model(); }
};

} // namespace Kestrel::Platform::SerializableUserModel

// clang-format off
namespace Kestrel { using Platform::SerializableUserModel::BaseSaveModel; }
namespace Template { using Kestrel::BaseSaveModel; }
namespace Features { using Kestrel::BaseSaveModel; }
namespace Game { using Kestrel::BaseSaveModel; }
// clang-format on
