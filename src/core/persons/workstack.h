#pragma once
// Work that makes more work, shared by several threads: each takes the next
// item from a common stack, and handling an item may give further items. The
// work is done when the stack is empty and no thread is busy with an item.

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace almarin {

// Calls `handle(item, more)` for each of `items` and for each item a handler
// appends to `more`, on up to `threads` threads (the caller's among them).
// Handlers must touch nothing another item's handler touches.
template <typename Item, typename Handle>
void WorkThrough(std::vector<Item> items, unsigned threads, Handle&& handle)
{
    std::vector<Item> more;
    if (threads < 2) {
        while (!items.empty()) {
            Item item = std::move(items.back());
            items.pop_back();
            handle(item, more);
            std::move(more.begin(), more.end(), std::back_inserter(items));
            more.clear();
        }
        return;
    }

    std::mutex lock;
    std::condition_variable changed;
    unsigned busy = 0;
    const auto work = [&] {
        std::vector<Item> given;
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            changed.wait(hold, [&] { return !items.empty() || busy == 0; });
            if (items.empty())
                break;
            Item item = std::move(items.back());
            items.pop_back();
            ++busy;
            hold.unlock();
            handle(item, given);
            hold.lock();
            --busy;
            std::move(given.begin(), given.end(), std::back_inserter(items));
            given.clear();
            changed.notify_all();
        }
        changed.notify_all();
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    for (std::thread& t : helpers)
        t.join();
}

// The threads worth using for one large piece of work on this machine.
inline unsigned WorkThreads()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

} // namespace almarin
