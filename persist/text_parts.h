// A long text made in parts, several at once, and handed on in order: a large
// world's save text takes longer to make on one thread than to write.
#pragma once

#include <functional>
#include <vector>

#include "persist/file_write.h"
#include "persist/json_writer.h"

// Writes one part of the text; parts read what they write from, and change
// nothing, so that several can run at once.
using TextPart = std::function<void(JsonText& out)>;

// Hands the text of each part to the sink, in order. The parts are made on up
// to `makers` threads of their own, a few ahead of the one handed on; with
// fewer than two makers, or where no thread can be had, they are made here,
// one after another, into pieces of about a megabyte. What a part throws is
// thrown here.
void makeInOrder(const std::vector<TextPart>& parts, unsigned makers, const TextSink& sink);
