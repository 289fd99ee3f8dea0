#pragma once

namespace furrow {

// Which building a feeding balloon belongs to: a cow trough or a chicken trough.
enum class BallonType : int { Barn = 0, Chop = 1 };

}  // namespace furrow
