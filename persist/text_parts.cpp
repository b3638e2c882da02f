#include "persist/text_parts.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "persist/signals_held.h"

namespace {

void makeHere(const std::vector<TextPart>& parts, const TextSink& sink) {
    JsonText out(sink);
    for (const TextPart& part : parts) part(out);
    out.flush();
}

// The threads that make the parts, and the texts they have made and not yet
// handed on. A maker stays at most `ahead` parts in front of the part handed
// on, so that only a few parts are held at once.
class PartMakers {
public:
    PartMakers(const std::vector<TextPart>& parts, unsigned makers)
        : parts_(parts), texts_(parts.size()), made_(parts.size(), false), ahead_(2 * makers) {
        // Room first, so that nothing but starting a thread can fail once one runs.
        threads_.reserve(makers);
        const SignalsHeld held;
        try {
            for (unsigned i = 0; i < makers; ++i) threads_.emplace_back([this] { makeParts(); });
        } catch (const std::system_error&) {
        }
    }
    ~PartMakers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        roomMade_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }
    PartMakers(const PartMakers&) = delete;
    PartMakers& operator=(const PartMakers&) = delete;

    bool started() const { return !threads_.empty(); }

    void handOn(const TextSink& sink) {
        for (size_t i = 0; i < parts_.size(); ++i) {
            std::string text;
            {
                std::unique_lock lock(mutex_);
                partMade_.wait(lock, [&] { return made_[i]; });
                if (i == failedPart_) std::rethrow_exception(failure_);
                text = std::move(texts_[i]);
                handedOn_ = i + 1;
            }
            roomMade_.notify_all();
            if (!text.empty()) sink(text);
        }
    }

private:
    void makeParts() {
        std::unique_lock lock(mutex_);
        for (;;) {
            roomMade_.wait(lock, [&] { return stopping_ || next_ >= parts_.size() || next_ < handedOn_ + ahead_; });
            // Every part before a failed one was taken before it, and is made.
            if (stopping_ || failure_ || next_ >= parts_.size()) return;
            const size_t i = next_++;
            lock.unlock();
            std::string text;
            std::exception_ptr failure;
            try {
                JsonText out;
                parts_[i](out);
                text = out.take();
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (failure && (!failure_ || i < failedPart_)) {
                failure_ = failure;
                failedPart_ = i;
            }
            texts_[i] = std::move(text);
            made_[i] = true;
            partMade_.notify_all();
        }
    }

    const std::vector<TextPart>& parts_;
    std::mutex mutex_;
    std::condition_variable partMade_;
    std::condition_variable roomMade_;
    std::vector<std::string> texts_;
    std::vector<bool> made_;
    // The first part that failed, and why.
    std::exception_ptr failure_;
    size_t failedPart_ = SIZE_MAX;
    const size_t ahead_;
    size_t next_ = 0;
    size_t handedOn_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

void makeInOrder(const std::vector<TextPart>& parts, unsigned makers, const TextSink& sink) {
    if (makers >= 2) {
        PartMakers threads(parts, makers);
        if (threads.started()) return threads.handOn(sink);
    }
    makeHere(parts, sink);
}
