/*
 * Turns score text into audio clips and hands them to the components that play them. Load has to
 * come first, since the background rendering and both Wire methods look up clips it registered and
 * throw if one is absent. The clip's name ties the steps together: a component may go on holding a
 * tune's empty clip, and Ready uses that name to find the rendered one.
 */
#include "game/core/sound_bank.hpp"

#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.hpp"
#include "engine/audio/score_reader.hpp"
#include "engine/audio/synthesizer.hpp"
#include "engine/platform/file_system.hpp"
#include "engine/platform/platform.hpp"
#include "game/core/bgm_controller.hpp"
#include "game/core/game_manager.hpp"

namespace furrow {
namespace {

constexpr const char* kSoundsFile = "sounds.txt";
// Marks a clip as a tune. Ready tests for it and cuts it off to get back to the tune's file.
constexpr std::string_view kMusicPrefix = "music/";

// Each effect that the game plays, by its name in sounds.txt.
const std::pair<const char*, ClipRef GameManager::*> kEffects[] = {
    {"door", &GameManager::doorSound},         {"buy", &GameManager::buySound},
    {"alert", &GameManager::alertSound},       {"cow", &GameManager::cowSound},
    {"splash", &GameManager::splashSound},     {"equip", &GameManager::equipSound},
    {"watering", &GameManager::wateringSound}, {"planting", &GameManager::plantingSound},
    {"hoe", &GameManager::hoeSound},           {"waterRestock", &GameManager::waterRestockSound},
    {"axe", &GameManager::axeSound},           {"hammer", &GameManager::hammerSound},
    {"harvest", &GameManager::harvestSound},   {"sickle", &GameManager::sickleSound},
    {"brush", &GameManager::brushSound},       {"milking", &GameManager::milkingSound},
    {"notice", &GameManager::noticeSound},     {"rain", &GameManager::rainSFX}};

std::string Read(engine::FileSystem& files, const std::string& path) {
    std::optional<std::string> text = files.ReadAsset(path);
    if (!text) throw std::runtime_error(path + ": cannot read the file");
    // The move is written out because `*text` is not itself a local variable, so a plain return
    // would copy the string.
    return std::move(*text);
}

std::string TuneFile(std::string_view tune) { return "music/" + std::string(tune) + ".txt"; }

engine::Score ReadTune(engine::FileSystem& files, std::string_view tune) {
    const std::string path = TuneFile(tune);
    return engine::ScoreReader::ReadTune(Read(files, path), path);
}

// Throws instead of returning null, so a missing clip shows while wiring and not as silence later.
std::shared_ptr<const engine::AudioClip> Clip(const engine::Assets& assets, const std::string& name) {
    auto clip = assets.FindClip(name);
    if (!clip) throw std::runtime_error("no sound \"" + name + "\" is loaded");
    return clip;
}

}  // namespace

void SoundBank::Load(engine::FileSystem& files, engine::Assets& assets) {
    const engine::Synthesizer synth;
    auto sounds = engine::ScoreReader::ReadSounds(Read(files, kSoundsFile), kSoundsFile);
    // Checked before any clip is added. The test goes one way only: a sound in the file that is
    // not in kEffects is still rendered and registered.
    for (const auto& [name, field] : kEffects)
        if (std::none_of(sounds.begin(), sounds.end(), [&wanted = name](const auto& s) { return s.first == wanted; }))
            throw std::runtime_error(std::string(kSoundsFile) + ": no sound named \"" + name + "\"");
    for (const auto& [name, score] : sounds)
        assets.AddClip(std::make_shared<engine::AudioClip>(synth.Render(score, "sfx/" + name)));
    for (const char* tune : kTunes) {
        ReadTune(files, tune);  // a fault in a tune shows at start, not when it first plays
        // The clip has a name and a rate but no samples, and that emptiness is what tells Ready
        // the tune still needs rendering.
        auto empty = std::make_shared<engine::AudioClip>();
        empty->name = std::string(kMusicPrefix) + tune;
        empty->sampleRate = synth.sampleRate();
        assets.AddClip(std::move(empty));
    }
}

void SoundBank::RenderTunesInBackground(engine::Platform& platform, engine::Assets& assets) {
    struct Tune {
        std::string name;
        engine::Score score;
        std::promise<ClipRef> made;
    };
    // Shared because the work can outlive this call, and because std::function needs a copyable
    // callable while a promise can only be moved. The scores are read here, so the work itself
    // touches neither files nor `assets`.
    auto tunes = std::make_shared<std::vector<Tune>>();
    for (const char* tune : kTunes)
        tunes->push_back({std::string(kMusicPrefix) + tune, ReadTune(platform.files(), tune), {}});
    std::vector<std::shared_future<ClipRef>> made;
    for (Tune& tune : *tunes) made.push_back(tune.made.get_future().share());
    std::function<void()> work = [tunes] {
        const engine::Synthesizer synth;
        for (Tune& tune : *tunes) {
            try {
                tune.made.set_value(std::make_shared<const engine::AudioClip>(synth.Render(tune.score, tune.name)));
            } catch (...) {
                // The error travels to whoever reads this tune's future, and the loop goes on to
                // the remaining tunes.
                tune.made.set_exception(std::current_exception());
            }
        }
    };
    // Without a background nothing is registered as being made; otherwise Ready would keep
    // answering null for tunes that nobody renders.
    if (!platform.RunInBackground(work)) return;
    // `made` was filled in the order of `tunes`, so index i means the same tune in both.
    for (std::size_t i = 0; i < tunes->size(); ++i) assets.AddClipMadeLater(Clip(assets, (*tunes)[i].name), made[i]);
}

std::shared_ptr<const engine::AudioClip> SoundBank::Ready(engine::FileSystem& files, engine::Assets& assets,
                                                          std::shared_ptr<const engine::AudioClip> clip) {
    // Null, clips that have samples, and effects such as "sfx/door" pass straight through.
    if (!clip || !clip->samples.empty() || !clip->name.starts_with(kMusicPrefix)) return clip;
    // The caller may still hold the empty clip from wiring, so the name is looked up again for a
    // version with samples.
    if (auto rendered = assets.FindClip(clip->name); rendered && !rendered->samples.empty()) return rendered;
    // Has to come before the rendering below, or a tune already under way would be made a second
    // time.
    if (assets.ClipInTheMaking(clip->name)) return nullptr;
    const std::string_view tune = std::string_view(clip->name).substr(kMusicPrefix.size());
    // Rendered during this call, so the caller waits for the whole tune. "music/spring" is read
    // from "music/spring.txt" and keeps its name, which lets the next call find it by lookup.
    auto rendered =
        std::make_shared<engine::AudioClip>(engine::Synthesizer().Render(ReadTune(files, tune), clip->name));
    assets.AddClip(rendered);
    return rendered;
}

// Each table row pairs a name with a member pointer, so a new effect needs a row in kEffects and
// an entry in sounds.txt, but no change here.
void SoundBank::Wire(GameManager& game, const engine::Assets& assets) {
    for (const auto& [name, field] : kEffects) game.*field = Clip(assets, std::string("sfx/") + name);
}

// The clips set here may still be empty, so they have to go through Ready before playing. A tune
// added to kTunes also needs its own line here.
void SoundBank::Wire(BGMController& music, const engine::Assets& assets) {
    music.spring = Clip(assets, "music/spring");
    music.summer = Clip(assets, "music/summer");
    music.autumn = Clip(assets, "music/autumn");
    music.winter = Clip(assets, "music/winter");
    music.rainy = Clip(assets, "music/rainy");
}

}  // namespace furrow
