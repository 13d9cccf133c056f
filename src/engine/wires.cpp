/*
 * Names the empty references of a behaviour in one log line: UnwiredFields filters the behaviour's
 * own list, and ReportUnwired joins the result with the class and object names.
 */
#include "engine/wires.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/behaviour.h"
#include "platform/services.h"

namespace engine {

std::string TypeName(const Behaviour& behaviour) {
    const char* mangled = typeid(behaviour).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter; if it fails, the
    // mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(mangled);
}

std::vector<std::string_view> UnwiredFields(const Behaviour& behaviour) {
    std::vector<std::string_view> empty;
    for (const Wire& wire : behaviour.ExpectedWires())
        if (!wire.live) empty.push_back(wire.field);
    return empty;
}

void ReportUnwired(const Behaviour& behaviour) {
    const std::vector<std::string_view> empty = UnwiredFields(behaviour);
    if (empty.empty()) return;
    std::string line =
        TypeName(behaviour) + " on '" + behaviour.gameObject().name + "': not wired: ";
    // Two empty fields a and b end the line with "not wired: a, b".
    for (std::size_t i = 0; i < empty.size(); ++i) {
        if (i) line += ", ";
        line += empty[i];
    }
    platform::LogWarn(line);
}

}  // namespace engine
