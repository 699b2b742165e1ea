// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a step that can fail gives back: nothing when it worked, else the
// message that says why, in the words the player is shown.

#include <QString>
#include <optional>

namespace pairlark {

using Failure = std::optional<QString>;

}  // namespace pairlark
