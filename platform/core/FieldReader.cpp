/*
 * Builds the place named in front of each message and replays postponed reference lookups. A
 * lookup is queued with a copy of the context it was asked in, which is put back before it runs.
 */
#include "platform/core/FieldReader.h"

namespace platform {

std::string FieldReader::where() const {
    std::string w = file_;
    if (!objectPath_.empty()) w += ": " + objectPath_;
    if (!component_.empty()) w += ": " + component_ + (field_.empty() ? "" : "." + field_);
    return w;
}

void FieldReader::error(const std::string& message) { errors_.push_back(where() + ": " + message); }
void FieldReader::warning(const std::string& message) { warnings_.push_back(where() + ": " + message); }

void FieldReader::defer(Deferred resolve) {
    pending_.push_back({file_, objectPath_, component_, field_, object_, std::move(resolve)});
}

void FieldReader::resolveDeferred(ReferenceResolver& resolver) {
    // The list is emptied first because a callback may call defer() on this reader; what it adds
    // waits for the next resolveDeferred().
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        file_ = p.file;
        objectPath_ = p.objectPath;
        component_ = p.component;
        field_ = p.field;
        object_ = p.object;
        p.resolve(resolver, *this);
    }
}

}  // namespace platform
