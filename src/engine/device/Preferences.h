#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <string>
#include <vector>

/// The player's key-value store. A write takes effect at once and reaches the disk with the next `Save`.
/// Reading a key that holds no value of the asked kind gives the default.
namespace Engine::Preferences {

void SetInt(const std::string& key, int value);
int GetInt(const std::string& key, int defaultValue = 0);
void SetFloat(const std::string& key, float value);
float GetFloat(const std::string& key, float defaultValue = 0);
void SetString(const std::string& key, std::string value);
std::string GetString(const std::string& key, std::string defaultValue = {});

bool HasKey(const std::string& key);
/// Gives the second key the first one's value, of whatever kind it is. False, changing nothing, when the first has
/// none.
bool CopyValue(const std::string& from, const std::string& to);
/// Sorted.
std::vector<std::string> Keys();
/// The value as text, whatever its kind; empty when there is none.
std::string ValueText(const std::string& key);
void DeleteKey(const std::string& key);
void DeleteAll();
/// Deletes every entry on the disk too; until the run ends, the store then keeps its changes in memory and saves
/// nothing, so that nothing of a deleted player is written back.
void DeleteAllAndSeal();

/// Writes all changes in one transaction. Throws `IOException` when the disk refuses; the changes then stay
/// in memory and go out with the next save that succeeds.
void Save();
/// Runs `changes` with every `Save` in them held back, and then saves once: what they change reaches the disk
/// together or not at all. When `changes` throw, nothing is saved; their writes go out with the next save.
void SaveTogether(const std::function<void()>& changes);
/// The same for a flow that must go on whatever the disk says, such as a won level: when the disk refuses the save,
/// that is logged, `SavingFailed` tells the player, and the changes stay in memory for the next save that succeeds,
/// which writes them all at once. Returns whether they reached the disk; what `changes` throw still goes through.
bool SaveTogetherOrLater(const std::function<void()>& changes);

/// Where the store of an earlier run was moved because it could not be opened; normally empty.
std::string SetAsideFile();
/// Copies a value that can't be read to a key of its own, "Damaged-" + key + "-" + a number no earlier copy has,
/// from which the player's data can be recovered, and raises `ValueSetAside`. Returns that key. The value itself
/// stays for its owner to replace.
std::string SetAside(const std::string& key);
/// The keys of the copies that `SetAside` made in this run.
std::vector<std::string> SetAsideKeys();
Event<>& ValueSetAside();
/// Raised by a failing save, but not again until one has succeeded.
Event<>& SavingFailed();
/// Raised after each save that wrote something to the disk, as a tool that ends the game between two writes needs.
Event<>& Written();

} // namespace Engine::Preferences
