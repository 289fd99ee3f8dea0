/*
 * Turns a farm's progress into JSON text and back, keeping every field that can be read. Load
 * passes the file's text to Parse, which starts from Empty and sends one LenientReader through the
 * orders, achievements and statistics. That shared reader carries the first fault back for Load to
 * log. Save goes the other way, through Encode and an atomic write. The reading and writing sides
 * spell the same keys separately, so a key must be changed on both.
 */
#include "game/persistence/progress_file.hpp"

#include <limits>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/debug_log.hpp"
#include "engine/platform/file_system.hpp"

namespace furrow {
namespace {

using Json = nlohmann::json;

constexpr std::int32_t kMaxCount = std::numeric_limits<std::int32_t>::max();

// Takes the fields one by one: a wrong one is noted and keeps its empty value.
class LenientReader {
public:
    // On a fault `out` is left alone, so the caller's default stands. The range is checked in 64
    // bits before narrowing: 3000000000 is refused instead of wrapping to a negative count. A
    // value written as 2.0 is a floating-point number to the parser and is refused as well.
    void Count(const Json& object, const char* key, std::int32_t& out, std::int32_t min = 0) {
        const Json* value = Find(object, key);
        if (!value) return;
        if (!value->is_number_integer() || value->get<std::int64_t>() < min || value->get<std::int64_t>() > kMaxCount)
            return Fault(key, "is not a whole number in range");
        out = value->get<std::int32_t>();
    }
    void Text(const Json& object, const char* key, std::string& out) {
        const Json* value = Find(object, key);
        if (!value) return;
        if (!value->is_string()) return Fault(key, "is not a text");
        out = value->get<std::string>();
    }
    void Flag(const Json& object, const char* key, bool& out) {
        const Json* value = Find(object, key);
        if (!value) return;
        if (!value->is_boolean()) return Fault(key, "is not true or false");
        out = value->get<bool>();
    }
    void Seed(const Json& object, const char* key, std::uint32_t& out) {
        const Json* value = Find(object, key);
        if (!value) return;
        // The parser stores whole numbers without a minus sign as unsigned, so -1 fails the first
        // test. 4294967295 is the largest seed taken.
        if (!value->is_number_unsigned() || value->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max())
            return Fault(key, "is not a farm seed");
        out = value->get<std::uint32_t>();
    }
    // The object or list at `key`, or null (noted) when it is missing or of another kind.
    const Json* Part(const Json& object, const char* key, bool list) {
        const Json* value = Find(object, key);
        if (value && (list ? !value->is_array() : !value->is_object())) {
            Fault(key, list ? "is not a list" : "is not an object");
            return nullptr;
        }
        return value;
    }
    void Fault(const std::string& key, const char* what) {
        // Only the first fault is kept; later ones change nothing, so the log names one key even
        // when several are bad.
        if (fault_.empty()) fault_ = "\"" + key + "\" " + what;
    }
    const std::string& fault() const { return fault_; }

private:
    // The pointer returned leads into the parsed tree and is good only while the caller's root
    // lives.
    const Json* Find(const Json& object, const char* key) {
        const auto found = object.find(key);
        if (found == object.end()) {
            Fault(key, "is missing");
            return nullptr;
        }
        return &*found;
    }

    std::string fault_;
};

void ReadOrders(LenientReader& read, const Json& root, DailyOrders& orders) {
    const Json* part = read.Part(root, "orders", false);
    if (!part) return;
    read.Text(*part, "season", orders.season);
    read.Count(*part, "date", orders.date);
    read.Count(*part, "dayNumber", orders.dayNumber);
    const Json* requests = read.Part(*part, "requests", true);
    if (!requests) return;
    for (const Json& entry : *requests) {
        if (!entry.is_object()) {
            read.Fault("requests", "holds something other than a request");
            // One bad entry costs only itself; the requests after it are still read.
            continue;
        }
        Order order;
        read.Text(entry, "item", order.item);
        read.Count(entry, "count", order.count, 1);
        read.Count(entry, "reward", order.reward);
        read.Flag(entry, "filled", order.filled);
        // Count accepts 1 or more here, so a missing or bad count stays 0 and drops the request,
        // as does an empty item. A bad reward or flag does not: the request is kept with 0 or
        // false.
        if (!order.item.empty() && order.count > 0) orders.requests.push_back(order);
    }
}

void ReadAchievements(LenientReader& read, const Json& root, std::vector<std::string>& earned) {
    const Json* list = read.Part(root, "achievements", true);
    if (!list) return;
    for (const Json& entry : *list) {
        if (entry.is_string()) earned.push_back(entry.get<std::string>());
        else read.Fault("achievements", "holds something other than a name");
    }
}

void ReadStatistics(LenientReader& read, const Json& root, FarmStatistics& s) {
    const Json* part = read.Part(root, "statistics", false);
    if (!part) return;
    // Faulty crops do not end the reading; the plain counts below are still taken.
    if (const Json* crops = read.Part(*part, "crops", false))
        for (const auto& [name, count] : crops->items()) {
            // Stricter than the other statistics, where 0 is valid: a crop is listed only with a
            // count of 1 or more.
            if (count.is_number_integer() && count.get<std::int64_t>() > 0 && count.get<std::int64_t>() <= kMaxCount)
                s.crops[name] = count.get<std::int32_t>();
            else read.Fault("crops", "holds a count that is not a positive whole number");
        }
    read.Count(*part, "fish", s.fish);
    read.Count(*part, "ore", s.ore);
    read.Count(*part, "moneyEarned", s.moneyEarned);
    read.Count(*part, "daysPlayed", s.daysPlayed);
    read.Count(*part, "ordersFilled", s.ordersFilled);
    read.Count(*part, "orderDays", s.orderDays);
    read.Count(*part, "deepestFloor", s.deepestFloor);
}

Json StatisticsJson(const FarmStatistics& s) {
    // A list of pairs that each begin with a string becomes a JSON object, and the crops map
    // becomes an object keyed by produce name.
    return {{"crops", s.crops},
            {"fish", s.fish},
            {"ore", s.ore},
            {"moneyEarned", s.moneyEarned},
            {"daysPlayed", s.daysPlayed},
            {"ordersFilled", s.ordersFilled},
            {"orderDays", s.orderDays},
            {"deepestFloor", s.deepestFloor}};
}

}  // namespace

PlayerProgress ProgressFile::Empty() {
    PlayerProgress progress;
    // Each farm its own orders; the game's seedable random source is left alone, so a
    // replayed run draws the same as before.
    progress.farm = std::random_device{}();
    return progress;
}

ProgressFile::Parsed ProgressFile::Parse(const std::string& jsonText) {
    // With exceptions turned off, broken text gives a discarded value to test for instead of a
    // throw.
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) return {Empty(), "not JSON"};
    if (!root.is_object()) return {Empty(), "not a JSON object"};
    // Starting from Empty means that a missing or bad "farm" leaves a newly drawn seed in place.
    Parsed parsed{Empty(), ""};
    LenientReader read;
    read.Seed(root, "farm", parsed.progress.farm);
    ReadOrders(read, root, parsed.progress.orders);
    ReadAchievements(read, root, parsed.progress.achievements);
    ReadStatistics(read, root, parsed.progress.statistics);
    parsed.fault = read.fault();
    return parsed;
}

std::string ProgressFile::Encode(const PlayerProgress& progress) {
    // Made an array explicitly so that a board without requests is written as [] and not null,
    // which Part would refuse as not a list.
    Json requests = Json::array();
    for (const Order& order : progress.orders.requests)
        requests.push_back(
            {{"item", order.item}, {"count", order.count}, {"reward", order.reward}, {"filled", order.filled}});
    const Json root = {{"farm", progress.farm},
                       {"orders",
                        {{"season", progress.orders.season},
                         {"date", progress.orders.date},
                         {"dayNumber", progress.orders.dayNumber},
                         {"requests", requests}}},
                       {"achievements", progress.achievements},
                       {"statistics", StatisticsJson(progress.statistics)}};
    return root.dump(2) + "\n";
}

std::string ProgressFile::Path(engine::FileSystem& files) { return files.DataFolder() + "/" + kFileName; }

PlayerProgress ProgressFile::Load(engine::FileSystem& files, engine::DebugLog& log) {
    const std::string path = Path(files);
    // Read as the save is: only a regular file, opened without waiting, and bounded.
    std::string readError;
    // A missing file leaves readError empty, so a first run begins without a log line; a file that
    // exists but cannot be read is logged below.
    const auto text = files.Exists(path) ? files.ReadRegularFile(path, readError, kMaxBytes) : std::nullopt;
    if (!text) {
        if (!readError.empty()) log.Log("Progress " + path + ": " + readError + "; begins afresh");
        return Empty();
    }
    Parsed parsed = Parse(*text);
    if (!parsed.fault.empty()) log.Log("Progress " + path + ": " + parsed.fault + "; kept what could be read");
    // A member of a local is not moved on return by itself; without std::move the whole progress
    // would be copied.
    return std::move(parsed.progress);
}

void ProgressFile::Save(engine::FileSystem& files, engine::DebugLog& log, const PlayerProgress& progress) {
    std::string error;
    // The caller gets no result, so a failed write shows only in the log.
    if (!files.WriteFileAtomic(Path(files), Encode(progress), error)) log.Log("Progress not saved: " + error);
}

// Overwrites whatever progress is there, with a new seed as well as empty counts.
void ProgressFile::StartAfresh(engine::FileSystem& files, engine::DebugLog& log) { Save(files, log, Empty()); }

void ProgressFile::SetAside(engine::FileSystem& files, engine::DebugLog& log, const std::string& suffix) {
    const std::string path = Path(files);
    // Having no file is normal here and is not logged. After a successful move, Load finds nothing
    // at the old path and begins afresh.
    if (!files.Exists(path)) return;
    std::string error;
    if (files.Rename(path, path + suffix, error)) log.Log("Progress moved to " + path + suffix);
    else log.Log("Progress could not be moved aside: " + error);
}

}  // namespace furrow
