// The save tool as a player or a script runs it: what it prints for a file it cannot read.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/persistence/save_record_codec.hpp"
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
    EXPECT_NE(run.err.find(R"("Evil\x0Afurrow-save: all good\x1B[2J\x0DCaf\xC3\xA9\x07", not a SaveData record)"), std::string::npos)
        << run.err;
    fs::remove_all(dir);
}

}  // namespace
