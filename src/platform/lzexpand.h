#pragma once

// Copying with expansion, in the manner of the old LZEXPAND library: a source packed by
// the Microsoft compression tool (SZDD) is expanded, any other source is copied as it
// is. Paths are DOS paths (platform/dos). Failures are negative error codes.
//
// A target is never damaged by a failed copy: opening it for writing creates a
// temporary file beside it, and only a complete copy is renamed over the target. A
// read-only target (no write bit, whatever the user) fails to open, as it did before.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace navilot::lzexpand {

inline constexpr int kBadInHandle = -1;
inline constexpr int kBadOutHandle = -2;
inline constexpr int kReadError = -3;
inline constexpr int kWriteError = -4;
inline constexpr int kOutOfMemory = -5;
inline constexpr int kBadValue = -7;

enum class OpenMode { Read, Create };

// Begins and ends a series of copies; LZDone closes whatever is still open.
int LZStart();
void LZDone();

// A handle (not negative) or an error code: kBadInHandle when a source cannot be read,
// kBadOutHandle when a target cannot be created or is read-only.
int LZOpenFile(std::string_view dosPath, OpenMode mode);

// Expands or copies the whole source into the target and puts the target in place.
// Returns the bytes written, or an error code. A target handle takes one copy. When
// `beforePlacing` is given, it runs with the host path of the complete copy just before
// the copy takes the target's place; when it answers false, the target stays as it was
// and the copy fails with kWriteError.
std::int64_t LZCopy(int source, int target, const std::function<bool(const std::string&)>& beforePlacing = {});

// Closes a handle; a target whose copy did not complete leaves nothing behind.
void LZClose(int handle);

}  // namespace navilot::lzexpand
