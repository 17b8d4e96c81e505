#pragma once

namespace platform::local {

/// Answers for the hosts that the shipped configuration names: the maker's server, and the social
/// network's pictures.
void serveWebPages();

}  // namespace platform::local
