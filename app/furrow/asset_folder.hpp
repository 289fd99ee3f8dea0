#pragma once

#include <string>

namespace furrow {

// Where the desktop game reads its assets: an installed game keeps them beside the
// executable; a build tree reads the source tree's, which the build names.
std::string DesktopAssetFolder();

}  // namespace furrow
