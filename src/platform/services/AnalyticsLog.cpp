/*
 * Turns each analytics record into one line of JSON appended to a file, and keeps a bounded tail
 * of records in memory. The two are independent: when the file cannot be opened, the record still
 * reaches memory.
 */
#include "platform/services/AnalyticsLog.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace platform {

std::string AnalyticsLog::FilePath() {
    return (std::filesystem::path(Application::PersistentDataPath()) / kFileName).string();
}

std::string AnalyticsLog::ToJsonLine(const AnalyticsRecord& record) {
    // Starting from an explicit object makes an empty list print as {} and not null. The ordered
    // type keeps insertion order; a repeated key keeps its first position but takes the last
    // value.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& [key, value] : record.parameters)
        parameters[key] = value;
    nlohmann::ordered_json line = {{"service", record.service},
                                   {"event", record.event},
                                   {"frame", record.frame},
                                   {"started", record.started},
                                   {"parameters", std::move(parameters)}};
    // Invalid UTF-8 in a value must not lose the whole line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsLog::Append(AnalyticsRecord record) {
    const std::string path = FilePath();
    // The error-code overload does not throw; a directory that could not be made shows up as the
    // failed open below.
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (file) {
        file << ToJsonLine(record) << '\n';
    } else {
        Debug::LogWarning("analytics: cannot append to " + path);
    }
    records.push_back(std::move(record));
    // The 1025th record pushes out the oldest.
    if (records.size() > kKeptInMemory) records.pop_front();
}

std::vector<AnalyticsRecord> AnalyticsLog::RecordsOf(const std::string& service) const {
    std::vector<AnalyticsRecord> out;
    for (const auto& r : records)
        if (r.service == service) out.push_back(r);
    return out;
}

}  // namespace platform
