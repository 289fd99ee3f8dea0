/*
 * Checks that a save record survives the trip to file bytes and to JSON, and that damaged or
 * oversized input is refused with a message. Many tests start from NewGameRecord, change one thing
 * and send it through EncodeSaveRecord and back, and AsGraph opens the same bytes as a general
 * object graph whose members a test can inspect or damage. Decoding has two paths, a one-pass
 * reader that may decline a file and a reader of any layout that gives an error text, and several
 * tests hold them to the same result. Pairs of .json and .sav corpus files fix the exact bytes.
 * Whole records are compared in their JSON form.
 */
#include "game/persistence/save_record_codec.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/disk_file_system.hpp"
#include "game/persistence/save_record_json.hpp"
#include "game/persistence/save_record_layout.hpp"
#include "nrbf/limits.hpp"
#include "nrbf/nrbf.hpp"

namespace {

using furrow::SaveData;

// A record as a new game on the farm writes it.
SaveData NewGameRecord() {
    SaveData r;
    r.season = "Spring";
    r.date = 1;
    r.day = "Mon";
    r.timeHour = 6;
    r.weather = "Sunny";
    r.money = 500;
    r.toolEquip = "Kosong";
    r.houseLevel = 1;
    r.totalFarm = 2;
    r.cowPlaceFood = r.chickenPlaceFood = std::vector<bool>(3);
    r.bagLevel = 1;
    r.bagItemSlot = std::vector<std::optional<std::string>>(3, "Kosong");
    r.bagToolSlot = {"Hoe", "Watering Can", "Sickle", "Hammer", "Turnip Seeds", "Kosong"};
    r.bagToolStock = {0, 0, 0, 0, 9, 0};
    // Fifteen is the least the reader takes for toolBoxSlot, and shelfSlotStock is held to the
    // same number when it comes from JSON, so a shorter fill would get this base record itself
    // refused.
    for (auto* names : {&r.toolBoxSlot, &r.shelfSlot, &r.shippingBoxSlot}) names->assign(15, "Kosong");
    for (auto* counts : {&r.stockToolBoxSlot, &r.shelfSlotStock, &r.shippingBoxSlotStock}) counts->assign(15, 0);
    for (auto* names : {&r.plantNameA, &r.plantNameB, &r.plantNameC, &r.plantNameD, &r.plantNameE})
        names->assign(9, "Kosong");
    for (auto* soil : {&r.dirtStatA, &r.dirtStatB, &r.dirtStatC, &r.dirtStatD, &r.dirtStatE}) soil->assign(9, "Flat");
    for (auto* days : {&r.dayGrowA, &r.dayGrowB, &r.dayGrowC, &r.dayGrowD, &r.dayGrowE}) days->assign(9, 0);
    // The marker is an optional member. Set here, it brings the encoded class to 53 members; a
    // test that wants a file without it has to reset it.
    r.amPM = "AM";
    return r;
}

// Gives the record as the general nrbf reader sees it, by encoding it and decoding the bytes
// without the save reader. The root comes back as a copy, so a test may rename, erase or replace
// its members and encode it again. The record has to be one that encodes to a class.
nrbf::ClassInstance AsGraph(const SaveData& record) {
    auto decoded = nrbf::Decode(furrow::EncodeSaveRecord(record));
    return *decoded->As<nrbf::ClassInstance>();
}

// Points into root.members so that the caller can overwrite the member in place; the pointer is
// good until that list changes. Null means the name is absent, which the optional-member test
// relies on. The reject cases dereference it at once, so they must name a member that
// NewGameRecord produces.
nrbf::Member* MemberNamed(nrbf::ClassInstance& root, const std::string& name) {
    for (auto& m : root.members)
        if (m.name == name) return &m;
    return nullptr;
}

TEST(SaveRecordCodecTest, RoundTripsEveryMember) {
    SaveData record = NewGameRecord();
    // A null entry, a letter outside ASCII, and six entries where a new game has three: the list
    // must keep its length and tell null from text.
    record.bagItemSlot = {"Turnip", std::nullopt, "Café au lait", "Kosong", "Egg", "Diamond"};
    record.money = INT32_MIN;
    record.dayNight = 0.333f;
    const auto read = furrow::DecodeSaveRecord(furrow::EncodeSaveRecord(record));
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_EQ(furrow::SaveRecordToJson(*read.record), furrow::SaveRecordToJson(record));
}

TEST(SaveRecordCodecTest, TheRootCarriesTheClassAndOurLibraryName) {
    const nrbf::ClassInstance root = AsGraph(NewGameRecord());
    EXPECT_EQ(root.name, "SaveData");
    EXPECT_EQ(root.libraryName, furrow::kSaveLibraryName);
    ASSERT_EQ(root.members.size(), 53u);
    EXPECT_EQ(root.members[0].name, "season");
    EXPECT_EQ(root.members[51].name, "dayGrowE");
    EXPECT_EQ(root.members[52].name, "amPM");
}

TEST(SaveRecordCodecTest, FilesWithoutTheMarkerStillLoad) {
    SaveData record = NewGameRecord();
    // An empty optional makes the encoder leave the member out of the class rather than write a
    // null, so the count drops from 53 to 52. The reader must hand back an empty optional in turn.
    record.amPM.reset();
    nrbf::ClassInstance root = AsGraph(record);
    EXPECT_EQ(root.members.size(), 52u);
    const auto read = furrow::DecodeSaveRecord(*nrbf::Encode(root, "Assembly-CSharp"));
    ASSERT_TRUE(read.record) << read.error;
    EXPECT_FALSE(read.record->amPM);
}

// Gives an optional member a value of its kind: a string for a string, else its kind's
// default, held.
template <class T>
void GiveValue(T& field) {
    // The branch is chosen at compile time, since "x" could not be assigned to a field of another
    // kind. ValueToFill is called for its effect on the field, and its result is dropped.
    if constexpr (std::is_same_v<T, std::optional<std::string>>) field = "x";
    else furrow::ValueToFill(field);
}

// Every optional member, whatever its kind, may be there or not, alone or with the
// others: the file's class carries exactly the members present, both readers give the
// record back with the same members present, and JSON leaves out the absent ones.
TEST(SaveRecordCodecTest, EachOptionalMemberIsWrittenExactlyWhenTheRecordHoldsIt) {
    // The position in this list is the member's bit in SavePresence, so it has to follow the order
    // of the layout table. The pointers are used after the loop, so the table must outlive the
    // call that returns it.
    std::vector<const furrow::SaveMember*> optional;
    for (const furrow::SaveMember& member : furrow::SaveRecordLayout())
        if (member.optional) optional.push_back(&member);
    ASSERT_FALSE(optional.empty());
    // One class layout exists for each combination of optional members: two of them would need 4
    // layouts, three would need 8.
    ASSERT_EQ(furrow::SaveClassLayouts().size(), std::size_t{1} << optional.size());
    for (furrow::SavePresence present = 0; present < (furrow::SavePresence{1} << optional.size()); ++present) {
        SCOPED_TRACE("optional members present: " + std::to_string(present));
        SaveData record = NewGameRecord();
        for (std::size_t bit = 0; bit < optional.size(); ++bit) {
            std::visit(
                [&](auto field) {
                    // Cleared first because NewGameRecord already sets amPM, which would otherwise
                    // be present under every mask. The shift binds before the &: with present at
                    // 2, bit 0 gives 0 and stays empty, and bit 1 gives 1 and is filled.
                    record.*field = {};
                    if (present >> bit & 1) GiveValue(record.*field);
                },
                optional[bit]->field);
        }
        EXPECT_EQ(furrow::PresenceOf(record), present);
        const std::string bytes = furrow::EncodeSaveRecord(record);
        nrbf::ClassInstance root = AsGraph(record);
        for (std::size_t bit = 0; bit < optional.size(); ++bit)
            EXPECT_EQ(MemberNamed(root, optional[bit]->name) != nullptr, bool(present >> bit & 1))
                << optional[bit]->name;
        const nlohmann::ordered_json json = furrow::SaveRecordToJson(record);
        for (std::size_t bit = 0; bit < optional.size(); ++bit)
            EXPECT_EQ(json.contains(optional[bit]->name), bool(present >> bit & 1)) << optional[bit]->name;
        SaveData fast, general;
        // The one pass returns true when it took the file; the other reader returns an error text,
        // empty on success. Both records are newly built for each mask, so a value left from an
        // earlier one cannot hide a member that was not read.
        ASSERT_TRUE(furrow::DecodeSaveRecordInOnePass(bytes, fast));
        ASSERT_EQ(furrow::DecodeSaveRecordAnyLayout(bytes, general), "");
        EXPECT_EQ(furrow::SaveRecordToJson(fast), json);
        EXPECT_EQ(furrow::SaveRecordToJson(general), json);
        EXPECT_EQ(furrow::SaveRecordToJson(furrow::SaveRecordFromJson(json)), json);
    }
}

// One way to spoil a good record. The name becomes part of the gtest name, so it must be unique
// and made of letters, digits or underscores; errorFragment need only occur somewhere in the
// reader's message.
struct BadRecord {
    const char* name;
    std::function<void(nrbf::ClassInstance&)> damage;
    const char* errorFragment;
};

class SaveRecordRejectTest : public ::testing::TestWithParam<BadRecord> {};

// The damage is done to the graph and encoded again, so the bytes stay well formed and the refusal
// has to come from the checks on the record. Damage to raw bytes could fail earlier, for another
// reason.
TEST_P(SaveRecordRejectTest, RefusesWithAReason) {
    nrbf::ClassInstance root = AsGraph(NewGameRecord());
    GetParam().damage(root);
    const auto encoded = nrbf::Encode(root, "Furrow");
    ASSERT_TRUE(encoded) << encoded.error().message;
    const auto read = furrow::DecodeSaveRecord(*encoded);
    EXPECT_FALSE(read.record);
    EXPECT_NE(read.error.find(GetParam().errorFragment), std::string::npos) << read.error;
}

// Where a case swaps a member it builds a whole new one and gives the name again, as a member
// carries both its name and its kind. The toolbox case has 14 entries against the 15 required. The
// marker may be absent, but an int in its place is still refused.
INSTANTIATE_TEST_SUITE_P(
    Damaged, SaveRecordRejectTest,
    ::testing::Values(
        BadRecord{"OtherRoot", [](nrbf::ClassInstance& r) { r.name = "PlayerPrefs"; },
                  "\"PlayerPrefs\", not a SaveData"},
        BadRecord{"MissingMember",
                  [](nrbf::ClassInstance& r) { std::erase_if(r.members, [](auto& m) { return m.name == "money"; }); },
                  "money"},
        BadRecord{"WrongType",
                  [](nrbf::ClassInstance& r) { *MemberNamed(r, "date") = nrbf::Member::OfString("date", "1"); },
                  "date"},
        BadRecord{"ShortToolBox",
                  [](nrbf::ClassInstance& r) {
                      *MemberNamed(r, "toolBoxSlot") =
                          nrbf::Member::OfStringArray("toolBoxSlot", nrbf::StringArray(14, "Kosong"));
                  },
                  "\"toolBoxSlot\" has 14 entries, fewer than the 15"},
        BadRecord{"ShortFlags",
                  [](nrbf::ClassInstance& r) {
                      *MemberNamed(r, "cowPlaceFood") = nrbf::Member::OfBoolArray("cowPlaceFood", {true});
                  },
                  "\"cowPlaceFood\" has 1 entries"},
        BadRecord{"MarkerOfAnotherKind",
                  [](nrbf::ClassInstance& r) { *MemberNamed(r, "amPM") = nrbf::Member::OfInt32("amPM", 1); }, "amPM"}),
    [](const auto& info) { return info.param.name; });

// Records of every shape a save takes (a new game, a late farm, nulls and runs of them,
// text of every length prefix and non-ASCII, the int limits), each beside the file the
// encoder wrote before it learnt to write the class metadata as one block.
const char* const kCorpus[] = {"new_game", "late_autumn", "nulls", "text", "limits"};

// A missing file fails the test through EXPECT_TRUE but does not stop it: the caller goes on with
// an empty string, and its own failures follow from that.
std::string CorpusFile(const std::string& name) {
    engine::DiskFileSystem files(FURROW_TEST_DIR "/game/persistence/corpus", "");
    const auto bytes = files.ReadAsset(name);
    EXPECT_TRUE(bytes) << "no corpus file " << name;
    return bytes.value_or("");
}

SaveData CorpusRecord(const std::string& name) {
    return furrow::SaveRecordFromJson(nlohmann::json::parse(CorpusFile(name + ".json")));
}

// Null stands for a file the one pass declined. It cannot be mistaken for a record, which comes
// back as a JSON object.
nlohmann::ordered_json ReadInOnePass(const std::string& bytes) {
    SaveData record;
    if (!furrow::DecodeSaveRecordInOnePass(bytes, record)) return nullptr;
    return furrow::SaveRecordToJson(record);
}

// The reader of any layout's record, or its error as a string.
nlohmann::ordered_json ReadAnyLayout(const std::string& bytes) {
    SaveData record;
    const std::string error = furrow::DecodeSaveRecordAnyLayout(bytes, record);
    // An error becomes a JSON string, which never equals a record's object. Comparing the two
    // readers therefore fails when just one of them takes the file, and the failure shows the
    // reason.
    return error.empty() ? furrow::SaveRecordToJson(record) : nlohmann::ordered_json(error);
}

// Compares bytes, not meaning, so a change to the encoder's output fails here even if both readers
// would still load it.
TEST(SaveRecordCodecTest, WritesTheSameBytesAsBefore) {
    for (const std::string name : kCorpus)
        EXPECT_EQ(furrow::EncodeSaveRecord(CorpusRecord(name)), CorpusFile(name + ".sav")) << name;
}

TEST(SaveRecordCodecTest, BothReadersReadOurFilesAlike) {
    for (const std::string name : kCorpus) {
        const std::string bytes = CorpusFile(name + ".sav");
        const auto fast = ReadInOnePass(bytes);
        ASSERT_FALSE(fast.is_null()) << name << ": the one pass did not take our own file";
        EXPECT_EQ(fast, ReadAnyLayout(bytes)) << name;
        EXPECT_EQ(fast, furrow::SaveRecordToJson(CorpusRecord(name))) << name;
    }
}

// Every byte of our files changed a few ways, and every file cut short: what the one
// pass takes, the reader of any layout takes to the same record; the rest it leaves
// to that reader (which then loads it or says why not).
TEST(SaveRecordCodecTest, TheOnePassTakesNoDamagedFileOtherwise) {
    for (const std::string name : {"new_game", "nulls"}) {
        const std::string good = CorpusFile(name + std::string(".sav"));
        // These counts keep the loop from passing without proof: with no damaged file taken, the
        // two readers would never be compared, and with none left, no damage would have been
        // noticed.
        int taken = 0, left = 0;
        for (std::size_t at = 0; at < good.size(); ++at) {
            const auto byte = static_cast<unsigned char>(good[at]);
            // The list holds ints, narrowed to a byte in changed: 0xFF plus one is 256 and becomes
            // 0x00. A change that gives the same byte again, such as 0x00 over a zero, is skipped
            // because the file would be undamaged.
            for (const unsigned char changed : {byte ^ 0x01, byte ^ 0x80, 0x00, 0xFF, byte + 1}) {
                if (changed == byte) continue;
                std::string damaged = good;
                damaged[at] = static_cast<char>(changed);
                const auto fast = ReadInOnePass(damaged);
                if (fast.is_null()) {
                    ++left;
                    continue;
                }
                ++taken;
                ASSERT_EQ(fast, ReadAnyLayout(damaged)) << name << ": byte " << at << " set to " << int(changed);
            }
            EXPECT_TRUE(ReadInOnePass(good.substr(0, at)).is_null()) << name << " cut to " << at << " bytes";
        }
        // Values change (and are read); record kinds, ids and lengths do not.
        EXPECT_GT(taken, 0) << name;
        EXPECT_GT(left, 0) << name;
    }
}

TEST(SaveRecordCodecTest, AReusedRecordReadsAsAFreshOne) {
    // The plus sign turns the lambda into a plain function pointer, so that both entries of the
    // list have one type. The lambda also turns the error text into the true or false that the one
    // pass returns.
    for (const auto read : {&furrow::DecodeSaveRecordInOnePass, +[](std::string_view bytes, SaveData&into) {
                                return furrow::DecodeSaveRecordAnyLayout(bytes, into).empty();
                            }}) {
        // Declared outside the inner loop on purpose: the same record takes all four files in
        // turn, so a reader that failed to shrink a list, clear a null or reset the marker would
        // show the file before.
        SaveData reused;
        // The longest arrays and strings first, then fewer, shorter ones, nulls and no marker.
        for (const std::string name : {"text", "nulls", "new_game", "limits"}) {
            ASSERT_TRUE(read(CorpusFile(name + ".sav"), reused)) << name;
            EXPECT_EQ(furrow::SaveRecordToJson(reused), furrow::SaveRecordToJson(CorpusRecord(name))) << name;
        }
    }
}

TEST(SaveRecordCodecTest, NotAFileOfTheFormat) {
    const auto read = furrow::DecodeSaveRecord("this is not a save file");
    EXPECT_FALSE(read.record);
    EXPECT_NE(read.error.find("offset"), std::string::npos) << read.error;
}

// JSON has no NaN or infinities: the tool writes them as words and reads those words
// back, so a save holding one survives to-json and from-json; finite values stay numbers.
TEST(SaveRecordJsonTest, FloatsOfEveryKindRoundTripThroughTheText) {
    // The expected number is a float widened to a double: 0.333f becomes about 0.3330000043, so a
    // plain 0.333 would not compare equal. The largest float and the smallest step below zero are
    // the ends where a trip through text could slip to infinity or to zero.
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        nlohmann::json written;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
        {0.333f, 0.333f},
        {0, 0.0f},
        {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
        {-std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::denorm_min()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.dump());
        SaveData record = NewGameRecord();
        record.dayNight = c.value;
        const std::string text = furrow::SaveRecordToJson(record).dump(2);
        const nlohmann::json parsed = nlohmann::json::parse(text);
        EXPECT_EQ(parsed["dayNight"], c.written);
        const SaveData back = furrow::SaveRecordFromJson(parsed);
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(back.dayNight));
        } else {
            // Compares the bits, which is stricter than ==: a zero that came back as -0.0 would
            // pass == but fails here. NaN is tested apart because its bits need not be kept.
            EXPECT_EQ(std::memcmp(&back.dayNight, &c.value, sizeof(float)), 0) << back.dayNight;
        }
        // And the file written from it holds the same float.
        const auto read = furrow::DecodeSaveRecord(furrow::EncodeSaveRecord(back));
        ASSERT_TRUE(read.record) << read.error;
        EXPECT_EQ(std::isnan(read.record->dayNight), std::isnan(c.value));
    }
}

TEST(SaveRecordJsonTest, OtherWordsForAFloatAreRefused) {
    // The words are matched exactly, so a change of case or ending is refused, and so is a number
    // in quotes such as "0.5".
    for (const char* word : {"nan", "inf", "Infinite", "", "0.5"}) {
        nlohmann::json json = furrow::SaveRecordToJson(NewGameRecord());
        json["dayNight"] = word;
        try {
            furrow::SaveRecordFromJson(json);
            ADD_FAILURE() << "accepted \"" << word << '"';
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("member \"dayNight\": expected a number"), std::string::npos)
                << e.what();
        }
    }
}

// A record whose file the reader would refuse is refused when it is made from JSON,
// naming the member, and one at the reader's limits is taken and reads back.
TEST(SaveRecordJsonTest, WhatTheReaderWouldRefuseIsRefusedNamingTheMember) {
    const nrbf::Limits limits;
    // The names have to differ because equal strings count as one object: 100000 distinct names
    // pass the object limit together with what the save already holds, while 100000 times "Egg" is
    // taken.
    const auto distinctNames = [](std::size_t count) {
        nlohmann::json names = nlohmann::json::array();
        for (std::size_t i = 0; i < count; ++i) names.push_back("n" + std::to_string(i));
        return names;
    };
    // The messages spell out the limits as numbers, so a change to the defaults in nrbf::Limits
    // shows up here: 1048576 + 1 bytes gives the 1048577 of the first case. The value -3.5e38 lies
    // just past the lowest float, about -3.403e38.
    const struct {
        const char* fault;
        std::function<void(nlohmann::json&)> change;
        std::string message;  // empty: taken
    } cases[] = {
        {"a string over the limit",
         [&](nlohmann::json& j) { j["weather"] = std::string(limits.maxStringBytes + 1, 'w'); },
         "member \"weather\": a string of 1048577 bytes, more than the 1048576 a save's reader takes"},
        {"a string at the limit", [&](nlohmann::json& j) { j["weather"] = std::string(limits.maxStringBytes, 'w'); },
         ""},
        {"an entry over the limit",
         [&](nlohmann::json& j) { j["shelfSlot"][3] = std::string(limits.maxStringBytes + 1, 's'); },
         "member \"shelfSlot\": entry 3 of 1048577 bytes, more than the 1048576 a save's reader takes"},
        {"a list over the limit",
         [&](nlohmann::json& j) { j["bagItemSlot"] = std::vector<std::nullptr_t>(limits.maxArrayLength + 1); },
         "member \"bagItemSlot\": 1000001 entries, more than the 1000000 a save's reader takes"},
        {"numbers over the limit",
         [&](nlohmann::json& j) { j["dayGrowC"] = std::vector<int>(limits.maxArrayLength + 1); },
         "member \"dayGrowC\": 1000001 entries, more than the 1000000 a save's reader takes"},
        {"a list shorter than a save holds",
         [](nlohmann::json& j) {
             // Two plain numbers in braces make a JSON array here; braces holding only pairs that
             // begin with a string would make an object.
             j["shelfSlotStock"] = {1, 2};
         },
         "member \"shelfSlotStock\" has 2 entries, fewer than the 15 a save holds"},
        {"more objects than the reader takes",
         [&](nlohmann::json& j) { j["bagItemSlot"] = distinctNames(limits.maxObjects); },
         "member \"bagItemSlot\" brings the save to more than the 100000 objects (strings and lists) a save's reader "
         "takes"},
        {"as many names again, one string",
         [&](nlohmann::json& j) { j["bagItemSlot"] = std::vector<std::string>(limits.maxObjects, "Egg"); }, ""},
        {"a float beyond its range", [](nlohmann::json& j) { j["dayNight"] = 1e300; },
         "member \"dayNight\": 1e+300 is beyond the range of a float"},
        {"a float below its range", [](nlohmann::json& j) { j["dayNight"] = -3.5e38; },
         "member \"dayNight\": -3.5e+38 is beyond the range of a float"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        nlohmann::json json = furrow::SaveRecordToJson(NewGameRecord());
        c.change(json);
        try {
            const SaveData record = furrow::SaveRecordFromJson(json);
            // Reaching this line means the record was taken, which is right only for a case with
            // no message. It must then also survive the file, so that the JSON check and the
            // reader agree on the limit.
            EXPECT_EQ(c.message, "") << "taken";
            const auto read = furrow::DecodeSaveRecord(furrow::EncodeSaveRecord(record));
            EXPECT_TRUE(read.record) << read.error;
        } catch (const std::runtime_error& e) {
            // The whole message is compared, so a case expected to be taken, with its empty
            // message, fails here if it is refused.
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

}  // namespace
