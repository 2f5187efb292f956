#pragma once

namespace funfair {

/// How the lose panel's picture takes a loss. A level lost is sad; but an endless run, which always ends in a loss,
/// that ended on a new best is good news, and the panel cheers.
enum class LossMood { Sad, NewBest };

}  // namespace funfair
