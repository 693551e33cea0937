/*
 * Gathers one analytics event at a time into two parallel parameter lists and sends it to the
 * attribution and social services. StartWrite resets both lists to the defaults and sets the name,
 * AddParameter appends to both, and FlushEvent sends the event, records it and drops the name. The
 * lists are emptied by the next StartWrite, not by the flush, so the last event's parameters stay
 * readable in between.
 */
#include "game/services/analytics/EventWriter.h"

#include <map>

#include "game/core/systems/GameLogicException.h"
#include "game/data/DeviceIdentifier.h"
#include "game/data/tables/ReportEventTokenTable.h"
#include "game/services/analytics/ReportParameterName.h"
#include "game/services/analytics/ReportProgress.h"
#include "game/services/analytics/ReportValueFormat.h"
#include "platform/engine/Application.h"
#include "platform/services/LocalServices.h"

namespace game {

void EventWriter::StartWrite(const std::string& eventName) {
    SetDefaultAttributionEventValue();
    SetDefaultSocialEventValue();
    // Set last, so that when the defaults throw for want of progress data the new name never
    // becomes current.
    currentEventName = eventName;
}

void EventWriter::AddParameter(const std::string& key, const std::string& value) {
    attributionValues.Add(key, value);
    socialValues.Add(key, value);
}

void EventWriter::SetDefaultAttributionEventValue() {
    AddDefaults(attributionValues);
}

void EventWriter::SetDefaultSocialEventValue() {
    AddDefaults(socialValues);
}

void EventWriter::AddDefaults(OrderedParameters& values) {
    const IReportProgress* progress = ReportProgress::Current();
    if (progress == nullptr) throw GameLogicException("ReportEventSystem 需要 GameDataSystem");
    // Cleared only after the null check, so a throw leaves the old list whole. The defaults go in
    // first, hence a later AddParameter with one of their keys throws as a duplicate.
    values.Clear();
    values.Add(ReportParameterName::GameLaunchTimes, ReportValueFormat::UInt(progress->GameLaunchTimes()));
    values.Add(ReportParameterName::TotalGameSeconds,
               ReportValueFormat::Fixed(static_cast<double>(progress->TotalGameTime()), 2));
    values.Add(ReportParameterName::Version, platform::Application::Version());
    values.Add(ReportParameterName::DeviceId, DeviceUniqueIdentifier());
}

std::string EventWriter::DeviceUniqueIdentifier() {
    // One identifier per data directory, read once (it may be created on first use).
    static std::map<std::string, std::string> byDirectory;
    const std::string& directory = platform::Application::PersistentDataPath();
    // Keyed by path, so a changed data directory gets its own identifier.
    auto it = byDirectory.find(directory);
    if (it == byDirectory.end())
        it = byDirectory.emplace(directory, DeviceIdentifier::ForDataDirectory(directory)).first;
    return it->second;
}

void EventWriter::FlushEvent() {
    if (!currentEventName || currentEventName->empty()) throw std::runtime_error("无法发送事件,没有设置事件名称");
    platform::LocalServices* services = platform::LocalServices::Current();
    if (services != nullptr) {
        services->FirstAttribution().SendEvent(*currentEventName, attributionValues.Items());
        services->Social().LogEvent(*currentEventName, std::nullopt, socialValues.Items());
        // This service knows the event by a token looked up from its name, and takes the
        // parameters one by one.
        platform::SecondAttributionService::Event event(Table::ReportEventTokenTable::GetEventToken(*currentEventName));
        for (const auto& [key, value] : attributionValues.Items())
            event.AddCallbackParameter(key, value);
        services->SecondAttribution().TrackEvent(event);
    }
    // Recorded even when there are no services to send to.
    sentEvents.push_back(SentEvent{*currentEventName, attributionValues.Items()});
    // One event enters per flush, so removing one is enough: the 257th pushes out the first.
    if (sentEvents.size() > kSentEventsKept) sentEvents.pop_front();
    // A second flush without a new StartWrite now throws.
    currentEventName.reset();
}

}  // namespace game
