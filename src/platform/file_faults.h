#pragma once

// The file layer's test seam: a chosen step fails, or runs an action, at its n-th
// occurrence.

namespace navilot {

// Test seam: makes the n-th occurrence (counting from 1 after `arm`) of one step of the
// file layer fail with a chosen errno.
namespace faults {
// Memory: getting the memory for a file's bytes (the seam then throws std::bad_alloc).
enum class Step { Create, Write, Flush, Rename, Read, Open, Memory };
void arm(Step step, int nth, int err);
// Makes the n-th occurrence run `action` instead (a test that kills its process there).
void armAction(Step step, int nth, void (*action)());
void reset();
// Called by the file layer before each step; returns the errno to fail with, or 0.
int check(Step step);
}  // namespace faults

}  // namespace navilot
