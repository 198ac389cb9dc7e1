#pragma once

// Line-oriented text files as the program keeps them, in four parts: their errors
// (io_error.h), reading (line_reader.h), writing so that a failed save never destroys
// the old file (file_writers.h), and the test seam (file_faults.h).

#include "platform/file_faults.h"
#include "platform/file_writers.h"
#include "platform/io_error.h"
#include "platform/line_reader.h"
