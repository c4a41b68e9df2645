/*
 * Turns a LevelReport into a fixed-width table row, a JSON object or a sentence explaining an
 * unexpected result. The row and the sentence are built with one printf-style helper, and the tray
 * and upgrade lists are joined into strings first so that they fit a single column. The functions
 * keep no state and only read the report.
 */
#include "game/sim/ReportText.h"

#include <cstdio>

namespace Popcorn::Sim {

namespace {

// One "popped/minimum" per tray, with "!" for failed and "-" for not reached: "12/10 3/8! 0/5-". A
// report without trays gives "-", so the column is never blank.
std::string Trays(const LevelReport& r) {
    std::string s;
    for (const TrayReport& t : r.trays) {
        if (!s.empty()) s += " ";
        s += std::to_string(t.popped) + "/" + std::to_string(t.minimum);
        if (t.state == TrayReport::State::Failed) s += "!";
        else if (t.state == TrayReport::State::NotReached) s += "-";
    }
    return s.empty() ? "-" : s;
}

// The arguments go through C varargs, so strings must be passed as c_str(), and each type must
// match its format letter. Text past 511 characters is cut.
std::string Format(const char* fmt, auto... args) {
    char buf[512];
    std::snprintf(buf, sizeof buf, fmt, args...);
    return buf;
}

std::string Counts(const LevelReport& r) {
    // The lost kernels after "of them" are part of those thrown; the other lost ones are counted
    // separately.
    return Format("%d of %d kernels popped; %d debuff(s) threw %d out, %d of them lost; %d other kernel(s) lost; "
                  "%d of %d refill(s) used",
                  r.popped, r.kernels, r.debuffs, r.thrown, r.lostToDebuffs, r.lostOther, r.refillsUsed,
                  r.refillStations);
}

} // namespace

// The titles are spaced to match the widths in TableRow, so change both together. Coins and
// upgrades have no title.
std::string TableHeader() {
    return "level  bot      result   trays (popped/min)          debuff-lost  other-lost  refills  sim s   wall s";
}

static std::string Upgrades(const LevelReport& r) {
    std::string s;
    for (const auto& [name, level] : r.upgrades) s += (s.empty() ? "" : ", ") + name + " " + std::to_string(level);
    return s;
}

std::string TableRow(const LevelReport& r) {
    // Coins and upgrades are appended only when the report lists upgrades. The widths are
    // minimums: a tray text over 26 characters pushes the later columns right.
    if (!r.upgrades.empty())
        return Format("%5d  %-7s  %-7s  %-26s  %11d  %10d  %3d/%-3d  %6.1f  %7.2f  coins %d  upgrades %s", r.level,
                      r.bot.c_str(), r.result.c_str(), Trays(r).c_str(), r.lostToDebuffs, r.lostOther, r.refillsUsed,
                      r.refillStations, r.simSeconds, r.wallSeconds, r.coins, Upgrades(r).c_str());
    return Format("%5d  %-7s  %-7s  %-26s  %11d  %10d  %3d/%-3d  %6.1f  %7.2f", r.level, r.bot.c_str(),
                  r.result.c_str(), Trays(r).c_str(), r.lostToDebuffs, r.lostOther, r.refillsUsed, r.refillStations,
                  r.simSeconds, r.wallSeconds);
}

static nlohmann::json UpgradeLevels(const LevelReport& r) {
    // Starting from object() makes a report without upgrades give {} instead of null. A repeated
    // name keeps its last level.
    nlohmann::json levels = nlohmann::json::object();
    for (const auto& [name, level] : r.upgrades) levels[name] = level;
    return levels;
}

nlohmann::json ReportJson(const LevelReport& r) {
    // An explicit array, so no trays gives [] instead of null. The nested pairs below become
    // objects because each starts with a string.
    nlohmann::json trays = nlohmann::json::array();
    for (const TrayReport& t : r.trays)
        trays.push_back({{"name", t.name},
                         {"popped", t.popped},
                         {"minimum", t.minimum},
                         {"state", std::string(TrayStateName(t.state))}});
    return {{"level", r.level},          {"bot", r.bot},
            {"result", r.result},        {"trays", trays},
            {"kernels", r.kernels},      {"popped", r.popped},
            {"debuffs", r.debuffs},      {"thrownByDebuffs", r.thrown},
            {"lostToDebuffs", r.lostToDebuffs}, {"lostOther", r.lostOther},
            {"refillsUsed", r.refillsUsed}, {"refillStations", r.refillStations},
            {"simSeconds", r.simSeconds}, {"wallSeconds", r.wallSeconds},
            {"frames", r.frames},
            {"coins", r.coins},          {"upgrades", UpgradeLevels(r)}};
}

// Picks the most telling cause in a fixed order: a failed tray first, then the passing trays of an
// unwanted win, then the first unreached tray of a timeout. "any" accepts every result, a timeout
// too.
std::string Verdict(const LevelReport& r, const std::string& expect) {
    if (expect == "any" || r.result == expect) return {};
    std::string why = Format("level %d: the %s bot was expected to %s but the level ended as %s", r.level,
                             r.bot.c_str(), expect.c_str(), r.result.c_str());
    if (r.result == "timeout") why += Format(" (no result after %.0f simulated seconds)", r.simSeconds);
    // FailedTray is a zero-based index, negative for none; index 1 of 3 trays prints as "tray 2 of
    // 3".
    if (int failed = r.FailedTray(); failed >= 0) {
        const TrayReport& t = r.trays[size_t(failed)];
        why += Format(": tray %d of %d (%s) got %d of the %d popped kernels it needs", failed + 1, int(r.trays.size()),
                      t.name.c_str(), t.popped, t.minimum);
    } else if (r.result == "win" && expect == "lose") {
        // The rule broken is that some tray should have failed.
        for (size_t i = 0; i < r.trays.size(); ++i) {
            const TrayReport& t = r.trays[i];
            // A colon opens the list and semicolons continue it: ": tray 1 (A) passed with 12/10;
            // tray 2 (B) passed with 9/8".
            why += Format("%s tray %d (%s) passed with %d/%d", i == 0 ? ":" : ";", int(i) + 1, t.name.c_str(), t.popped,
                          t.minimum);
        }
    } else if (r.result == "timeout") {
        for (size_t i = 0; i < r.trays.size(); ++i)
            if (r.trays[i].state == TrayReport::State::NotReached) {
                why += Format(": tray %d (%s) was never reached", int(i) + 1, r.trays[i].name.c_str());
                // Only the first unreached tray is named.
                break;
            }
    }
    // The branches above leave off the full stop, which is added here before the counts.
    return why + ". " + Counts(r) + ".";
}

} // namespace Popcorn::Sim
