/*
 * Builds analytics events and turns them into JSON objects. Each factory starts from a default
 * event and sets only the fields its kind uses, and ToJson switches on that kind to write the same
 * fields.
 */
#include "engine/platform/Analytics.h"

namespace engine {

std::string_view ToString(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
    }
    return "unknown";
}

AnalyticsEvent AnalyticsEvent::Progression(ProgressionStatus status, std::string_view id) {
    AnalyticsEvent event;
    event.kind = Kind::Progression;
    event.status = status;
    event.id = id;
    return event;
}

AnalyticsEvent AnalyticsEvent::Design(std::string_view id, std::optional<float> value) {
    AnalyticsEvent event;
    event.kind = Kind::Design;
    event.id = id;
    // An absent value and 0 are different events: only the absent one loses its "value" key in
    // ToJson.
    event.value = value;
    return event;
}

AnalyticsEvent AnalyticsEvent::CustomDimension(std::string_view dimension) {
    AnalyticsEvent event;
    event.kind = Kind::CustomDimension01;
    event.id = dimension;
    return event;
}

// Initialize yields an object with "kind" alone. A kind outside the enumerators would yield an
// empty object.
nlohmann::json ToJson(const AnalyticsEvent& event) {
    nlohmann::json line = nlohmann::json::object();
    switch (event.kind) {
    case AnalyticsEvent::Kind::Initialize: line["kind"] = "initialize"; break;
    case AnalyticsEvent::Kind::Progression:
        line["kind"] = "progression";
        line["status"] = ToString(event.status);
        line["id"] = event.id;
        break;
    case AnalyticsEvent::Kind::Design:
        line["kind"] = "design";
        line["id"] = event.id;
        // Tests presence, not the number, so a value of 0 is still written.
        if (event.value) line["value"] = *event.value;
        break;
    case AnalyticsEvent::Kind::CustomDimension01:
        line["kind"] = "custom_dimension_01";
        line["id"] = event.id;
        break;
    }
    return line;
}

} // namespace engine
