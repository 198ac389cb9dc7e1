#pragma once

// The copy step: the old INI file goes, the free space is checked, and the listed
// files are copied (expanded when packed) while the progress window shows.

#include <cstdint>
#include <string>

#include "install/observer.h"

namespace navilot::install {

// Copies the setup script's files from `sourceDir` to `targetDir`. False when there is
// nothing to install or too little space; `done`, the options dialog's done flag, is
// 0 when space is short and 1 once every file was copied.
bool CopyProgram(std::string sourceDir, std::string targetDir, InstallObserver& observer, unsigned char& done);

// Deletes the INI file in the Windows directory that the setup script names.
void DeleteIniFile();

// Copies one file, expanding it when packed; the copy's result, negative on failure.
// The target is made writable again afterwards, whether or not the copy succeeded. A
// file that NAVILOT itself writes (its database, its settings) holds the user's own
// data: when the old one differs from the new, it is first kept beside it under the
// DOS name with the extension BAK (AOLLISTE.BAK), an older backup replaced.
std::int64_t CopyOneFile(const std::string& sourcePath, const std::string& targetPath);

}  // namespace navilot::install
