/*
 * Sends a logged line to stderr, to a buffer that Drain empties by swapping, to both or to
 * neither.
 */
#include "engine/debug_log.hpp"

#include <cstdio>

namespace engine {

void DebugLog::Log(const std::string& line) {
    if (echo) std::fprintf(stderr, "[log] %s\n", line.c_str());
    if (recording) lines_.push_back(line);
}

std::vector<std::string> DebugLog::Drain() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

}  // namespace engine
