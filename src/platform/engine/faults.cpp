/*
 * Turns exceptions into readable log lines and remembers each distinct one. reportFault logs a
 * given text once, and faults() hands out the list itself, so a reference held by the caller shows
 * later reports too.
 */
#include "platform/engine/faults.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/loop.h"
#include "platform/handle.h"
#include "platform/system.h"

namespace platform {
namespace {

std::vector<std::string> reported;

std::string readableTypeName(const char* mangled) {
    // __cxa_demangle gives memory from malloc, hence std::free; where it gives null, the raw name
    // is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

}  // namespace

void throwEmptyHandle(const char* what) {
    throw EmptyHandleError("used an empty " + readableTypeName(what));
}

void engine::reportFault(const std::type_info& where, const std::exception& error) {
    std::string fault = fmt::format("{}: {}", readableTypeName(where.name()), error.what());
    // A fault in an update comes back every frame.
    if (std::ranges::count(reported, fault) > 0) return;
    log("Fault in " + fault);
    reported.push_back(std::move(fault));
}

const std::vector<std::string>& engine::faults() {
    return reported;
}

}  // namespace platform
