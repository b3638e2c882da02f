#include "persist/text_parts.h"

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>
#include <thread>

#include "persist/signals_held.h"

namespace {

// About what a piece made here holds before it is handed on.
constexpr size_t pieceBytes = size_t{1} << 20;

}  // namespace

// The threads that make the parts, each into one of a ring of buffers: part
// i into buffer i modulo their number. A maker takes a part only once the
// piece that last used its buffer has been taken and given up, so at most
// that many parts are held at once, and no buffer is made afresh.
class TextInParts::Makers {
public:
    Makers(const std::vector<TextPart>& parts, unsigned makers)
        : parts_(parts), buffers_(2 * makers), made_(parts.size(), false) {
        // Room first, so that once one thread runs nothing but starting the
        // next can fail, and that is caught.
        threads_.reserve(makers);
        const SignalsHeld held;
        for (unsigned i = 0; i < makers; ++i) {
            try {
                threads_.emplace_back([this] { makeParts(); });
            } catch (...) {
                break;
            }
        }
    }
    ~Makers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        bufferFree_.notify_all();
        for (std::thread& thread : threads_) thread.join();
    }
    Makers(const Makers&) = delete;
    Makers& operator=(const Makers&) = delete;

    bool started() const { return !threads_.empty(); }

    std::string_view next() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // The piece taken last is done with: its buffer may take a part.
            if (given_ < taken_) {
                given_ = taken_;
                bufferFree_.notify_all();
            }
            if (taken_ == parts_.size()) return {};
            const size_t i = taken_;
            partMade_.wait(lock, [&] { return made_[i]; });
            if (i == failedPart_) std::rethrow_exception(failure_);
            ++taken_;
            const std::string_view text = bufferOf(i).written();
            if (!text.empty()) return text;
        }
    }

private:
    // Each buffer on cache lines of its own: a maker changes its buffer's
    // length with every byte, which would otherwise stall the maker beside.
    struct alignas(64) Buffer {
        JsonText text;
    };

    JsonText& bufferOf(size_t part) { return buffers_[part % buffers_.size()].text; }

    void makeParts() {
        std::unique_lock lock(mutex_);
        for (;;) {
            bufferFree_.wait(lock, [&] {
                return stopping_ || next_ >= parts_.size() || next_ < given_ + buffers_.size();
            });
            // Every part before a failed one was taken before it, and is made.
            if (stopping_ || failure_ || next_ >= parts_.size()) return;
            const size_t i = next_++;
            lock.unlock();
            std::exception_ptr failure;
            try {
                JsonText& out = bufferOf(i);
                out.clear();
                parts_[i](out);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (failure && (!failure_ || i < failedPart_)) {
                failure_ = failure;
                failedPart_ = i;
            }
            made_[i] = true;
            partMade_.notify_all();
        }
    }

    const std::vector<TextPart>& parts_;
    std::vector<Buffer> buffers_;
    std::mutex mutex_;
    std::condition_variable partMade_;
    std::condition_variable bufferFree_;
    std::vector<bool> made_;
    // The first part that failed, and why.
    std::exception_ptr failure_;
    size_t failedPart_ = SIZE_MAX;
    // The next part for a maker; the parts taken as pieces; the parts whose
    // buffers were given up again.
    size_t next_ = 0;
    size_t taken_ = 0;
    size_t given_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

TextInParts::TextInParts(const std::vector<TextPart>& parts, unsigned makers) : parts_(parts) {
    if (makers < 2) return;
    try {
        makers_ = std::make_unique<Makers>(parts, makers);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (!makers_->started()) makers_.reset();
}

TextInParts::~TextInParts() = default;

std::string_view TextInParts::next() {
    if (makers_) return makers_->next();
    piece_.clear();
    while (nextPart_ < parts_.size() && piece_.written().size() < pieceBytes) parts_[nextPart_++](piece_);
    return piece_.written();
}
