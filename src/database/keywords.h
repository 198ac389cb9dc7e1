#pragma once

// The keywords field of a provider: its keywords joined by ";". The shortest one is the
// keyword the AOL client goes to, so the result list and the speed-dial file show it,
// and the details pane the others.

#include <string>
#include <string_view>

namespace navilot {

// The shortest keyword of a keywords text; the first of equally short ones.
std::string GetMinKennwort(std::string_view keywords);
// The keywords other than the shortest, joined by "; ", leading blanks removed.
std::string GetWeitereKennworte(std::string_view keywords);

}  // namespace navilot
