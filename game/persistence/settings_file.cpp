/*
 * Turns the player's settings into JSON text and back, and keeps that text in a file that mends
 * itself. Load reads the file, and Parse starts from a copy of the defaults and lets a reader
 * overwrite them field by field, keeping the first fault it meets. Any fault makes Load log it and
 * save the result, so the good values stay and the rest become defaults. Parse and Encode share
 * the key names, so a new setting needs a place in both.
 */
#include "game/persistence/settings_file.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/debug_log.hpp"
#include "engine/platform/file_system.hpp"

namespace furrow {
namespace {

using Json = nlohmann::json;

// Reads the fields one by one: a wrong one is noted and keeps its default.
class LenientReader {
public:
    explicit LenientReader(const Json& root) : root_(root) {}

    // Snaps to the nearest step, then limits the result: with a step of 10, 47 gives round(4.7) *
    // 10 = 50. An off-step or out-of-range number is noted as a fault but still used once snapped;
    // a missing or non-numeric value leaves `out` alone.
    void Volume(const char* key, std::int32_t& out) {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_number()) return Fault(key, "is not a number");
        const double percent = value->get<double>();
        if (!std::isfinite(percent)) return Fault(key, "is not a number");
        const double step = PlayerSettings::kVolumeStep;
        // The clamp runs while the value is still a double, so 1e12 is cut to full volume before a
        // conversion that could not hold it.
        const auto snapped = static_cast<std::int32_t>(
            std::clamp(std::round(percent / step) * step, 0.0, static_cast<double>(PlayerSettings::kFullVolume)));
        if (snapped != percent) Fault(key, "is not one of 0, 10, ... 100");
        out = snapped;
    }
    void Flag(const char* key, bool& out) {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_boolean()) return Fault(key, "is not true or false");
        out = value->get<bool>();
    }
    // One of a few whole numbers; anything else keeps the default. A file written before
    // the setting was known lacks it, and that is no fault.
    template <class Choices>
    void Choice(const char* key, std::int32_t& out, const Choices& allowed, const char* what) {
        // Absence is tested before Find, which would note it as a fault; past this line Find
        // cannot return null.
        if (!root_.contains(key)) return;
        const Json* value = Find(key);
        if (!value->is_number()) return Fault(key, "is not a number");
        const double number = value->get<double>();
        // Compared as doubles and without rounding, unlike a volume: 30.0 matches 30, but 30.4
        // does not.
        const auto chosen =
            std::find_if(allowed.begin(), allowed.end(), [number](std::int32_t a) { return a == number; });
        if (chosen == allowed.end()) return Fault(key, what);
        out = *chosen;
    }
    // A switch added after the first files were written: a file without it is no fault.
    void LaterFlag(const char* key, bool& out) {
        if (root_.contains(key)) Flag(key, out);
    }
    void Names(const char* key, std::vector<std::string>& out) {
        const Json* value = Find(key);
        if (!value) return;
        if (!value->is_array()) return Fault(key, "is not a list");
        // Kept apart from `out` so that a long list is read in one pass, not compared
        // against every name before it.
        std::unordered_set<std::string> seen(out.begin(), out.end());
        // A bad entry costs only itself. Into an empty `out`, ["a", 3, "a", "b"] gives a and b in
        // that order, and the fault kept is about the 3, which came first.
        for (const Json& entry : *value) {
            if (!entry.is_string()) {
                Fault(key, "holds something other than a name");
                continue;
            }
            const std::string& name = entry.get_ref<const std::string&>();
            if (seen.insert(name).second) out.push_back(name);
            else Fault(key, "names a place twice");
        }
    }
    // Runs after the reads, so a wrong value is reported ahead of a stray key. The stray key is
    // lost when Load saves, because Encode writes a fixed set of keys.
    void UnknownKeys(std::initializer_list<const char*> known) {
        for (const auto& item : root_.items()) {
            const std::string& key = item.key();
            if (std::none_of(known.begin(), known.end(), [&key](const char* k) { return key == k; }))
                Fault(key.c_str(), "is not a setting");
        }
    }
    const std::string& fault() const { return fault_; }

private:
    const Json* Find(const char* key) {
        const auto found = root_.find(key);
        if (found == root_.end()) {
            Fault(key, "is missing");
            return nullptr;
        }
        return &*found;
    }
    void Fault(const char* key, const char* what) {
        if (fault_.empty()) fault_ = std::string("\"") + key + "\" " + what;
    }

    const Json& root_;
    std::string fault_;
};

// These names are the file format. Renaming one makes the old key in existing files an unknown
// one, and the value stored under it falls back to the default.
constexpr const char* kMusic = "musicVolume";
constexpr const char* kEffects = "effectsVolume";
constexpr const char* kFullScreen = "fullScreen";
constexpr const char* kPages = "firstVisitPages";
constexpr const char* kSeen = "firstVisitsSeen";
constexpr const char* kTextSize = "textSize";
constexpr const char* kReducedMotion = "reducedMotion";
constexpr const char* kFrameRate = "frameRate";
constexpr const char* kVibration = "vibration";

}  // namespace

SettingsFile::Parsed SettingsFile::Parse(const std::string& jsonText, const PlayerSettings& defaults) {
    Parsed parsed{defaults, ""};
    const Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded()) return {defaults, "not JSON"};
    if (!root.is_object()) return {defaults, "not a JSON object"};
    LenientReader read(root);
    PlayerSettings& s = parsed.settings;
    read.Volume(kMusic, s.musicVolume);
    read.Volume(kEffects, s.effectsVolume);
    read.Flag(kFullScreen, s.fullScreen);
    read.Flag(kPages, s.firstVisitPages);
    read.Names(kSeen, s.firstVisitsSeen);
    read.Choice(kTextSize, s.textSize, PlayerSettings::kTextSizes, "is not one of the choices");
    read.LaterFlag(kReducedMotion, s.reducedMotion);
    read.Choice(kFrameRate, s.frameRate, PlayerSettings::kFrameRates, "is not 60 or 30");
    read.LaterFlag(kVibration, s.vibration);
    // Each key read above must be listed here too, or a good file would count as faulty and be
    // rewritten on every load.
    read.UnknownKeys({kMusic, kEffects, kFullScreen, kPages, kSeen, kTextSize, kReducedMotion, kFrameRate, kVibration});
    parsed.fault = read.fault();
    return parsed;
}

std::string SettingsFile::Encode(const PlayerSettings& s) {
    // The JSON library takes a list of pairs that each begin with a string as an object. It sorts
    // the keys, so the order here does not reach the file.
    const Json root = {{kMusic, s.musicVolume},           {kEffects, s.effectsVolume}, {kFullScreen, s.fullScreen},
                       {kPages, s.firstVisitPages},       {kSeen, s.firstVisitsSeen},  {kTextSize, s.textSize},
                       {kReducedMotion, s.reducedMotion}, {kFrameRate, s.frameRate},   {kVibration, s.vibration}};
    return root.dump(2) + "\n";
}

std::string SettingsFile::Path(engine::FileSystem& files) { return files.DataFolder() + "/" + kFileName; }

// Read as the save is: only a regular file, opened without waiting, and no larger than
// settings ever are; anything else is as broken as a file that is no JSON.
PlayerSettings SettingsFile::Load(engine::FileSystem& files, engine::DebugLog& log, const PlayerSettings& defaults) {
    const std::string path = Path(files);
    // Remains the fault when the file does not exist, since the read is then skipped; a first
    // start therefore writes the defaults out.
    std::string readError = "missing";
    const auto text = files.Exists(path) ? files.ReadRegularFile(path, readError, kMaxBytes) : std::nullopt;
    const Parsed parsed = text ? Parse(*text, defaults) : Parsed{defaults, readError};
    if (!parsed.fault.empty()) {
        // A read error names the file itself.
        const bool named = parsed.fault.find(path) != std::string::npos;
        log.Log("Settings " + (named ? parsed.fault : path + ": " + parsed.fault) + "; written afresh");
        Save(files, log, parsed.settings);
    }
    return parsed.settings;
}

void SettingsFile::Save(engine::FileSystem& files, engine::DebugLog& log, const PlayerSettings& settings) {
    std::string error;
    if (!files.WriteFileAtomic(Path(files), Encode(settings), error)) log.Log("Settings not saved: " + error);
}

}  // namespace furrow
