// The references a behaviour expects its scene to wire, named as its fields are. An empty one is
// reported once, just before the behaviour's Start, instead of the behaviour quietly doing
// nothing; scene tests walk the same lists.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Wire {
    std::string_view field;
    bool live = false;
};
using WireList = std::vector<Wire>;

class Behaviour;

// The behaviour's class name as the log shows it.
std::string TypeName(const Behaviour& behaviour);
// The names of its expected fields that are empty.
std::vector<std::string_view> UnwiredFields(const Behaviour& behaviour);
// Logs one warning naming the class and every empty field; nothing when all are wired.
void ReportUnwired(const Behaviour& behaviour);

}  // namespace engine

// One entry of an ExpectedWires list: the field's own name and whether it reaches something.
#define LOOMIQUE_WIRE(field)               \
    ::engine::Wire {                       \
#field, static_cast < bool>(field) \
    }
