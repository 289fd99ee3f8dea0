// Our save files against the .NET runtime's own BinaryFormatter (under Mono): we must
// read what it writes and it must read what we write, value for value. The peer,
// SavePeer.exe, is compiled by the ctest fixture interop.build_save_peer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/disk_file_system.hpp"
#include "game/persistence/save_record_codec.hpp"
#include "game/persistence/save_record_json.hpp"
#include "game/persistence/save_record_layout.hpp"

// Starts real child processes and compares what they print with what our own codec reads and
// writes. The fixture makes a scratch directory, checks that Mono and the peer are there and asks
// the peer for its record names; the tests then loop over those names. Values travel as JSON: the
// peer prints the members it wrote or read, our side turns a decoded record into JSON, and
// ExpectSameMembers walks the save layout to compare the two. RunProgram does the process work for
// Mono, the peer and the save tool alike.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct ProgramRun {
    int exitStatus = -1;  // -1: it did not start or did not exit normally
    std::string out;
    // Holds the child's stderr text, or the reason why no child could be started.
    std::string err;
};

// Runs a program to its end with stdout captured and stderr in a file (so neither pipe
// can stall the other).
ProgramRun RunProgram(const std::vector<std::string>& args, const fs::path& errFile) {
    ProgramRun run;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        run.err = std::strerror(errno);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order they are added, before the program begins.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    // posix_spawnp wants an array of mutable pointers ended by a null. The pointers lead into the
    // strings of `args`, which must stay alive until the spawn call returns; `args` must not be
    // empty, since its first entry is the program.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The p variant searches PATH, so a bare "mono" is enough. A failure comes back as the return
    // value and not through errno, which is why `spawned` itself goes to strerror below.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The child has its own copy of the pipe by now. The parent must give up its write end before
    // reading: read returns 0 only once no process holds that end open, so keeping it would make
    // the loop below wait for ever.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        run.err = "cannot start " + args[0] + ": " + std::strerror(spawned);
        return run;
    }
    char buffer[65536];
    // Zero is the end of the output. A negative result is retried when a signal interrupted the
    // call and ends the loop otherwise, keeping what was read so far.
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) != 0;) {
        if (n > 0) run.out.append(buffer, static_cast<std::size_t>(n));
        else if (errno != EINTR) break;
    }
    ::close(pipeFds[0]);
    int status = 0;
    // Waiting comes after the output is drained, because a child that fills the pipe blocks until
    // somebody reads and would not exit. An interrupted wait is repeated.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    // A child ended by a signal has no exit code, so -1 stays and the callers' checks for 0 fail.
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    // Read after the child has exited, so the text is complete.
    std::ifstream errStream(errFile);
    run.err += std::string(std::istreambuf_iterator<char>(errStream), {});
    return run;
}

// Keeps a failure message readable when a member is a long array: a dump of 1000 bytes is shown as
// its first 300 followed by "... (1000 characters)".
std::string Shorten(const json& value) {
    std::string text = value.dump();
    return text.size() > 300 ? text.substr(0, 300) + "... (" + std::to_string(text.size()) + " characters)" : text;
}

// Each of the 52 members of `actual` equals the peer's `expected`, and `amPM` is in
// neither. The float is compared as the float it is: the peer prints it with nine
// digits, we print the double it widens to.
void ExpectSameMembers(const json& expected, const json& actual, const std::string& what) {
    // The layout drives the comparison, so a member added there is checked here without further
    // changes.
    for (const furrow::SaveMember& member : furrow::SaveRecordLayout()) {
        if (member.optional) {
            EXPECT_FALSE(expected.contains(member.name)) << what << ": the peer's class has no " << member.name;
            EXPECT_FALSE(actual.contains(member.name)) << what << ": " << member.name << " should be absent";
            continue;
        }
        // The presence checks must come first, because operator[] on a const json requires the key
        // to exist. A failed ASSERT leaves this helper but not the calling test, which goes on.
        ASSERT_TRUE(expected.contains(member.name)) << what << ": the peer printed no " << member.name;
        ASSERT_TRUE(actual.contains(member.name)) << what << ": no " << member.name;
        const json& want = expected[member.name];
        const json& got = actual[member.name];
        // For 0.1f the peer prints 0.100000001 and we print 0.10000000149011612. As doubles they
        // differ; narrowed to float they are equal. The is_number checks send a value of another
        // JSON type to the plain comparison, where it shows up as a mismatch and does not throw
        // from get.
        if (std::holds_alternative<float furrow::SaveData::*>(member.field) && want.is_number() && got.is_number())
            EXPECT_EQ(want.get<float>(), got.get<float>()) << what << ": " << member.name;
        else
            EXPECT_EQ(want, got) << what << ": " << member.name << "\n  expected: " << Shorten(want)
                                 << "\n  actual:   " << Shorten(got);
    }
    // The loop looks up just the names in the layout; an extra member on one side shows up as a
    // difference in size.
    EXPECT_EQ(actual.size(), expected.size()) << what << ": members beyond the 52";
}

class SaveInteropTest : public ::testing::Test {
protected:
    // The order matters: RunProgram opens its stderr file inside the directory, so that has to
    // exist before the first program runs. A failed ASSERT here skips the test body, while
    // TearDown still runs.
    void SetUp() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
        fs::create_directories(dir_);
        const ProgramRun mono = RunProgram({"mono", "--version"}, dir_ / "mono.err");
        ASSERT_EQ(mono.exitStatus, 0) << "Mono is needed for the save interop tests and did not run (" << mono.err
                                      << "): install the Debian package mono-runtime (scripts/install-deps.sh does)";
        ASSERT_TRUE(fs::exists(FURROW_SAVE_PEER))
            << FURROW_SAVE_PEER << " is missing: ctest compiles it (test interop.build_save_peer, which needs "
            << "mono-mcs), or build it by hand with mcs -out:" << FURROW_SAVE_PEER << " tests/interop/SavePeer.cs";
        // The peer prints one record name per line, and these names drive the loops in the tests.
        const ProgramRun cases = Peer({"cases"});
        ASSERT_EQ(cases.exitStatus, 0) << cases.err;
        std::istringstream lines(cases.out);
        for (std::string name; std::getline(lines, name);) caseNames_.push_back(name);
        ASSERT_FALSE(caseNames_.empty()) << "the peer knows no records";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Takes the arguments by value so that the Mono command can be put in front of them. The runs
    // share one stderr file, which RunProgram truncates at the start and reads before it returns,
    // so they have to follow one another.
    ProgramRun Peer(std::vector<std::string> args) {
        args.insert(args.begin(), {"mono", FURROW_SAVE_PEER});
        return RunProgram(args, dir_ / "peer.err");
    }

    // The peer serializes one of its records into a file; returns the values it wrote.
    json PeerWrites(const std::string& name, const fs::path& file) {
        const ProgramRun run = Peer({"write", name, file.string()});
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. A
        // failed run is recorded here and yields null, which the callers take as the sign to skip
        // this record.
        EXPECT_EQ(run.exitStatus, 0) << name << ": " << run.err;
        return run.exitStatus == 0 ? json::parse(run.out) : json();
    }

    // A file that cannot be read comes back as an empty string and not as a failure of its own.
    std::string Read(const fs::path& file) {
        engine::DiskFileSystem files("", dir_.string());
        return files.ReadFile(file.string()).value_or("");
    }

    // The process id keeps test processes that run side by side out of each other's files.
    const fs::path dir_ = fs::path(::testing::TempDir()) / ("furrow-interop-" + std::to_string(::getpid()));
    std::vector<std::string> caseNames_;
};

TEST_F(SaveInteropTest, WeReadEveryRecordTheRuntimeWrites) {
    for (const std::string& name : caseNames_) {
        const fs::path file = dir_ / (name + ".sav");
        const json written = PeerWrites(name, file);
        if (written.is_null()) continue;
        const std::string bytes = Read(file);
        const furrow::SaveReadResult read = furrow::DecodeSaveRecord(bytes);
        ASSERT_TRUE(read.record.has_value()) << name << ": " << read.error;
        EXPECT_FALSE(read.record->amPM.has_value()) << name;
        ExpectSameMembers(written, furrow::SaveRecordToJson(*read.record), name);
        // The runtime lays the record out as we do: the one pass takes its files, to the
        // values that the reader of any layout reads.
        furrow::SaveData fast, general;
        // The same bytes go through both readers directly, so a record that just one of them
        // accepts is noticed.
        ASSERT_TRUE(furrow::DecodeSaveRecordInOnePass(bytes, fast)) << name;
        // This reader returns its error text, so an empty string means success.
        ASSERT_EQ(furrow::DecodeSaveRecordAnyLayout(bytes, general), "") << name;
        ExpectSameMembers(written, furrow::SaveRecordToJson(fast), name + " in one pass");
        EXPECT_EQ(furrow::SaveRecordToJson(fast), furrow::SaveRecordToJson(general)) << name;
    }
}

// The runtime must take our library name and skip the `amPM` member its class lacks.
TEST_F(SaveInteropTest, TheRuntimeReadsEveryRecordWeWrite) {
    for (const std::string& name : caseNames_) {
        // The file is not used; the call is made for the values the peer prints, from which our
        // record is then built.
        const json values = PeerWrites(name, dir_ / "unused.sav");
        if (values.is_null()) continue;
        furrow::SaveData record = furrow::SaveRecordFromJson(values);
        // The empty string stands for "leave amPM unset". It has to come first: `record` is reused
        // and nothing clears amPM once the second round has set it.
        for (const char* amPM : {"", "PM"}) {
            const std::string what = name + (*amPM ? " with amPM" : "");
            if (*amPM) record.amPM = amPM;
            const fs::path file = dir_ / (name + ".ours.sav");
            std::string error;
            engine::DiskFileSystem files("", dir_.string());
            const std::string bytes = furrow::EncodeSaveRecord(record);
            ASSERT_TRUE(files.WriteFileAtomic(file.string(), bytes, error)) << error;
            // Reading our own bytes back first proves that amPM really is in the file in the
            // second round. Without that, the runtime's success would say nothing about skipping
            // an unknown member.
            const furrow::SaveReadResult ours = furrow::DecodeSaveRecord(bytes);
            ASSERT_TRUE(ours.record.has_value()) << what << ": " << ours.error;
            EXPECT_EQ(ours.record->amPM, record.amPM) << what << ": the file does not carry amPM";
            const ProgramRun peerRead = Peer({"read", file.string()});
            ASSERT_EQ(peerRead.exitStatus, 0) << what << ": the runtime could not read our file: " << peerRead.err;
            // The peer's output is held against the values it gave at the start, so they have gone
            // through our JSON reader, our encoder and the runtime. The helper also checks that
            // amPM is absent from them.
            ExpectSameMembers(values, json::parse(peerRead.out), what);
        }
    }
}

TEST_F(SaveInteropTest, SaveToolPrintsEveryMemberOfRuntimeFiles) {
    for (const std::string& name : caseNames_) {
        const fs::path file = dir_ / (name + ".sav");
        const json written = PeerWrites(name, file);
        if (written.is_null()) continue;
        // Runs the built tool as a user would, so its argument handling and its output on stdout
        // are covered along with the decoding.
        const ProgramRun tool = RunProgram({FURROW_SAVE_TOOL, "to-json", file.string()}, dir_ / "tool.err");
        ASSERT_EQ(tool.exitStatus, 0) << name << ": " << tool.err;
        ExpectSameMembers(written, json::parse(tool.out), name);
    }
}

}  // namespace
