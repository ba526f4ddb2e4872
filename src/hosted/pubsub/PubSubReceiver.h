#pragma once

#include "engine/core/Core.h"

/// Stands in for the topic that the analytics transport publishes to. It answers a publish request in the process,
/// with a message id a message, and keeps every message it took in `hosted/pubsub.jsonl`: the event record that its
/// data holds, and its attributes. A message whose data came before is kept once, and counted as a repeat.
/// `Http::SetFault` at `Address` makes it misbehave.
namespace Hosted::PubSub {

inline constexpr std::string_view Address = "https://pubsub.wayfarer.invalid/";
inline constexpr std::string_view RecordName = "pubsub";

/// Answers at `Address` until the run ends.
void Serve();

struct ReceivedMessage {
    Json Record;
    OrderedMap<std::string, std::string> Attributes;
    /// How many times the same data came again.
    int Repeats = 0;
};

/// What the topic has received, in the order of arrival.
std::vector<ReceivedMessage> Received();

} // namespace Hosted::PubSub
