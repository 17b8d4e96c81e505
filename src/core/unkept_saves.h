#pragma once

#include <string_view>

#include "platform/database.h"

/// Says in the log what the game goes on with when one of its databases does not reach its file:
/// nothing when it does. The database itself has said why.
void tellHowItIsKept(platform::Database::Keeping keeping, std::string_view file);
