/*
 * Hands out curses pair numbers, keeping each combination in a static cache so that init_pair runs
 * once for it; with colours off the answer is 0 before the cache is touched.
 */
#include "ui/color.h"

#include <curses.h>

#include <map>

namespace {

struct PairCache {
    std::map<int, int> numbers;
    int next = 1;
};

PairCache& pairCache() {
    static PairCache cache;
    return cache;
}

}  // namespace

namespace {

bool coloursOff = false;

}  // namespace

void turnColoursOff() { coloursOff = true; }

int colorPair(short foreground, short background) {
    if (coloursOff) return 0;
    PairCache& cache = pairCache();
    // Foregrounds 0 to 24 give each combination a key of its own: 7 on 1 gives 32.
    const int key = background * 25 + foreground;
    auto found = cache.numbers.find(key);
    if (found != cache.numbers.end()) return found->second;
    const int number = cache.next++;
    init_pair(static_cast<short>(number), foreground, background);
    cache.numbers.emplace(key, number);
    return number;
}
