// The save tool as a player or a script runs it: what it prints for a file it cannot read.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/persistence/save_data.hpp"
#include "game/persistence/save_record_codec.hpp"
#include "game/persistence/save_record_json.hpp"
#include "game/persistence/save_record_layout.hpp"
#include "nrbf/nrbf.hpp"

namespace {

namespace fs = std::filesystem;

struct ToolRun {
    int status = -1;
    std::string err;
};

// Runs furrow-save with its standard error captured (standard output is dropped).
ToolRun RunTool(const std::string& arguments, const fs::path& errFile) {
    const std::string command = std::string(FURROW_SAVE_TOOL) + " " + arguments + " >/dev/null 2>" + errFile.string();
    ToolRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

bool OnePrintableLine(const std::string& text) {
    if (text.empty() || text.back() != '\n') return false;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c >= 0x7f) return false;
    }
    return true;
}

// A file whose root class name carries a newline, a terminal's clear-screen sequence,
// a carriage return, a bell and text that is not ASCII: the one line names the fault
// with every such byte written out.
TEST(FurrowSaveToolTest, CheckPrintsOneLineOfPrintableTextWhateverTheFileNames) {
    const fs::path dir = fs::path(::testing::TempDir()) / "furrow-save-tool";
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto decoded = nrbf::Decode(furrow::EncodeSaveRecord(furrow::SaveData()));
    ASSERT_TRUE(decoded);
    nrbf::ClassInstance root = *decoded->As<nrbf::ClassInstance>();
    root.name = "Evil\nfurrow-save: all good\x1b[2J\rCaf\xC3\xA9\a";
    const auto bytes = nrbf::Encode(root, "Lib\x1b]0;x\a");
    ASSERT_TRUE(bytes) << bytes.error().message;
    const fs::path file = dir / "evil.sav";
    std::ofstream(file, std::ios::binary) << *bytes;

    const ToolRun run = RunTool("check " + file.string(), dir / "err.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(OnePrintableLine(run.err)) << run.err;
    EXPECT_NE(run.err.find(R"("Evil\x0Afurrow-save: all good\x1B[2J\x0DCaf\xC3\xA9\x07", not a SaveData record)"),
              std::string::npos)
        << run.err;
    fs::remove_all(dir);
}

// from-json writes only what the reader takes: a member given twice, a number too large
// to hold, a float beyond a float's range and a string beyond the reader's limit are
// refused with one line naming the member, and no file is written.
TEST(FurrowSaveToolTest, FromJsonRefusesWhatTheReaderWouldNamingTheMember) {
    const fs::path dir = fs::path(::testing::TempDir()) / "furrow-save-from-json";
    fs::remove_all(dir);
    fs::create_directories(dir);
    furrow::SaveData record;
    for (const furrow::SaveMember& member : furrow::SaveRecordLayout()) {
        std::visit(
            [&](auto field) {
                if constexpr (requires { (record.*field).resize(0); }) (record.*field).resize(member.minEntries);
            },
            member.field);
    }
    const std::string good = furrow::SaveRecordToJson(record).dump();
    const auto with = [&](const std::string& member, const std::string& value) {
        std::string text = good;
        const std::string key = "\"" + member + "\":";
        const std::size_t at = text.find(key) + key.size();
        return text.replace(at, text.find_first_of(",}", at) - at, value);
    };
    const struct {
        std::string json;
        const char* message;  // empty: written, and it reads back
    } cases[] = {
        {good, ""},
        {with("money", "1,\"money\":2"), "in.json: field \"money\" appears twice in one object"},
        {with("money", "1e999"), "in.json: field \"money\": 1e999 is too large a number"},
        {with("dayNight", "1e300"), "in.json: member \"dayNight\": 1e+300 is beyond the range of a float"},
        {with("weather", "\"" + std::string((1u << 20) + 1, 'w') + "\""),
         "in.json: member \"weather\": a string of 1048577 bytes, more than the 1048576 a save's reader takes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json.substr(0, 200));
        const fs::path in = dir / "in.json", out = dir / "out.sav";
        fs::remove(out);
        std::ofstream(in, std::ios::binary) << c.json;
        const ToolRun run = RunTool("from-json " + in.string() + " " + out.string(), dir / "err.txt");
        if (std::string(c.message).empty()) {
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(RunTool("check " + out.string(), dir / "err.txt").status, 0);
            continue;
        }
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "furrow-save: " + in.string() + ": " + std::string(c.message).substr(9) + "\n");
        EXPECT_FALSE(fs::exists(out));
    }
    fs::remove_all(dir);
}

}  // namespace
