#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Event parameters in the order they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

// One event as an analytics service received it.
struct AnalyticsRecord {
    std::string service;
    std::string event;  // the event name, or the event token for a service that takes tokens
    AnalyticsParameters parameters;
    bool started = true;  // false: the service got the event before it was started
    std::int64_t frame = 0;
};

// The analytics services' shared sink: every event becomes one JSON line of "analytics.jsonl" in the
// persistent-data directory, and the latest ones stay in memory for tests.
class AnalyticsLog {
public:
    static constexpr std::size_t kKeptInMemory = 1024;
    static constexpr const char* kFileName = "analytics.jsonl";

    void Append(AnalyticsRecord record);
    const std::deque<AnalyticsRecord>& Records() const { return records; }
    // The latest records of one service, oldest first.
    std::vector<AnalyticsRecord> RecordsOf(const std::string& service) const;
    void ClearMemory() { records.clear(); }

    static std::string FilePath();
    static std::string ToJsonLine(const AnalyticsRecord& record);

private:
    std::deque<AnalyticsRecord> records;
};

}  // namespace platform
