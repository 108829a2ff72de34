// velbrin-bench [GROUP...]: what the program costs, each figure beside its floor and its target.
#include "bench/measurements.h"
#include "bench/table.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

namespace velbrin::bench {
namespace {

struct Group {
    std::string_view name;
    void (*Measure)();
};

// The groups run in this order, whatever the order of the arguments. A new name must also go into
// the usage text.
constexpr Group GROUPS[] = {{"idle", MeasureIdleCpu},     {"latency", MeasureLatencies},
                            {"loading", MeasureLoading},  {"memory", MeasureMemory},
                            {"plug-ins", MeasurePlugIns}, {"drawing", MeasureDrawing}};

}  // namespace
}  // namespace velbrin::bench

int main(int argc, char* argv[])
{
    using namespace velbrin::bench;

    std::vector<Group> groups;
    for (const Group& group : GROUPS) {
        if (argc == 1 || std::count(argv + 1, argv + argc, group.name) > 0)
            groups.push_back(group);
    }
    // A group is added once at most, so an unknown or a repeated name leaves fewer groups than
    // arguments: "idle foo" and "idle idle" both give 1 < 2.
    if (std::ssize(groups) < argc - 1) {
        std::fputs("usage: velbrin-bench [idle] [latency] [loading] [memory] [plug-ins] [drawing]\n", stderr);
        return 2;
    }

    PrintHeading();
    for (const Group& group : groups)
        group.Measure();
}
