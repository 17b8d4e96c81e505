#pragma once

#include <exception>
#include <typeinfo>

#include "platform/errors.h"

namespace platform::engine {

void reportFault(const std::type_info& where, const std::exception& error);

/// Runs one callback of `owner`. Whatever goes wrong in it, short of a FatalError, ends only the callback.
template <class Owner, class Call>
void guarded(const Owner& owner, Call call) {
    try {
        call();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        reportFault(typeid(owner), error);
    }
}

}  // namespace platform::engine
