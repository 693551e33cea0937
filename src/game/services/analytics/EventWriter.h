#pragma once

#include <deque>
#include <optional>
#include <string>

#include "game/services/analytics/OrderedParameters.h"

namespace game {

// Builds one analytics event at a time and sends it to the two attribution services and the social service.
class EventWriter {
public:
    struct SentEvent {
        std::string name;
        OrderedParameters::Pairs parameters;
    };
    static constexpr std::size_t kSentEventsKept = 256;

    void StartWrite(const std::string& eventName);
    void AddParameter(const std::string& key, const std::string& value);
    void FlushEvent();

    // Each clears its map and adds the four parameters every event carries.
    void SetDefaultAttributionEventValue();
    void SetDefaultSocialEventValue();

    // This device's identifier (the one that also keys the save file).
    static std::string DeviceUniqueIdentifier();

    const std::optional<std::string>& CurrentEventName() const { return currentEventName; }
    const OrderedParameters& AttributionValues() const { return attributionValues; }
    // The latest events flushed, oldest first.
    const std::deque<SentEvent>& SentEvents() const { return sentEvents; }

private:
    static void AddDefaults(OrderedParameters& values);

    std::optional<std::string> currentEventName;
    OrderedParameters attributionValues;
    // The social service takes values as objects; ours are the same strings.
    OrderedParameters socialValues;
    std::deque<SentEvent> sentEvents;
};

}  // namespace game
