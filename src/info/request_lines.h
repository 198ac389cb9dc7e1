#pragma once

// The printed request for advertising material: thirty lines, the publisher as
// addressee and the provider's address as typed into the request form.

#include <string>
#include <vector>

namespace navilot {

struct RequestAddress {
  std::string name;  // Windows-1252, as typed
  std::string vorname;
  std::string strasse;
  std::string plz;
  std::string ort;
};

inline constexpr int kRequestLineCount = 30;

std::vector<std::string> requestLines(const RequestAddress& sender);

}  // namespace navilot
